// The footballer the user steers, and the moments passes and shots leave the foot.
#include <algorithm>

#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "platform/engine.h"
#include "platform/physics/rigid_body.h"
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
  if (ball.fHorizontal == 0.0f && ball.fVertical == 0.0f) {
    play("reposo");
  } else {
    oldVelocityPlayer = actualVelocityPlayer;
    // The referee sits on the main camera, so its axes make the input camera-relative.
    const InGameState_Script* ref = inGame.get();
    const platform::Transform& view = ref ? ref->transform() : transform();
    const Vec3 here = transform().position();
    const Vec3 target = here + view.right() * ball.fHorizontal + view.forward() * ball.fVertical;
    transform().lookAt({target.x, here.y, target.z});

    const bool withBall = ownsBall();
    const char* start = withBall ? "arranque_balon" : "arranque";
    float k = 5.0f;
    if (clipPlaying("reposo")) {
      play(start);
      k = 1.0f;
    }
    if (!clipPlaying(start)) play(withBall ? "correr_balon" : "corriendo");

    actualVelocityPlayer = transform().forward() * k * dt * staminaFactor() * Speed;
    transform().setPosition(here + actualVelocityPlayer);

    const float turn = glm::dot(platform::safeNormalize(oldVelocityPlayer),
                                platform::safeNormalize(actualVelocityPlayer));
    if (turn < 0.0f && ownsBall()) {
      play("cambio_sentido");
      state = Player_State::CHANGE_DIRECTION;
      transform().setForward(-transform().forward());
      ball.owner.reset();
      setCapsuleEnabled(false);
      if (platform::RigidBody* body = ball.body())
        body->addForce(transform().forward() * -1500.0f, platform::ForceMode::Force);
    }
  }
  if (passWanted(ball) && ownsBall()) {
    play("pase");
    timeToBeSelectable = 2.0f;
    state = Player_State::PASSING;
    ball.pressiPhonePassButton = false;
    ball.takePassPress();
  }
  if (shotWanted(ball) && ownsBall()) {
    play("tiro");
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

bool Player_Script::laneClear(Vec3 target) const {
  if (laneWidth <= 0.0f) return true;
  const Vec3 from = transform().position();
  const Vec3 to(target.x, from.y, target.z);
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
  if (!clipPlaying("pase")) state = Player_State::MOVE_AUTOMATIC;
  if (clipNormalizedTime("pase") <= 0.3f || !ownsBall()) return;
  Sphere& ball = *sphere;
  ball.owner.reset();
  if (InGameState_Script* ref = inGame.get()) ref->touchedBy(object());
  platform::RigidBody* body = ball.body();
  // An open team-mate if there is one, else whoever the rule finds: a pass under pressure
  // still goes to someone.
  Player_Script* receiver = chooseReceiver(true);
  if (!receiver) receiver = chooseReceiver(false);
  if (!receiver) {
    if (body) body->setVelocity(transform().forward() * 20.0f * KickPower);
    return;
  }
  // Only the user's own passes hand him the receiver; an opponent's leaves his footballer.
  if (isHome()) ball.inputPlayer = &receiver->object();
  const Vec3 toReceiver = receiver->transform().position() - transform().position();
  const Vec3 direction = platform::safeNormalize(toReceiver);
  const float speed = std::clamp(platform::length(toReceiver) * 1.4f, 15.0f, 40.0f) * KickPower;
  if (body) body->setVelocity({direction.x * speed, speed * passLift, direction.z * speed});
}

void Player_Script::releaseShot() {
  if (!clipPlaying("tiro")) state = Player_State::MOVE_AUTOMATIC;
  if (clipNormalizedTime("tiro") <= 0.2f || !ownsBall()) return;
  Sphere& ball = *sphere;
  state = Player_State::MOVE_AUTOMATIC;
  ball.owner.reset();
  if (InGameState_Script* ref = inGame.get()) ref->touchedBy(object());
  const Vec3 aim = isHome() ? assistedAim() : transform().forward();
  const float lift = isHome() ? 5.0f : engine().random().range(4.0f, 10.0f);
  if (isHome()) barPosition = 0;
  const float power = 30.0f * KickPower;
  if (platform::RigidBody* body = ball.body())
    body->setVelocity({aim.x * power, lift, aim.z * power});
}

Vec3 Player_Script::assistedAim() const {
  const Vec3 forward = transform().forward();
  if (!goalPosition || AimAssist <= 0.0f) return forward;
  Vec3 toGoal = goalPosition->transform().position() - transform().position();
  toGoal.y = 0.0f;
  toGoal = platform::safeNormalize(toGoal);
  // Only a shot that faces the goal at all is helped on its way.
  if (glm::dot(forward, toGoal) <= 0.0f) return forward;
  const Vec3 aim = platform::safeNormalize(glm::mix(forward, toGoal, std::min(AimAssist, 1.0f)));
  return glm::dot(aim, aim) > 0.0f ? aim : forward;
}

void Player_Script::caseChangeDirection() {
  if (clipPlaying("cambio_sentido")) return;
  setCapsuleEnabled(true);
  transform().setForward(-transform().forward());
  play("reposo");
  state = Player_State::CONTROLLING;
}

}  // namespace game
