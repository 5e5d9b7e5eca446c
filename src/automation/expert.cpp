// The expert on the pitch: it runs the controlled footballer at the ball, dribbles
// towards the goal turning no faster than the ball allows, passes when pressed, shoots
// once in range and facing the goal, tackles with the pass key, and takes its throw-ins
// and corners after a moment's aim.
#include "automation/expert.h"

#include <algorithm>
#include <cmath>

#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "match/pitch_geometry.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "players/player_script.h"
#include "shell/ui_manager.h"

namespace automation {

using platform::Vec3;

namespace {

constexpr float kRunSpeed = 5.0f;         // about how fast a footballer runs, units a second
constexpr float kShootRange = 16.0f;      // from the goal it shoots at
constexpr float kCloseRange = 7.0f;       // shoots whatever the angle
constexpr float kShootCone = 15.0f;       // degrees off the aim that still shoots
constexpr float kShootHold = 0.12f;       // seconds the shoot key is held
constexpr float kMaxTurnPerFrame = 6.0f;  // degrees; a sharp turn with the ball loses it
constexpr float kTackleReach = 1.6f;
constexpr float kSetPieceAim = 0.8f;  // seconds it looks before taking a set piece

Vec3 flat(Vec3 v) {
  return platform::safeNormalize(Vec3(v.x, 0.0f, v.z));
}

float angleBetween(Vec3 a, Vec3 b) {
  return platform::degrees(platform::safeAcos(glm::dot(flat(a), flat(b))));
}

// Turns `from` toward `to` about the up axis by at most `maxDegrees`.
Vec3 turnToward(Vec3 from, Vec3 to, float maxDegrees) {
  const float angle = angleBetween(from, to);
  if (angle <= maxDegrees || glm::length(from) == 0.0f) return flat(to);
  const float side = from.z * to.x - from.x * to.z;  // > 0: `to` lies to the right
  return flat(platform::axisRotation(platform::kWorldUp, side >= 0.0f ? maxDegrees : -maxDegrees) *
              from);
}

bool homeTaker(const game::InGameState_Script& referee) {
  const platform::SceneObject* taker = referee.candidateTosaqueBanda.get();
  return taker && taker->hasTag(game::kHomeTeamTag);
}

// The nearest opponent standing in the dribbler's way, in the dribbler's own frame.
std::optional<Vec3> opponentInTheWay(const game::Player_Script& me,
                                     const game::InGameState_Script& referee) {
  std::optional<Vec3> nearest;
  for (const platform::ObjectRef& member : referee.awayPlayers()) {
    if (!member) continue;
    const Vec3 local = me.transform().inverseTransformPoint(member->transform().position());
    if (local.z <= 0.0f || local.z > 4.0f || std::abs(local.x) > 2.0f) continue;
    if (!nearest || local.z < nearest->z) nearest = local;
  }
  return nearest;
}

}  // namespace

void Expert::beforeFrame(platform::Engine& engine) {
  screens_.beforeFrame(engine);
  const game::InGameState_Script* referee = screens_.referee();
  const bool ahead = referee && referee->score_Player > referee->score_Opponent;
  screens_.useScreens(engine, 0.0f, ahead);
  const game::Sphere* ball = screens_.ball();
  Hands hands;
  if (referee && ball && screens_.inPlay(engine)) hands = play(engine, *referee, *ball);
  apply(engine, referee, hands);
}

Expert::Hands Expert::play(platform::Engine& engine, const game::InGameState_Script& referee,
                           const game::Sphere& ball) {
  using game::InGameState;
  if (referee.state == InGameState::SAQUE_BANDA_APUNTANDO ||
      referee.state == InGameState::CORNER_APUNTANDO)
    return takeSetPiece(engine, referee);
  setPieceWait_ = 0.0f;
  if (referee.state != InGameState::PLAYING) return {};
  const game::Player_Script* me = game::footballer(ball.inputPlayer);
  if (!me) return {};
  if (controlled_ != &me->object()) {
    controlled_ = &me->object();
    heading_ = flat(me->transform().forward());
    shooting_ = false;
  }
  if (ball.owner == &me->object()) return attack(engine, *me, ball);
  shooting_ = false;
  heading_ = flat(me->transform().forward());
  return chase(*me, ball);
}

Expert::Hands Expert::attack(platform::Engine& engine, const game::Player_Script& me,
                             const game::Sphere& ball) {
  const game::PitchGeometry* pitch = screens_.pitch();
  const game::InGameState_Script* referee = screens_.referee();
  const Vec3 here = me.transform().position();
  const float goalZ = pitch ? pitch->goalLineZ[1] : 50.0f;
  const float halfGoal = pitch ? pitch->goalWidth * 0.5f : 3.66f;
  // The far side of the goal from its keeper.
  const platform::SceneObject* keeper = screens_.awayKeeper();
  const float keeperX = keeper ? keeper->transform().position().x : 0.0f;
  const Vec3 aim(keeperX > 0.0f ? -halfGoal * 0.55f : halfGoal * 0.55f, here.y, goalZ);
  const Vec3 toAim = flat(aim - here);
  const float distance = platform::length(Vec3(aim.x - here.x, 0.0f, aim.z - here.z));
  Hands hands;

  if (shooting_) {
    shootHeld_ += engine.time().frameTime();
    hands.shoot = shootHeld_ < kShootHold;
    shooting_ = hands.shoot;
    heading_ = turnToward(heading_, toAim, kMaxTurnPerFrame);
    hands.run = heading_;
    return hands;
  }
  const float offAim = angleBetween(me.transform().forward(), toAim);
  if ((distance < kShootRange && offAim < kShootCone) || distance < kCloseRange) {
    shooting_ = true;
    shootHeld_ = 0.0f;
    hands.shoot = true;
    hands.run = heading_;
    return hands;
  }

  Vec3 desired = toAim;
  if (const std::optional<Vec3> opponent =
          referee ? opponentInTheWay(me, *referee) : std::nullopt) {
    // The game's own rule for a pass finding a team-mate ahead, in the open.
    if (me.openReceiverAhead()) {
      hands.pass = true;
      hands.run = heading_;
      return hands;
    }
    // Nobody to pass to: go round him, on the side he is not.
    const float away = opponent->x > 0.0f ? -1.0f : 1.0f;
    desired = flat(toAim + me.transform().right() * (away * 1.2f));
  }
  heading_ = turnToward(heading_, keepOnPitch(here, desired), kMaxTurnPerFrame);
  hands.run = heading_;
  (void)ball;
  return hands;
}

Expert::Hands Expert::chase(const game::Player_Script& me, const game::Sphere& ball) const {
  const Vec3 here = me.transform().position();
  const Vec3 at = ball.transform().position();
  const platform::RigidBody* body = ball.body();
  Hands hands;
  if (const game::Player_Script* carrier = game::footballer(ball.owner);
      carrier && !carrier->isHome()) {
    const Vec3 them = carrier->transform().position();
    hands.run = flat(them + carrier->transform().forward() * 0.8f - here);
    hands.pass = platform::distance(here, them) < kTackleReach;
    return hands;
  }
  // A keeper holding the ball: wait at a distance for his throw.
  if (body && body->isKinematic()) {
    if (platform::distance(here, at) > 9.0f) hands.run = flat(at - here);
    return hands;
  }
  const Vec3 velocity = body ? body->velocity() : Vec3(0.0f);
  const float lead = std::clamp(platform::distance(here, at) / kRunSpeed, 0.0f, 1.2f);
  const Vec3 target = at + Vec3(velocity.x, 0.0f, velocity.z) * lead;
  if (platform::distance(Vec3(target.x, here.y, target.z), here) > 0.3f)
    hands.run = flat(target - here);
  return hands;
}

Expert::Hands Expert::takeSetPiece(platform::Engine& engine,
                                   const game::InGameState_Script& referee) {
  Hands hands;
  if (!homeTaker(referee)) return hands;
  setPieceWait_ += engine.time().frameTime();
  hands.pass = setPieceWait_ > kSetPieceAim;
  return hands;
}

Vec3 Expert::keepOnPitch(Vec3 at, Vec3 direction) const {
  const game::PitchGeometry* pitch = screens_.pitch();
  if (!pitch) return direction;
  constexpr float kMargin = 2.5f;
  if (at.x > pitch->touchlineX[1] - kMargin && direction.x > 0.0f) direction.x = -0.3f;
  if (at.x < pitch->touchlineX[0] + kMargin && direction.x < 0.0f) direction.x = 0.3f;
  // Towards the goal line beside the goal: cut in towards the posts.
  const bool besideGoal = std::abs(at.x) > pitch->goalWidth * 0.5f + 1.0f;
  if (besideGoal && at.z > pitch->goalLineZ[1] - kMargin && direction.z > 0.0f) {
    direction.z = 0.0f;
    direction.x = at.x > 0.0f ? -1.0f : 1.0f;
  }
  return flat(direction);
}

void Expert::apply(platform::Engine& engine, const game::InGameState_Script* referee,
                   const Hands& hands) {
  platform::Input& input = engine.input();
  float h = 0.0f;
  float v = 0.0f;
  if (referee && glm::length(hands.run) > 0.0f) {
    // The stick moves the footballer along the camera's right and forward: find the
    // stick position that gives this direction on the ground.
    const Vec3 right = referee->transform().right();
    const Vec3 forward = referee->transform().forward();
    const float det = right.x * forward.z - right.z * forward.x;
    if (std::abs(det) > 1e-4f) {
      h = (hands.run.x * forward.z - hands.run.z * forward.x) / det;
      v = (right.x * hands.run.z - right.z * hands.run.x) / det;
      const float biggest = std::max(std::abs(h), std::abs(v));
      if (biggest > 0.0f) {
        h /= biggest;
        v /= biggest;
      }
    }
  }
  input.setAxis(platform::kAxisHorizontal, h);
  input.setAxis(platform::kAxisVertical, v);
  auto hold = [&](platform::Key key, bool down) {
    if (down && !input.keyHeld(key)) input.pressKey(key);
    if (!down && input.keyHeld(key)) input.releaseKey(key);
  };
  hold(platform::Key::Space, hands.pass);
  hold(platform::Key::LeftControl, hands.shoot);
}

}  // namespace automation
