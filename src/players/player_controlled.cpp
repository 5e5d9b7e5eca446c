// The footballer the user steers, and the moments passes and shots leave the foot.
#include <algorithm>
#include <cmath>

#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "match/match_statistics.h"
#include "platform/engine.h"
#include "platform/physics/rigid_body.h"
#include "platform/random.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "players/clip_names.h"
#include "players/player_script.h"

namespace game {

using platform::Vec3;

void Player_Script::Case_Controlling() {
  Sphere& ball = *sphere;
  if (ball.inputPlayer != &object()) {
    state = Player_State::MOVE_AUTOMATIC;
    return;
  }
  const float dt = engine().time().frameTime();
  if (meetingThePass()) {
    // Arrived at his feet: what the user pressed on its way is carried out below.
  } else if (ball.fHorizontal == 0.0f && ball.fVertical == 0.0f) {
    play(clips::kIdle);
  } else {
    oldVelocityPlayer = actualVelocityPlayer;
    // The referee sits on the main camera, so its axes make the input camera-relative.
    const InGameState_Script* ref = inGame.get();
    const platform::Transform& view = ref ? ref->transform() : transform();
    const Vec3 here = transform().position();
    const Vec3 target = here + view.right() * ball.fHorizontal + view.forward() * ball.fVertical;
    transform().lookAt({target.x, here.y, target.z});

    const bool withBall = ownsBall();
    const std::string_view start = withBall ? clips::kStartWithBall : clips::kStart;
    float k = 5.0f;
    if (clipPlaying(clips::kIdle)) {
      play(start);
      k = 1.0f;
    }
    if (!clipPlaying(start)) play(withBall ? clips::kRunWithBall : clips::kRun);

    actualVelocityPlayer = transform().forward() * k * dt * staminaFactor() * Speed;
    transform().setPosition(here + actualVelocityPlayer);

    const float turn = glm::dot(platform::safeNormalize(oldVelocityPlayer),
                                platform::safeNormalize(actualVelocityPlayer));
    // His first touch may face him anywhere: only a turn on the run loses the ball.
    constexpr float kFirstTouch = 0.3f;
    if (turn < 0.0f && ownsBall() && possessedFor_ >= kFirstTouch) {
      play(clips::kTurn);
      state = Player_State::CHANGE_DIRECTION;
      transform().setForward(-transform().forward());
      ball.owner.reset();
      setCapsuleEnabled(false);
      if (platform::RigidBody* body = ball.body())
        body->addForce(transform().forward() * -1500.0f, platform::ForceMode::Force);
    }
  }
  if (passWanted(ball) && ownsBall()) {
    play(clips::kPass);
    timeToBeSelectable = 2.0f;
    state = Player_State::PASSING;
    ball.pressiPhonePassButton = false;
    ball.takePassPress();
  }
  if (shotWanted(ball) && ownsBall()) {
    play(clips::kShot);
    timeToBeSelectable = 2.0f;
    state = Player_State::SHOOTING;
    ball.pressiPhoneShootButton = false;
    ball.bShootButtonFinished = false;
  }
}

// Held, or (where the controls help) pressed just before the ball came to him; one pass a
// press either way.
bool Player_Script::passWanted(Sphere& ball) const {
  if (actionBuffer <= 0.0f) return ball.bPassButton;
  return !ball.passPressTaken && (ball.bPassButton || ball.passPressedAgo <= actionBuffer);
}

// A shot let go without the ball waits for it; where the controls say so, only a moment.
bool Player_Script::shotWanted(Sphere& ball) const {
  if (!ball.bShootButtonFinished) return false;
  if (shotBuffer > 0.0f && ball.shootReleasedAgo > shotBuffer) {
    ball.bShootButtonFinished = false;  // forgotten, not carried out from midfield later
    return false;
  }
  return true;
}

Player_Script* Player_Script::chooseReceiver(bool openLanesOnly) const {
  const auto& mates = isHome() ? players : oponents;
  Player_Script* receiver = nullptr;
  float bestScore = 1000.0f;
  for (const platform::ObjectRef& member : mates) {
    Player_Script* mate = footballer(member);
    if (!mate || mate == this) continue;
    const Vec3 local = transform().inverseTransformPoint(member->transform().position());
    const float side = std::abs(local.x);
    float score = 0.0f;
    if (isHome()) {
      if (!(local.z > 0.0f && side < 5.0f * PassReach &&
            platform::length(local) < 15.0f * PassReach))
        continue;
      score = side;
    } else {
      if (!(side < 15.0f && local.z > 0.0f)) continue;
      score = platform::length(local) + side;
    }
    if (score < bestScore && (!openLanesOnly || laneClear(member->transform().position()))) {
      bestScore = score;
      receiver = mate;
    }
  }
  return receiver;
}

Player_Script* Player_Script::receiverInCone(bool openLanesOnly) const {
  constexpr float kNearest = 4.0f;
  constexpr float kFarthest = 30.0f;
  Player_Script* best = nullptr;
  float bestScore = 1.0e6f;
  for (const platform::ObjectRef& member : players) {
    Player_Script* mate = footballer(member);
    if (!mate || mate == this) continue;
    const Vec3 local = transform().inverseTransformPoint(member->transform().position());
    const float far = platform::length(Vec3(local.x, 0.0f, local.z));
    const float off = platform::degrees(std::atan2(std::abs(local.x), local.z));
    if (far < kNearest || far > kFarthest || off > passCone) continue;
    if (openLanesOnly && !laneClear(member->transform().position())) continue;
    const float score = off * far;  // nearer his facing and nearer him is better
    if (score < bestScore) {
      bestScore = score;
      best = mate;
    }
  }
  return best;
}

bool Player_Script::meetingThePass() {
  Sphere* ball = sphere.get();
  if (meetingPass_ <= 0.0f || !ball || ball->owner) {
    meetingPass_ = 0.0f;
    return false;
  }
  meetingPass_ -= engine().time().frameTime();
  const platform::RigidBody* body = ball->body();
  const Vec3 here = transform().position();
  const Vec3 at = ball->transform().position();
  const Vec3 going = body ? body->velocity() : Vec3(0.0f);
  const auto flatGap = [&](Vec3 to) {
    return platform::length(Vec3(to.x - here.x, 0.0f, to.z - here.z));
  };
  // Step into the ball's line where it passes nearest, then come to the ball along it: a
  // point further on would have him run away from the pass.
  const Vec3 flatGoing(going.x, 0.0f, going.z);
  const float speed2 = glm::dot(flatGoing, flatGoing);
  const float along =
      speed2 > 1e-4f ? std::max(0.0f, glm::dot(here - at, flatGoing) / speed2) : 0.0f;
  Vec3 meet = at + flatGoing * along;
  if (flatGap(meet) < 0.4f) meet = at;
  if (flatGap(meet) < 0.4f) {
    faceBall();
    play(clips::kIdle);
    return true;
  }
  transform().lookAt({meet.x, here.y, meet.z});
  play(clips::kRun);
  runStep(5.0f);
  return true;
}

bool Player_Script::laneClear(Vec3 target, float upTo) const {
  if (laneWidth <= 0.0f) return true;
  const Vec3 from = transform().position();
  Vec3 to(target.x, from.y, target.z);
  const float far = platform::distance(from, to);
  if (far > upTo) to = from + (to - from) * (upTo / far);
  for (const platform::ObjectRef& member : isHome() ? oponents : players) {
    if (!member) continue;
    const Vec3 at = member->transform().position();
    if (platform::segmentDistance(from, to, Vec3(at.x, from.y, at.z), Vec3(at.x, from.y, at.z)) <
        laneWidth)
      return false;
  }
  return true;
}

bool Player_Script::closedDown(float range) const {
  for (const platform::ObjectRef& member : isHome() ? oponents : players) {
    if (!member) continue;
    const Vec3 local = transform().inverseTransformPoint(member->transform().position());
    if (local.z > 0.0f && platform::length(local) < range) return true;
  }
  return false;
}

void Player_Script::releasePass() {
  if (!clipPlaying(clips::kPass)) state = Player_State::MOVE_AUTOMATIC;
  if (clipNormalizedTime(clips::kPass) <= 0.3f || !ownsBall()) return;
  Sphere& ball = *sphere;
  ball.owner.reset();
  if (InGameState_Script* ref = inGame.get()) ref->touchedBy(object());
  platform::RigidBody* body = ball.body();
  // An open team-mate if there is one, else whoever the rule finds: a pass under pressure
  // still goes to someone.
  const bool cone = isHome() && passCone > 0.0f;
  Player_Script* receiver = chooseReceiver(true);
  if (!receiver && cone) receiver = receiverInCone(true);
  if (!receiver) receiver = chooseReceiver(false);
  if (!receiver && cone) receiver = receiverInCone(false);
  reportRelease(engine(), "pass", ball, receiver ? &receiver->object() : nullptr);
  if (!receiver) {
    if (body) body->setVelocity(transform().forward() * 20.0f * KickPower);
    return;
  }
  // Only the user's own passes hand him the receiver; an opponent's leaves his footballer.
  if (isHome()) {
    ball.inputPlayer = &receiver->object();
    receiver->meetingPass_ = receiver->meetPass;
  }
  const Vec3 toReceiver = receiver->transform().position() - transform().position();
  const Vec3 direction = platform::safeNormalize(Vec3(toReceiver.x, 0.0f, toReceiver.z));
  // He opens his body to a team-mate beside or behind him: the ball leaves from in front
  // of him in the pass's way, not through his own legs.
  if (glm::dot(direction, transform().forward()) < 0.7f && glm::dot(direction, direction) > 0.0f) {
    transform().setForward(direction);
    const platform::Transform& feet = transform();
    ball.transform().setPosition(feet.position() + feet.forward() / 1.5f + feet.up() / 5.0f);
  }
  const float speed = std::clamp(platform::length(toReceiver) * 1.4f, 15.0f, 40.0f) * KickPower;
  if (body) body->setVelocity({direction.x * speed, speed * passLift, direction.z * speed});
}

void Player_Script::releaseShot() {
  if (!clipPlaying(clips::kShot)) state = Player_State::MOVE_AUTOMATIC;
  if (clipNormalizedTime(clips::kShot) <= 0.2f || !ownsBall()) return;
  Sphere& ball = *sphere;
  state = Player_State::MOVE_AUTOMATIC;
  ball.owner.reset();
  if (InGameState_Script* ref = inGame.get()) ref->touchedBy(object());
  // The user's shot bends as the controls help it; the computer's as its skill aims it.
  const Vec3 aim = assistedAim();
  const float lift = isHome() ? 5.0f : engine().random().range(4.0f, 10.0f);
  if (isHome()) barPosition = 0;
  const float power = 30.0f * KickPower;
  if (platform::RigidBody* body = ball.body())
    body->setVelocity({aim.x * power, lift, aim.z * power});
}

// The open side of the goal: the half its keeper is not in (with no keeper, the half the
// shot already points at), `aimWidth` from the middle.
Vec3 Player_Script::assistedAim() const {
  const Vec3 forward = transform().forward();
  const platform::SceneObject* goal = goalPosition.get();
  if (!goal || AimAssist <= 0.0f) return forward;
  const Vec3 here = transform().position();
  const platform::Transform& mouth = goal->transform();
  const Vec3 from = mouth.inverseTransformPoint(here);
  const Vec3 along = mouth.inverseTransformDirection(forward);
  const float crossing = along.z > 1e-4f ? from.x + along.x * (-from.z / along.z) : from.x;
  float side = crossing >= 0.0f ? 1.0f : -1.0f;
  if (const platform::SceneObject* keeper = goalKeeperFaced.get())
    side = mouth.inverseTransformPoint(keeper->transform().position()).x > 0.0f ? -1.0f : 1.0f;
  Vec3 toGoal = mouth.transformPoint(Vec3(side * aimWidth, 0.0f, 0.0f)) - here;
  toGoal.y = 0.0f;
  toGoal = platform::safeNormalize(toGoal);
  // Only a shot that faces the goal at all is helped on its way.
  if (glm::dot(forward, toGoal) <= 0.0f) return forward;
  const Vec3 aim = platform::safeNormalize(glm::mix(forward, toGoal, std::min(AimAssist, 1.0f)));
  return glm::dot(aim, aim) > 0.0f ? aim : forward;
}

void Player_Script::caseChangeDirection() {
  if (clipPlaying(clips::kTurn)) return;
  setCapsuleEnabled(true);
  transform().setForward(-transform().forward());
  play(clips::kIdle);
  state = Player_State::CONTROLLING;
}

}  // namespace game
