// The states the game drives: back to the spot, positional play, stepping back, chasing
// the ball, the opponent attacking with it, and the lunge after a won tackle.
#include <algorithm>

#include "ball/sphere.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "players/clip_names.h"
#include "players/player_script.h"
#include "players/steering.h"

namespace game {

using platform::Vec3;

void Player_Script::caseGoOrigin() {
  play(clips::kRun);
  const Vec3 local = transform().inverseTransformPoint(initialPosition);
  steerTowards(initialPosition, 10.0f, true);
  runStep(3.0f);
  transform().setPosition(transform().position() +
                          transform().forward() * 3.0f * engine().time().frameTime());
  if (platform::length(local) < 1.0f) state = Player_State::MOVE_AUTOMATIC;
}

void Player_Script::caseMoveAutomatic() {
  if (meetingThePass()) return;  // the user's pass is on its way to him
  if (jogging()) return;
  timeToRemove += engine().time().frameTime();
  const Vec3 here = transform().position();
  const Vec3 ball = ballPosition();
  const float fromSpot = platform::distance(here, initialPosition);
  const float fromBall = platform::distance(here, ball);
  auto run = [&] {
    play(clips::kRun);
    runStep(5.5f);
  };

  if (fromSpot > maxDistanceFromPosition) {
    steerTowards(initialPosition, 20.0f, true);
    run();
    return;
  }
  if (fromBall < 2.0f) {
    play(clips::kBackOff);
    state = Player_State::ONE_STEP_BACK;
    return;
  }
  // Exactly 5 units away counts as close: the footballer settles and faces the ball.
  if (fromBall <= 5.0f) {
    faceBall();
    play(clips::kIdle);
    timeToRemove = 0.0f;
    startJogWhenRooted();
    return;
  }

  // Head for the edge of the area in the direction of the ball, turning either way: a
  // footballer who could turn only right ran straight on, off the pitch, for a point on
  // his left. Where the team shifts with the ball, his point is his spot moved a share of
  // the way towards it, so that he keeps moving as it does.
  Vec3 support = initialPosition + platform::safeNormalize(ball - here) * maxDistanceFromPosition;
  if (shiftShare.x > 0.0f || shiftShare.y > 0.0f) {
    Vec3 shift((ball.x - initialPosition.x) * shiftShare.x, 0.0f,
               (ball.z - initialPosition.z) * shiftShare.y);
    const float far = platform::length(shift);
    if (far > maxDistanceFromPosition) shift *= maxDistanceFromPosition / far;
    support = initialPosition + shift;
    // A defender keeps between the ball and his goal.
    constexpr float kGoalSide = 3.0f;
    if (type == TypePlayer::DEFENDER) {
      support.z = isHome() ? std::min(support.z, ball.z - kGoalSide)
                           : std::max(support.z, ball.z + kGoalSide);
    }
  }
  const Vec3 local = transform().inverseTransformPoint(support);
  inputSteer = steerRatio(local, true);
  if (inputSteer != 0.0f) transform().rotate(platform::kWorldUp, inputSteer * 20.0f);

  if (platform::length(local) < 1.5f) {
    faceBall();
    play(clips::kIdle);
    timeToRemove = 0.0f;
  } else if (timeToRemove > 1.0f) {
    run();
  }
  startJogWhenRooted();
}

// Nobody stands rooted for long: a while in positional play within a unit of one place
// (however his point hovers as the ball moves), he jogs a few steps across the pitch, the
// other way the next time, towards its middle when near a touchline.
void Player_Script::startJogWhenRooted() {
  constexpr float kRoot = 1.0f;  // units that count as having moved on
  constexpr float kJog = 3.5f;
  const Vec3 here = transform().position();
  if (platform::distance(here, rootedAt_) > kRoot) {
    rootedAt_ = here;
    rootedFor_ = 0.0f;
    return;
  }
  rootedFor_ += engine().time().frameTime();
  if (restlessAfter <= 0.0f || rootedFor_ < restlessAfter) return;
  jogWay_ = std::abs(here.x) > 20.0f ? (here.x > 0.0f ? -1.0f : 1.0f) : -jogWay_;
  jogTo_ = here + Vec3(jogWay_ * kJog, 0.0f, 0.0f);
  jogLeft_ = 1.5f;
  rootedFor_ = 0.0f;
}

bool Player_Script::jogging() {
  if (jogLeft_ <= 0.0f) return false;
  jogLeft_ -= engine().time().frameTime();
  const Vec3 here = transform().position();
  if (platform::length(Vec3(jogTo_.x - here.x, 0.0f, jogTo_.z - here.z)) < 0.5f) {
    jogLeft_ = 0.0f;
    return false;
  }
  transform().lookAt({jogTo_.x, here.y, jogTo_.z});
  play(clips::kRun);
  runStep(3.0f);
  return true;
}

void Player_Script::caseOneStepBack() {
  if (!clipPlaying(clips::kBackOff)) state = Player_State::MOVE_AUTOMATIC;
  transform().setPosition(transform().position() -
                          transform().forward() * 4.0f * engine().time().frameTime());
}

void Player_Script::caseStoleBall() {
  // A carried ball is met where it is going, a little ahead of its carrier.
  Vec3 target = ballPosition();
  if (const Player_Script* carrier = sphere ? footballer(sphere->owner) : nullptr)
    target += Vec3(carrier->velocity().x, 0.0f, carrier->velocity().z) * chaseLead;
  steerTowards(target, 20.0f, false);
  play(clips::kRun);
  runStep(4.5f);
}

void Player_Script::Case_Oponent_Attack() {
  const float dt = engine().time().frameTime();
  actualVelocityPlayer = transform().forward() * 5.0f * dt;
  play(clips::kRunWithBall);
  const Vec3 goal = goalPosition ? goalPosition->transform().position() : transform().position();
  steerTowards(goal, 10.0f, false);
  runStep(4.0f);

  timeToPass -= dt;
  const bool pressed = pressureRange > 0.0f && closedDown(pressureRange);
  if ((timeToPass < 0.0f || pressed) && hasPassOn()) {
    timeToPass = engine().random().range(1.0f, 5.0f);
    state = Player_State::PASSING;
    play(clips::kPass);
    timeToBeSelectable = 1.0f * Reaction;
    temporallyUnselectable = true;
  }
  // He shoots with the goal in front of him and, where lanes count, nobody close in front
  // to block it; near enough the goal, he shoots anyway.
  constexpr float kBlockedWithin = 6.0f;
  constexpr float kAnyway = 0.35f;  // of his range

  const float fromGoal = goalPosition ? platform::distance(transform().position(), goal) : 1e9f;
  if (fromGoal < ShotRange && transform().inverseTransformPoint(goal).z > 0.0f &&
      (fromGoal < ShotRange * kAnyway || laneClear(goal, kBlockedWithin))) {
    state = Player_State::SHOOTING;
    play(clips::kShot);
    timeToBeSelectable = 1.0f * Reaction;
    temporallyUnselectable = true;
  }
}

// With open lanes asked for, only a team-mate he can find counts; as written, anyone ahead.
bool Player_Script::hasPassOn() const {
  return laneWidth > 0.0f ? chooseReceiver(true) != nullptr : NoOneInFront(oponents);
}

bool Player_Script::NoOneInFront(const std::vector<platform::ObjectRef>& team_players) const {
  for (const platform::ObjectRef& member : team_players) {
    if (member && transform().inverseTransformPoint(member->transform().position()).z > 0.0f)
      return true;
  }
  return false;
}

void Player_Script::casePickBall() {
  transform().setPosition(transform().position() +
                          transform().forward() * 5.0f * engine().time().frameTime());
  if (clipPlaying(clips::kTackle)) return;
  state =
      object().hasTag(kAwayTeamTag) ? Player_State::OPONENT_ATTACK : Player_State::MOVE_AUTOMATIC;
}

}  // namespace game
