// The referee's set pieces: the throw-in, the corner and the goal kick, each timed on its
// taker's animation, and the scatter of players over the penalty area for a corner.
#include <cmath>

#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "match/match_statistics.h"
#include "match/pitch_geometry.h"
#include "match/restart_rules.h"
#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/random.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "players/clip_names.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"

namespace game {

using platform::Vec3;

namespace {

// Seconds a user's throw-in or corner waits for him, aiming or not, before the taker takes
// it himself.
constexpr float kHomeTakerWait = 5.0f;
// How far either side of straight into the pitch the user may aim.
constexpr float kThrowInAimLimit = 80.0f;
// The corner's straight-in direction is the diagonal, 45 degrees from both lines, so 40 either
// side keeps the aim at least 5 degrees inside the goal line and the touchline.
constexpr float kCornerAimLimit = 40.0f;

platform::Animation* clipsOf(platform::SceneObject* object) {
  return object ? object->getComponent<platform::Animation>() : nullptr;
}

// A missing object or animation counts as not playing, so a state that waits for a clip to end
// moves on instead of waiting for good.
bool playing(platform::SceneObject* object, std::string_view clip) {
  const platform::Animation* clips = clipsOf(object);
  return clips && clips->isPlaying(clip);
}

// Gives 0 when there is no such clip, which callers read as a clip that has not yet reached its
// release point.
float normalizedTime(platform::SceneObject* object, std::string_view clip) {
  platform::Animation* clips = clipsOf(object);
  const platform::ClipState* clipState = clips ? clips->state(clip) : nullptr;
  return clipState ? clipState->normalizedTime() : 0.0f;
}

void play(platform::SceneObject* object, std::string_view clip) {
  if (platform::Animation* clips = clipsOf(object)) clips->play(clip);
}

void setFootballerState(platform::SceneObject* object, Player_State state) {
  if (Player_Script* player = object ? object->getComponent<Player_Script>() : nullptr)
    player->state = state;
}

// Releases a held ball with a push, once: the kinematic flag says it is still held. The
// taker is the last to touch it.
void kickHeldBall(InGameState_Script& ref, platform::SceneObject& taker, Vec3 force,
                  const char* kind) {
  Sphere& ball = *ref.sphere;
  platform::RigidBody* body = ball.body();
  // Callers come here on every frame past the release point; after the first release the body is
  // no longer kinematic and the later calls stop here, so the push is given once.
  if (!body || !body->isKinematic()) return;
  reportRelease(ball.engine(), kind, ball);
  ref.touchedBy(taker);
  // The body has to be dynamic before the push, since a kinematic body does not respond to forces.
  body->setKinematic(false);
  body->addForce(force);
}

// A taker steps out of the selection for a second, so that a search for the team-mate he
// plays to finds somebody else.
void stepOutOfSelection(platform::SceneObject& taker) {
  if (Player_Script* player = taker.getComponent<Player_Script>()) {
    player->temporallyUnselectable = true;
    player->timeToBeSelectable = 1.0f;
  }
}

bool held(const Sphere& ball) {
  const platform::RigidBody* body = ball.body();
  return body && body->isKinematic();
}

void hold(Sphere& ball) {
  if (platform::RigidBody* body = ball.body()) body->setKinematic(true);
}

// A thrower holds the ball up in his hands.
void holdInHand(const platform::SceneObject& thrower, Sphere& ball) {
  const Player_Script* player = thrower.getComponent<Player_Script>();
  // Without a player script or a hand position the ball stays where it is.
  if (const auto hand = player ? player->handPosition() : std::nullopt)
    ball.transform().setPosition(*hand);
}

}  // namespace

// Moves a spot 1.5 units across the ground towards the centre, at the ball's own height. With the
// centre at the origin, (30, 40) in x and z gives the direction (-0.6, -0.8) and so the spot
// (29.1, 38.8).
Vec3 InGameState_Script::insidePitch(Vec3 spot) const {
  const Vec3 middle = center ? center->transform().position() : Vec3(0.0f);
  const Vec3 inward = platform::safeNormalize(Vec3(middle.x - spot.x, 0.0f, middle.z - spot.z));
  const float height = sphere ? sphere->transform().position().y : spot.y;
  return Vec3(spot.x, height, spot.z) + inward * 1.5f;
}

// Puts the taker on the spot at his own height and gives him a first facing, which startAim then
// limits. Needs the sphere to be set; both set-ups return early without one.
void InGameState_Script::placeTaker(platform::SceneObject& taker, Vec3 spot) {
  platform::Transform& t = taker.transform();
  t.setPosition({spot.x, t.position().y, spot.z});
  if (!homeRestart_) {
    // This must come before the search: the taker was picked as the nearest to the ball and could
    // otherwise be found as his own team-mate.
    stepOutOfSelection(taker);
    platform::SceneObject* mate = SearchPlayerNearBall(oponents);
    t.lookAt(mate ? mate->transform().position()
                  : (center ? center->transform().position() : spot));
  } else if (center) {
    t.lookAt(center->transform().position());
  }
  // The stick already counts at placement: half deflection, 0.5, turns him by 5.
  t.rotate(platform::kWorldUp, sphere->fHorizontal * 10.0f);
}

// Counts down only while an away taker is aiming, and winds the clock back to 3 seconds as it runs
// out, ready for the next away set piece. With 0.01 left, a frame of 0.016 takes it below zero and
// the wait is over; exactly zero still waits.
bool InGameState_Script::awayTakerWaitIsOver() {
  timeToSaqueOponent -= engine().time().frameTime();
  if (timeToSaqueOponent >= 0.0f) return false;
  timeToSaqueOponent = 3.0f;
  hold(*sphere);
  return true;
}

// Runs for the away side too, whose taker's facing is thereby held to the same limit; after that
// only a home taker's aim is turned, in homeTakerIsReady.
void InGameState_Script::startAim(platform::SceneObject& taker, bool corner) {
  platform::Transform& t = taker.transform();
  const Vec3 at = t.position();
  const Vec3 middle = center ? center->transform().position() : Vec3(0.0f);
  // Touchlines run along z: a throw-in goes in across x, a corner also back along z.
  const float acrossX = middle.x >= at.x ? 1.0f : -1.0f;
  // With the centre at the origin, a corner at x 30, z 45 gives (-1, 0, -1), the diagonal into the
  // pitch, while a throw-in at the same x gives (-1, 0, 0).
  const float alongZ = middle.z >= at.z ? 1.0f : -1.0f;
  homeAim_.start(t.forward(), Vec3(acrossX, 0.0f, corner ? alongZ : 0.0f),
                 corner ? kCornerAimLimit : kThrowInAimLimit);
  // The taker is turned to the limited aim at once, because the set-ups read his forward direction
  // next to fix the target.
  t.lookAt(at + homeAim_.facing());
}

// Turns the aim for one frame and tells whether the taker goes now, either on a button or because
// the wait has run out. The target is rebuilt from the aim each frame, so the choice of a
// team-mate below has to be made on the very frame he takes it.
bool InGameState_Script::homeTakerIsReady(platform::SceneObject& taker, Sphere& ball) {
  homeAim_.update(ball.fHorizontal, transform().right(), engine().time().frameTime());
  target_saque_banda = taker.transform().position() + homeAim_.facing();
  // Either button takes it; a shot let go for it is spent on it.
  const bool shoot = ball.bShootButton || ball.shootReleasedAgo <= 0.0f;
  if (shoot) ball.spendShootPress();
  const bool taken = ball.bPassButton || shoot;
  const bool leftAlone = !taken && homeAim_.elapsed() >= kHomeTakerWait;
  // A user who turned the aim but pressed nothing keeps his direction when the wait ends; only an
  // untouched aim is replaced by a team-mate.
  if (leftAlone && !homeAim_.turned()) {
    // He plays it as the computer's taker does: to the team-mate nearest the ball.
    stepOutOfSelection(taker);
    if (platform::SceneObject* mate = SearchPlayerNearBall(players))
      target_saque_banda = mate->transform().position();
  }
  // This facing decides where the ball goes: the throw and the kick later push it along the
  // taker's forward direction, not at the target itself.
  taker.transform().lookAt(target_saque_banda);
  return taken || leftAlone;
}

void InGameState_Script::finishSetPiece() {
  setFootballerState(taker(), Player_State::MOVE_AUTOMATIC);
  releaseRestingPlayers();
  state = InGameState::PLAYING;
}

// Falls back to the ball's position when the scene has no such spot, and to the origin when there
// is no ball either.
Vec3 InGameState_Script::spotOr(const platform::ObjectRef& spot) const {
  if (spot) return spot->transform().position();
  return sphere ? sphere->transform().position() : Vec3(0.0f);
}

// Ends a set piece whose taker or ball has gone. A ball still held is handed to resumeWithoutTaker
// with a spot inside the lines; one already released is left to its flight, and only the taker and
// the resting players are let go.
void InGameState_Script::abandonSetPiece(Vec3 spot) {
  Sphere* ball = sphere.get();
  if (ball && held(*ball)) {
    resumeWithoutTaker(insidePitch(spot));
    return;
  }
  candidateTosaqueBanda.reset();
  releaseRestingPlayers();
  state = InGameState::PLAYING;
}

// ---- throw-in ----------------------------------------------------------------------------

// The thrower stands on the line where the ball went out, not off the pitch where it came
// to rest, so that his throw starts in play.
Vec3 InGameState_Script::throwInSpot() const {
  const PitchGeometry* lines = pitch_.get();
  if (!lines) return postionBanda;
  const float line = lines->touchlineX[1];
  // Relies on the touchlines lying evenly either side of x = 0. With the line at 30, a ball that
  // came to rest at 33 gives 30 and one at -33 gives -30; z stays as it was.
  return Vec3(platform::clampf(postionBanda.x, -line, line), postionBanda.y, postionBanda.z);
}

// A ball let go beyond the line's outer edge would be out again and never called: it leaves
// from the line.
void InGameState_Script::keepOnTheLine(Sphere& ball) const {
  const PitchGeometry* lines = pitch_.get();
  if (!lines) return;
  // With the line at 30 and a half width of 0.1 the edge is 30.1: a ball at 30.4 is brought back
  // to 30.1, and one at 29.9 is not moved.
  const float edge = lines->touchlineX[1] + lines->lineHalfWidth;
  const Vec3 at = ball.transform().position();
  if (std::abs(at.x) > edge) ball.transform().setPosition({at.x > 0.0f ? edge : -edge, at.y, at.z});
}

void InGameState_Script::throwInSetUp() {
  Sphere* ball = sphere.get();
  if (!ball) return;
  restAll(Player_State::RESTING);
  ball->owner.reset();
  homeRestart_ = throwInTeam(whoLastTouched.get(), postionBanda) == RestartTeam::Home;
  // The search goes by the ball, so it runs before the ball is moved to the thrower's hand.
  candidateTosaqueBanda = SearchPlayerNearBall(homeRestart_ ? players : oponents);
  platform::SceneObject* thrower = taker();
  if (!thrower) {
    resumeWithoutTaker(insidePitch(postionBanda));
    return;
  }
  // The order matters: placing sets the facing, startAim limits it, the ball goes to the hand once
  // the thrower stands in his place, and the target is read from the final facing.
  placeTaker(*thrower, throwInSpot());
  startAim(*thrower, false);
  setFootballerState(thrower, Player_State::SAQUE_BANDA);
  hold(*ball);
  holdInHand(*thrower, *ball);
  target_saque_banda = thrower->transform().position() + thrower->transform().forward();
  play(thrower, clips::kThrowIn);
  if (platform::Animation* clips = clipsOf(thrower); clips && clips->state(clips::kThrowIn)) {
    // The clip is frozen just after its start, so he holds the throwing pose while he aims;
    // throwInThrowing sets it running again.
    clips->state(clips::kThrowIn)->setTime(0.1f);
    clips->state(clips::kThrowIn)->setSpeed(0.0f);
  }
  state = InGameState::SAQUE_BANDA_APUNTANDO;
}

void InGameState_Script::throwInAiming() {
  platform::SceneObject* thrower = taker();
  Sphere* ball = sphere.get();
  if (!thrower || !ball) {
    abandonSetPiece(postionBanda);
    return;
  }
  platform::Transform& t = thrower->transform();
  const Vec3 spot = throwInSpot();
  // Place, facing, state and ball are all set again each frame, so the thrower stays on the line
  // and the ball in his hand however long the aiming lasts.
  t.setPosition({spot.x, t.position().y, spot.z});
  t.lookAt(target_saque_banda);
  setFootballerState(thrower, Player_State::SAQUE_BANDA);
  hold(*ball);
  holdInHand(*thrower, *ball);
  if (homeRestart_ ? !homeTakerIsReady(*thrower, *ball) : !awayTakerWaitIsOver()) return;
  play(thrower, clips::kThrowIn);
  state = InGameState::SAQUE_BANDA_SACANDO;
}

void InGameState_Script::throwInThrowing() {
  platform::SceneObject* thrower = taker();
  Sphere* ball = sphere.get();
  if (!thrower || !ball) {
    abandonSetPiece(postionBanda);
    return;
  }
  platform::Animation* clips = clipsOf(thrower);
  if (clips && clips->state(clips::kThrowIn)) clips->state(clips::kThrowIn)->setSpeed(1.0f);
  const float thrown = normalizedTime(thrower, clips::kThrowIn);
  // The ball follows the hand for the first half of the clip. On the first frame at or past half
  // it is brought back to the line and then released, in that order, because keepOnTheLine must
  // not touch a ball in flight. At 0.48 it is carried, at 0.52 it goes, and at 0.55 it is no
  // longer held and is left alone.
  if (thrown < 0.5f && held(*ball)) holdInHand(*thrower, *ball);
  if (thrown >= 0.5f && held(*ball)) keepOnTheLine(*ball);
  // The push rises 1300 for 4000 forward, about 18 degrees above the ground for a thrower facing
  // level.
  if (thrown >= 0.5f)
    kickHeldBall(*this, *thrower,
                 thrower->transform().forward() * 4000.0f + Vec3(0.0f, 1300.0f, 0.0f), "throw-in");
  if (!playing(thrower, clips::kThrowIn)) state = InGameState::SAQUE_BANDA_SACADO;
}

// ---- corner ------------------------------------------------------------------------------

void InGameState_Script::PutPlayersInCornerArea(
    const std::vector<platform::ObjectRef>& arrayPlayers, TypePlayer type) {
  // Without a box to scatter over, the players stay where they stand.
  const auto* box = areaCorner ? areaCorner->getComponent<platform::BoxCollider>() : nullptr;
  if (!box) return;
  platform::Random& random = engine().random();
  for (const platform::ObjectRef& member : arrayPlayers) {
    Player_Script* player = footballer(member);
    if (!player || player->type != type) continue;
    const platform::Bounds bounds = box->bounds();
    // Each player gets his own random x and z within the box's bounds and keeps his height;
    // nothing keeps two of them apart.
    const float x = random.range(bounds.min.x, bounds.max.x);
    const float z = random.range(bounds.min.z, bounds.max.z);
    player->transform().setPosition({x, player->transform().position().y, z});
  }
}

void InGameState_Script::goalLineDecision() {
  Sphere* ball = sphere.get();
  if (!ball) return;
  const bool awayKeepersEnd = cornerTrigger && cornerTrigger->hasTag("Corner_Oponent");
  const GoalLineRestart restart = goalLineRestart(awayKeepersEnd, whoLastTouched.get());
  // A goal kick leaves before anyone is rested or the ball loses its owner, as goalKickSetUp does
  // both itself.
  if (restart == GoalLineRestart::GoalKick) {
    state = InGameState::SAQUE_PUERTA;
    return;
  }
  restAll(Player_State::RESTING);
  ball->owner.reset();
  homeRestart_ = restart == GoalLineRestart::CornerForHome;
  const auto& defending = homeRestart_ ? oponents : players;
  const auto& attacking = homeRestart_ ? players : oponents;
  PutPlayersInCornerArea(defending, TypePlayer::DEFENDER);
  PutPlayersInCornerArea(attacking, TypePlayer::ATTACKER);
  // The scatter comes first, so the kicker is the attacker nearest the ball after the players have
  // moved.
  candidateTosaqueBanda = SearchPlayerNearBall(attacking);
  platform::SceneObject* kicker = taker();
  const Vec3 spot = spotOr(cornerSource);
  if (!kicker) {
    resumeWithoutTaker(insidePitch(spot));
    return;
  }
  placeTaker(*kicker, spot);
  startAim(*kicker, true);
  setFootballerState(kicker, Player_State::SAQUE_CORNER);
  hold(*ball);
  // Kicker and ball share the spot for now; cornerSteppingBack later draws the kicker away from
  // it.
  ball->transform().setPosition(spot);
  target_saque_banda = kicker->transform().position() + kicker->transform().forward();
  play(kicker, clips::kIdle);
  state = InGameState::CORNER_APUNTANDO;
}

void InGameState_Script::cornerAiming() {
  platform::SceneObject* kicker = taker();
  Sphere* ball = sphere.get();
  if (!kicker || !ball) {
    abandonSetPiece(spotOr(cornerSource));
    return;
  }
  kicker->transform().lookAt(target_saque_banda);
  setFootballerState(kicker, Player_State::SAQUE_CORNER);
  hold(*ball);
  // Only the side that takes the corner has its check run: the user's aim and buttons for home,
  // the countdown for away.
  if (homeRestart_ ? !homeTakerIsReady(*kicker, *ball) : !awayTakerWaitIsOver()) return;
  play(kicker, clips::kStepBack);
  state = InGameState::CORNER_SACANDO;
}

void InGameState_Script::cornerSteppingBack() {
  platform::SceneObject* kicker = taker();
  if (!kicker) {
    abandonSetPiece(spotOr(cornerSource));
    return;
  }
  platform::Transform& t = kicker->transform();
  // He backs off at one unit a second along his facing for as long as the clip plays, so a clip of
  // 0.8 seconds leaves him 0.8 units behind the ball.
  t.setPosition(t.position() - t.forward() * engine().time().frameTime());
  if (playing(kicker, clips::kStepBack)) return;
  play(kicker, clips::kCornerKick);
  state = InGameState::CORNER_SACANDO_2;
}

void InGameState_Script::cornerKicking() {
  platform::SceneObject* kicker = taker();
  Sphere* ball = sphere.get();
  if (!kicker || !ball) {
    abandonSetPiece(spotOr(cornerSource));
    return;
  }
  // The ball leaves halfway through the kick. The push rises 3300 for 7000 forward, about 25
  // degrees, steeper than a throw-in.
  if (normalizedTime(kicker, clips::kCornerKick) >= 0.5f)
    kickHeldBall(*this, *kicker,
                 kicker->transform().forward() * 7000.0f + Vec3(0.0f, 3300.0f, 0.0f), "corner");
  if (!playing(kicker, clips::kCornerKick)) state = InGameState::CORNER_SACADO;
}

// ---- goal kick ---------------------------------------------------------------------------

void InGameState_Script::goalKickSetUp() {
  Sphere* ball = sphere.get();
  platform::SceneObject* keeperObject = goalKeeper.get();
  if (!ball) return;
  // A missing keeper or kicking spot puts the ball back in play without a taker; spotOr then
  // supplies the ball's own place if the spot is what is missing.
  if (!keeperObject || !saque_porteria) {
    resumeWithoutTaker(insidePitch(spotOr(saque_porteria)));
    return;
  }
  const platform::Transform& spot = saque_porteria->transform();
  ball->transform().setPosition(spot.position());
  hold(*ball);
  platform::Transform& t = keeperObject->transform();
  // The rotation is set first because the next line steps back along the new forward direction:
  // with the spot at z -45 facing +z, the keeper stands at z -46.
  t.setRotation(spot.rotation());
  t.setPosition(Vec3(spot.position().x, t.position().y, spot.position().z) - t.forward());
  if (GoalKeeper_Script* kicker = goalkeeper(goalKeeper))
    kicker->state = GoalKeeper_State::SAQUE_PUERTA;
  restAll(Player_State::GO_ORIGIN);
  ball->owner.reset();
  play(keeperObject, clips::kStepBack);
  state = InGameState::SAQUE_PUERTA_CARRERILLA;
}

void InGameState_Script::goalKickRunUp() {
  platform::SceneObject* keeperObject = goalKeeper.get();
  if (!keeperObject) {
    abandonSetPiece(spotOr(saque_porteria));
    return;
  }
  platform::Transform& t = keeperObject->transform();
  // The keeper backs away at one unit a second, and goalKickKicking brings him forward again at
  // the same rate.
  t.setPosition(t.position() - t.forward() * engine().time().frameTime());
  if (playing(keeperObject, clips::kStepBack)) return;
  play(keeperObject, clips::kCornerKick);
  state = InGameState::SAQUE_PUERTA_SACANDO;
}

void InGameState_Script::goalKickKicking() {
  platform::SceneObject* keeperObject = goalKeeper.get();
  Sphere* ball = sphere.get();
  if (!keeperObject || !ball) {
    abandonSetPiece(spotOr(saque_porteria));
    return;
  }
  platform::Transform& t = keeperObject->transform();
  t.setPosition(t.position() + t.forward() * engine().time().frameTime());
  // The held check keeps a new power from being drawn on each frame after the release. The lift is
  // fixed at 3000, so the weakest kick, 5000, rises at about 31 degrees and the strongest, 12000,
  // at about 14.
  if (normalizedTime(keeperObject, clips::kCornerKick) >= 0.5f && held(*ball)) {
    const float power = engine().random().range(5000.0f, 12000.0f);
    kickHeldBall(*this, *keeperObject, t.forward() * power + Vec3(0.0f, 3000.0f, 0.0f),
                 "goal kick");
  }
  // The keeper follows through until the clip ends; then he is sent back to his place and play
  // resumes directly, with no further state as after a throw-in or corner.
  if (playing(keeperObject, clips::kCornerKick)) return;
  if (GoalKeeper_Script* kicker = goalkeeper(goalKeeper))
    kicker->state = GoalKeeper_State::GO_ORIGIN;
  state = InGameState::PLAYING;
}

}  // namespace game
