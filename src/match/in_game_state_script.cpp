/*
 * Runs the match as a state machine with one shared countdown. stopPlay() sets a stopped state and
 * two seconds on the clock; when they have run out, onFrame calls that state's handler every frame
 * until a handler changes the state or sets the countdown again. A goal passes through goalPause()
 * to kickOff() and back to open play, while set pieces go through phases of their own. The
 * handlers share the team lists gathered on the first frame, the ball and the current taker.
 */
#include "match/in_game_state_script.h"

#include <string>

#include "ball/sphere.h"
#include "match/pitch_geometry.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/physics/rigid_body.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "platform/world.h"
#include "players/clip_names.h"
#include "players/footballer_types.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"

namespace game {

using platform::Vec3;

namespace {
// Restarts put the ball down free and still: a frozen ball would stay on its spot for good,
// a rolling one would leave it at once.
void freeAndStill(Sphere& ball) {
  if (platform::RigidBody* body = ball.body()) {
    body->setKinematic(false);
    body->setVelocity(platform::Vec3(0.0f));
    body->setAngularVelocity(platform::Vec3(0.0f));
  }
}
}  // namespace

InGameState_Script* referee(platform::Engine& engine) {
  platform::SceneObject* camera = engine.world().findWithTag(kMainCameraTag);
  return camera ? camera->getComponent<InGameState_Script>() : nullptr;
}

void InGameState_Script::onFirstFrame() {
  // From here on `players` and `keeper` are the home side, `oponents` and `keeper_oponent` the
  // away side. The lists are gathered once, so a footballer tagged later is not in them.
  players = engine().world().referencesWithTag(kHomeTeamTag);
  oponents = engine().world().referencesWithTag(kAwayTeamTag);
  keeper = engine().world().findWithTag(kHomeKeeperTag);
  keeper_oponent = engine().world().findWithTag(kAwayKeeperTag);
  pitch_ = engine().world().findComponent<PitchGeometry>();
  state = InGameState::PLAYING;
}

void InGameState_Script::onFrame() {
  showScore();
  // The countdown keeps falling below zero in open play, which does no harm since stopPlay() sets
  // it afresh. A handler that leaves it negative runs again on the next frame, and goalPause()
  // relies on that.
  timeToChangeState -= engine().time().frameTime();
  if (timeToChangeState >= 0.0f) return;
  switch (state) {
    case InGameState::PLAYING: break;
    case InGameState::KICK_OFF: kickOff(); break;
    case InGameState::GOAL: goalPause(); break;
    case InGameState::SAQUE_BANDA: throwInSetUp(); break;
    case InGameState::SAQUE_BANDA_APUNTANDO: throwInAiming(); break;
    case InGameState::SAQUE_BANDA_SACANDO: throwInThrowing(); break;
    case InGameState::SAQUE_BANDA_SACADO: finishSetPiece(); break;
    case InGameState::CORNER: goalLineDecision(); break;
    case InGameState::CORNER_APUNTANDO: cornerAiming(); break;
    case InGameState::CORNER_SACANDO: cornerSteppingBack(); break;
    case InGameState::CORNER_SACANDO_2: cornerKicking(); break;
    case InGameState::CORNER_SACADO: finishSetPiece(); break;
    case InGameState::SAQUE_PUERTA: goalKickSetUp(); break;
    case InGameState::SAQUE_PUERTA_CARRERILLA: goalKickRunUp(); break;
    case InGameState::SAQUE_PUERTA_SACANDO: goalKickKicking(); break;
  }
}

void InGameState_Script::stopPlay(InGameState stop) {
  state = stop;
  timeToChangeState = 2.0f;
  whoLastTouched = lastTouched;
}

void InGameState_Script::showScore() {
  if (platform::Text* label = OpponentScore.get()) label->text = std::to_string(score_Opponent);
  if (platform::Text* label = PlayerScore.get()) label->text = std::to_string(score_Player);
}

void InGameState_Script::setKeepersResting() {
  if (GoalKeeper_Script* home = goalkeeper(keeper)) home->state = GoalKeeper_State::RESTING;
  if (GoalKeeper_Script* away = goalkeeper(keeper_oponent)) away->state = GoalKeeper_State::RESTING;
}

void InGameState_Script::Whistle() {
  if (platform::AudioSource* sound = whistle.get()) sound->play();
}

void InGameState_Script::FinalWhistle() {
  if (platform::AudioSource* sound = finalWhistle.get()) sound->play();
}

void InGameState_Script::kickOff() {
  Whistle();
  for (const auto* team : {&players, &oponents}) {
    for (const platform::ObjectRef& member : *team) {
      if (Player_Script* player = footballer(member)) {
        // This has to come before giveKickOff(), which moves the taker off his formation spot and
        // may give him another state; done later, it would undo both.
        player->state = Player_State::MOVE_AUTOMATIC;
        player->transform().setPosition(player->initialPosition);
      }
    }
  }
  setKeepersResting();
  // A keeper left in his net fetching the ball would miss the kick-off there.
  for (const platform::ObjectRef* goalie : {&keeper, &keeper_oponent}) {
    if (GoalKeeper_Script* k = goalkeeper(*goalie)) k->transform().setPosition(k->initial_Position);
  }
  if (Sphere* ball = sphere.get()) {
    // The last owner is cleared first, so unless giveKickOff() names a taker the ball lies free on
    // the centre spot.
    ball->owner.reset();
    if (center) ball->transform().setPosition(center->transform().position());
    freeAndStill(*ball);
    if (platform::RigidBody* body = ball->body()) body->setDrag(0.5f);
  }
  if (concederKicksOff) giveKickOff();
  // Leaving KICK_OFF is what makes this happen once: the countdown is still negative, so the whole
  // kick-off would otherwise repeat every frame.
  state = InGameState::PLAYING;
}

void InGameState_Script::giveKickOff() {
  Sphere* ball = sphere.get();
  if (!ball || !center) return;
  const Vec3 spot = center->transform().position();
  // The side that did not score last kicks off. Before any goal is counted the flag is false,
  // which gives the ball to the home side.
  const auto& kicking = homeScoredLast_ ? oponents : players;
  Player_Script* taker = nullptr;
  float nearest = 1.0e9f;
  for (const platform::ObjectRef& member : kicking) {
    Player_Script* player = footballer(member);
    // Formation spots are compared, not present positions. A member who is no footballer gets the
    // current best as his distance, so the strict test below passes him over; on a tie the earlier
    // member stays.
    const float d = player ? platform::distance(player->initialPosition, spot) : nearest;
    if (d < nearest) {
      nearest = d;
      taker = player;
    }
  }
  if (!taker) return;
  // Facing the goal his side attacks, the ball at his feet on the spot.
  const Vec3 ahead(0.0f, 0.0f, taker->isHome() ? 1.0f : -1.0f);
  platform::Transform& t = taker->transform();
  t.setForward(ahead);
  // He stands 1 / 1.5, about 0.67 units, behind the spot as he faces. With the spot at z = 0, a
  // home taker is at z = -0.67 and an away one at +0.67; his own height is kept.
  t.setPosition(Vec3(spot.x, t.position().y, spot.z) - ahead / 1.5f);
  ball->owner = &taker->object();
  // A home taker stays in MOVE_AUTOMATIC as kickOff() left him; only an away one is sent to
  // attack.
  if (!taker->isHome()) taker->state = Player_State::OPONENT_ATTACK;
  // This is the side that scored. A wait of 2 marks its footballers unselectable with 2 seconds on
  // their timers; a wait of 0 clears the mark, so they may chase at once.
  for (const platform::ObjectRef& member : homeScoredLast_ ? players : oponents) {
    if (Player_Script* player = footballer(member)) {
      player->timeToBeSelectable = kickOffWait;
      player->temporallyUnselectable = kickOffWait > 0.0f;
    }
  }
}

void InGameState_Script::restAll(Player_State restState) {
  for (const auto* team : {&players, &oponents}) {
    for (const platform::ObjectRef& member : *team) {
      if (Player_Script* player = footballer(member)) player->state = restState;
    }
  }
}

void InGameState_Script::goalPause() {
  // Repeated on every frame of the pause, so a footballer whose state is changed meanwhile is
  // parked again on the next one.
  restAll(Player_State::SAQUE_BANDA);
  for (const auto* team : {&players, &oponents}) {
    for (const platform::ObjectRef& member : *team) {
      if (auto* animation = member ? member->getComponent<platform::Animation>() : nullptr)
        animation->play(clips::kIdle);
    }
  }
  setKeepersResting();
  // These 4 seconds begin only after the 2 from stopPlay(), so the kick-off comes about 6 seconds
  // of game time after the goal.
  timeToKickOff -= engine().time().frameTime();

  if (timeToKickOff < 0.0f) {
    // Refilled here for the next goal, as nothing in stopPlay() resets it. The shared countdown is
    // still below zero, so kickOff() follows on the next frame.
    timeToKickOff = 4.0f;
    state = InGameState::KICK_OFF;
  }
}

// The set piece parked everybody; with the ball back in play they all play positionally
// again, the home side included (the ball only ever recalls the away side).
void InGameState_Script::releaseRestingPlayers() {
  for (const auto* team : {&players, &oponents}) {
    for (const platform::ObjectRef& member : *team) {
      Player_Script* player = footballer(member);
      // Only those still resting are changed; a footballer who has already been given another
      // state keeps it.
      if (player && player->state == Player_State::RESTING)
        player->state = Player_State::MOVE_AUTOMATIC;
    }
  }
}

void InGameState_Script::resumeWithoutTaker(platform::Vec3 spot) {
  if (Sphere* ball = sphere.get()) {
    ball->owner.reset();
    ball->transform().setPosition(spot);
    freeAndStill(*ball);
  }
  // With the candidate cleared taker() gives null, so no later phase can act on a taker from this
  // set piece.
  candidateTosaqueBanda.reset();
  releaseRestingPlayers();
  state = InGameState::PLAYING;
}

platform::SceneObject* InGameState_Script::SearchPlayerNearBall(
    const std::vector<platform::ObjectRef>& arrayPlayers) const {
  const Sphere* ball = sphere.get();
  if (!ball) return nullptr;
  platform::SceneObject* best = nullptr;
  // Also the limit of the search: a footballer 1000 or more away in the ball's frame is not
  // chosen, so null can come back though somebody is selectable.
  float bestDistance = 1000.0f;
  for (const platform::ObjectRef& member : arrayPlayers) {
    const Player_Script* player = footballer(member);
    // Passes over members who are not footballers and those still serving a wait, such as the one
    // giveKickOff() sets.
    if (!player || player->temporallyUnselectable) continue;
    const float d =
        platform::length(ball->transform().inverseTransformPoint(member->transform().position()));
    if (d < bestDistance) {
      best = member.get();
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace game
