#include "players/goalkeeper_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <version>

#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "match/match_statistics.h"
#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/world.h"
#include "players/clip_names.h"
#include "players/player_script.h"
#include "players/steering.h"

namespace game {

using platform::Vec3;

namespace {

// A float as the shortest text that reads back as the same value.
std::string shortest(float value) {
  char text[32];
#if __cpp_lib_to_chars >= 201611L
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::to_string(value);
#else  // the web's libc++ writes no floats: nine digits read back as the same float too
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
#endif
}

}  // namespace

GoalKeeper_Script* goalkeeper(const platform::ObjectRef& object) {
  platform::SceneObject* target = object.get();
  return target ? target->getComponent<GoalKeeper_Script>() : nullptr;
}

platform::Animation* GoalKeeper_Script::animation() const {
  return object().getComponent<platform::Animation>();
}

void GoalKeeper_Script::play(std::string_view clip) {
  if (platform::Animation* clips = animation()) clips->play(clip);
}

bool GoalKeeper_Script::clipPlaying(std::string_view clip) const {
  const platform::Animation* clips = animation();
  return clips && clips->isPlaying(clip);
}

float GoalKeeper_Script::clipNormalizedTime(std::string_view clip) const {
  platform::Animation* clips = animation();
  const platform::ClipState* clipState = clips ? clips->state(clip) : nullptr;
  return clipState ? clipState->normalizedTime() : 0.0f;
}

void GoalKeeper_Script::onCreated() {
  timeToSacar = 1.0f;
}

void GoalKeeper_Script::onFirstFrame() {
  initial_Position = transform().position();
  // A caught ball sits in his hand: where it is counts even when nothing is drawn.
  if (platform::Animation* clips = animation(); clips && hand_bone) clips->keepPosed(*hand_bone);

  if (const platform::CapsuleCollider* capsule = capsuleCollider.get())
    standingCentre_ = capsule->center();
  state = GoalKeeper_State::RESTING;
  if (platform::Animation* clips = animation()) {
    for (std::string_view clip :
         {clips::kRun, clips::kKeeperDiveLeftHigh, clips::kKeeperDiveRightHigh,
          clips::kKeeperDiveLeftLow, clips::kKeeperDiveRightLow}) {
      if (clips->hasClip(clip)) clips->state(clip)->setSpeed(1.0f);
    }
  }
}

bool GoalKeeper_Script::holdsBall() const {
  if (state == GoalKeeper_State::GET_BALL_DOWN || state == GoalKeeper_State::UP_WITH_BALL)
    return true;
  const platform::RigidBody* body = sphere ? sphere->body() : nullptr;
  return state == GoalKeeper_State::PASS_HAND && body && body->isKinematic();
}

// Sent elsewhere with the ball still in his hands (by his area, say): he drops it in open
// play rather than leave it hanging. Stops and set pieces hold or free it themselves.
void GoalKeeper_Script::letGoIfStillHeld() {
  const InGameState_Script* ref = referee(engine());
  platform::RigidBody* body = sphere->body();
  if (ref && ref->state == InGameState::PLAYING && body) body->setKinematic(false);
}

void GoalKeeper_Script::onFrame() {
  if (!sphere) return;
  beatenFor_ -= engine().time().frameTime();
  // His catch froze the ball; sent elsewhere before or while holding it (leaving his area
  // in the very step he caught it), he lets it go.
  if (hadBall_ && !holdsBall()) {
    letGoIfStillHeld();
    hadBall_ = false;
  }
  switch (state) {
    case GoalKeeper_State::RESTING: caseResting(); break;
    case GoalKeeper_State::GO_ORIGIN: caseGoOrigin(); break;
    case GoalKeeper_State::STOLE_BALL: caseStoleBall(); break;
    case GoalKeeper_State::GET_BALL_DOWN: caseGetBallDown(); break;
    case GoalKeeper_State::UP_WITH_BALL: caseUpWithBall(); break;
    case GoalKeeper_State::PASS_HAND: casePassHand(); break;
    case GoalKeeper_State::SAQUE_PUERTA: break;
    case GoalKeeper_State::JUMP_LEFT: caseDive(clips::kKeeperDiveLeftHigh, -7.0f); break;
    case GoalKeeper_State::JUMP_RIGHT: caseDive(clips::kKeeperDiveRightHigh, 7.0f); break;
    case GoalKeeper_State::JUMP_LEFT_RASO: caseDive(clips::kKeeperDiveLeftLow, -4.0f); break;
    case GoalKeeper_State::JUMP_RIGHT_RASO: caseDive(clips::kKeeperDiveRightLow, 4.0f); break;
  }
  hadBall_ = hadBall_ || holdsBall();
}

// With the point behind him (his spot, after a goal kick) he comes about, as footballers do.
void GoalKeeper_Script::steerTowards(Vec3 point) {
  transform().rotate(platform::kWorldUp,
                     steerRatio(transform().inverseTransformPoint(point), true) * 10.0f);
}

void GoalKeeper_Script::run() {
  // A weak keeper's legs go as slowly as he does, not a sprint on the spot.
  if (platform::Animation* clips = animation()) {
    if (platform::ClipState* legs = clips->state(clips::kRun))
      legs->setSpeed(std::clamp(skill, 0.4f, 1.5f));
  }
  transform().setPosition(transform().position() +

                          transform().forward() * 6.0f * skill * engine().time().frameTime());
}

void GoalKeeper_Script::setCapsuleAxis(int direction) {
  if (platform::CapsuleCollider* capsule = capsuleCollider.get()) capsule->setDirection(direction);
}

void GoalKeeper_Script::holdBallInHand() {
  platform::SceneObject* hand = hand_bone.get();
  if (!hand) return;
  if (platform::Animation* clips = animation()) clips->settle();
  sphere->transform().setPosition(hand->transform().position());
  sphere->transform().setRotation(hand->transform().rotation());
}

void GoalKeeper_Script::caseResting() {
  setDiveBody(false);
  if (!clipPlaying(clips::kKeeperGuard)) play(clips::kKeeperGuard);
  const Vec3 ball = sphere->transform().position();
  transform().lookAt({ball.x, transform().position().y, ball.z});
  if (platform::distance(transform().position(), ball) < 10.0f && !teamMateHasIt())
    state = GoalKeeper_State::STOLE_BALL;
}

// A ball at his own team-mate's feet is no ball for him to run at.
bool GoalKeeper_Script::teamMateHasIt() const {
  const platform::SceneObject* owner = sphere ? sphere->owner.get() : nullptr;
  if (!owner) return false;
  return owner->hasTag(object().hasTag(kHomeKeeperTag) ? kHomeTeamTag : kAwayTeamTag);
}

void GoalKeeper_Script::caseGoOrigin() {
  play(clips::kRun);
  const Vec3 local = transform().inverseTransformPoint(initial_Position);
  steerTowards(initial_Position);
  run();
  if (platform::length(local) < 1.0f) state = GoalKeeper_State::RESTING;
}

void GoalKeeper_Script::caseStoleBall() {
  if (teamMateHasIt()) {
    state = GoalKeeper_State::GO_ORIGIN;
    return;
  }
  play(clips::kRun);
  steerTowards(sphere->transform().position());
  run();
  reachForTheBall();
}

void GoalKeeper_Script::keepHeldBallInPlay() {
  const platform::SceneObject* goal = ownGoal.get();
  if (!goal) return;
  // Half a ball's width short of the line's near edge, so the ball is never even partly over.
  constexpr float kMargin = 0.35f;
  const Vec3 held = goal->transform().inverseTransformPoint(sphere->transform().position());
  const float over = held.z + ballRadius + kMargin;
  if (over <= 0.0f) return;
  const Vec3 inward = goal->transform().forward() * -over;
  transform().setPosition(transform().position() + Vec3(inward.x, 0.0f, inward.z));
  holdBallInHand();
}

void GoalKeeper_Script::caseGetBallDown() {
  holdBallInHand();
  keepHeldBallInPlay();
  if (clipPlaying(clips::kKeeperLowSave)) return;
  play(clips::kKeeperLift);
  state = GoalKeeper_State::UP_WITH_BALL;
}

void GoalKeeper_Script::caseUpWithBall() {
  if (clipPlaying(clips::kKeeperLift)) {
    holdBallInHand();
    keepHeldBallInPlay();
    if (centro_campo) transform().lookAt(centro_campo->transform().position());
    return;
  }
  if (platform::RigidBody* body = sphere->body()) body->setKinematic(true);
  holdBallInHand();
  keepHeldBallInPlay();
  timeToSacar -= engine().time().frameTime();
  if (timeToSacar < 0.0f) {
    timeToSacar = engine().random().range(2.0f, 5.0f);
    throwTo_ = freeTeamMate();
    play(clips::kKeeperThrow);
    state = GoalKeeper_State::PASS_HAND;
  }
}

platform::SceneObject* GoalKeeper_Script::freeTeamMate() const {
  if (throwSpace <= 0.0f) return nullptr;
  const bool home = object().hasTag(kHomeKeeperTag);
  const auto mates = engine().world().referencesWithTag(home ? kHomeTeamTag : kAwayTeamTag);
  const auto rivals = engine().world().referencesWithTag(home ? kAwayTeamTag : kHomeTeamTag);
  const Vec3 here = transform().position();
  platform::SceneObject* best = nullptr;
  float bestSpace = throwSpace;
  for (const platform::ObjectRef& mate : mates) {
    if (!mate) continue;
    const Vec3 at = mate->transform().position();
    const float far = platform::distance(here, at);
    if (far < 6.0f || far > throwReach) continue;
    float space = 1.0e6f;
    for (const platform::ObjectRef& rival : rivals) {
      if (!rival) continue;
      const Vec3 them = rival->transform().position();
      // Near him, or standing in the way of the throw.
      space = std::min({space, platform::distance(at, them),
                        platform::segmentDistance(here, at, them, them) * 2.0f});
    }
    if (space > bestSpace) {
      bestSpace = space;
      best = mate.get();
    }
  }
  return best;
}

// A throw's first bounce comes three quarters of the way, rolling on to him.
Vec3 GoalKeeper_Script::throwAt(Vec3 target) const {
  constexpr float kFlight = 0.88f;           // seconds up and down, for the throw's fixed lift
  constexpr float kStepMass = 6.0f / 0.02f;  // force a step for 1 unit a second, this ball
  const Vec3 here = transform().position();
  const float far = platform::length(Vec3(target.x - here.x, 0.0f, target.z - here.z));
  const float push = std::clamp(0.75f * far / kFlight * kStepMass, 3000.0f, 8000.0f);
  return transform().forward() * push + Vec3(0.0f, 1300.0f, 0.0f);
}

void GoalKeeper_Script::casePassHand() {
  const float thrown = clipNormalizedTime(clips::kKeeperThrow);
  platform::RigidBody* body = sphere->body();
  const bool held = body && body->isKinematic();
  const platform::SceneObject* mate = throwTo_.get();
  if (thrown < 0.65f && held) {
    if (mate) {
      const Vec3 at = mate->transform().position();
      transform().lookAt({at.x, transform().position().y, at.z});
    }
    holdBallInHand();
    keepHeldBallInPlay();
  }
  if (thrown > 0.65f && held) {
    sphere->owner.reset();  // nobody's dribble takes the throw back
    reportRelease(engine(), "keeper throw", *sphere);
    if (InGameState_Script* ref = referee(engine())) ref->touchedBy(object());
    body->setKinematic(false);
    body->addForce(mate ? throwAt(mate->transform().position())
                        : transform().forward() * 5000.0f + Vec3(0.0f, 1300.0f, 0.0f));
  }
  if (!clipPlaying(clips::kKeeperThrow)) state = GoalKeeper_State::GO_ORIGIN;
}

// Lying along the dive at the height the ball comes, so that the body he dives with can
// reach it: a low dive has him on the grass, a high one in the air.
void GoalKeeper_Script::setDiveBody(bool diving) {
  setCapsuleAxis(diving ? platform::CapsuleCollider::AlongX : platform::CapsuleCollider::AlongY);
  platform::CapsuleCollider* capsule = capsuleCollider.get();
  if (!capsule) return;
  const Vec3 centre =
      diving ? Vec3(standingCentre_.x, diveHeight_, standingCentre_.z) : standingCentre_;
  if (capsule->center() != centre) capsule->setCenter(centre);
}

void GoalKeeper_Script::caseDive(std::string_view clip, float sideways) {
  if (!clipPlaying(clip)) {
    state = GoalKeeper_State::STOLE_BALL;
    setDiveBody(false);
    return;
  }
  setDiveBody(true);
  if (clipNormalizedTime(clip) < 0.45f) {
    transform().setPosition(transform().position() +
                            transform().right() * sideways * skill * engine().time().frameTime());
  }
}

void GoalKeeper_Script::onContactStay(const platform::Contact& contact) {
  InGameState_Script* ref = referee(engine());
  if (!ref || ref->state != InGameState::PLAYING || !contact.otherObject.hasTag(kBallTag)) return;
  Sphere* ball = sphere.get();
  if (ball && state >= GoalKeeper_State::JUMP_LEFT && parrySpeed > 0.0f && !parried_) {
    ref->lastTouched = &object();
    parry(*ball);
    return;
  }
  if (static_cast<int>(state) >= static_cast<int>(GoalKeeper_State::UP_WITH_BALL)) return;
  // A ball at a dribbler's feet is won by reaching for it, where that is a contest.
  if (!ball || (smother > 0.0f && ball->owner)) return;
  ref->lastTouched = &object();
  if (transform().inverseTransformPoint(ball->transform().position()).y < catchHeight) catchIt();
}

void GoalKeeper_Script::catchIt() {
  sphere->owner.reset();
  if (platform::RigidBody* body = sphere->body()) body->setKinematic(true);
  play(clips::kKeeperLowSave);
  state = GoalKeeper_State::GET_BALL_DOWN;
  hadBall_ = true;
}

// Close enough to an attacker's ball, he goes down for it: if he wins it, it is his;
// if not, the attacker is past him for a moment.
void GoalKeeper_Script::reachForTheBall() {
  const Player_Script* dribbler = footballer(sphere->owner);
  InGameState_Script* ref = referee(engine());
  if (smother <= 0.0f || beatenFor_ > 0.0f || !dribbler || !ref ||
      ref->state != InGameState::PLAYING)
    return;
  const Vec3 here = transform().position();
  const Vec3 at = sphere->transform().position();
  if (platform::length(Vec3(at.x - here.x, 0.0f, at.z - here.z)) > kSmotherReach) return;
  ref->lastTouched = &object();
  if (winsOffTheFeet(*dribbler)) {
    catchIt();
  } else {
    beatenFor_ = 1.0f;
  }
}

// Taking the ball off a dribbler's feet is a contest, as a tackle is, where the designers
// ask for one.
bool GoalKeeper_Script::winsOffTheFeet(const Player_Script& dribbler) const {
  if (smother <= 0.0f) return true;
  platform::Random& random = engine().random();
  const float mine = smother + random.unit();
  return !(mine < dribbler.Strong + random.unit());
}

// At full stretch he cannot hold it: he turns it away from his goal, out towards the side
// he dived to, where it goes out or back into play but not in.
void GoalKeeper_Script::parry(Sphere& ball) {
  platform::RigidBody* body = ball.body();
  if (!body) return;
  parried_ = true;
  ball.owner.reset();
  const bool left =
      state == GoalKeeper_State::JUMP_LEFT || state == GoalKeeper_State::JUMP_LEFT_RASO;
  const Vec3 wide =
      platform::safeNormalize(transform().forward() + transform().right() * (left ? -1.2f : 1.2f));
  body->setVelocity(Vec3(wide.x * parrySpeed, parrySpeed * 0.35f, wide.z * parrySpeed));
}

void GoalKeeper_Script::diveFor(Vec3 ballAt, Vec3 ballVelocity, bool volumeLeft, bool low) {
  if (state >= GoalKeeper_State::JUMP_LEFT) return;  // already on his way
  const platform::Transform& frame = transform();
  const Vec3 at = frame.inverseTransformPoint(ballAt);
  const Vec3 going = frame.inverseTransformDirection(ballVelocity);
  // Where it crosses the line through him across his facing, and how high.
  const float seconds = going.z < -0.1f && at.z > 0.0f ? at.z / -going.z : 0.0f;
  const float crossing = at.x + going.x * seconds;
  const float height = at.y + going.y * seconds - 4.9f * seconds * seconds;
  if (std::abs(crossing) < standReach) return;
  diveHeight_ = std::clamp(height, 0.3f, 1.6f);
  dive(crossing == 0.0f ? volumeLeft : crossing < 0.0f, low);
}

void GoalKeeper_Script::dive(bool left, bool low) {
  parried_ = false;
  if (left) {
    state = low ? GoalKeeper_State::JUMP_LEFT_RASO : GoalKeeper_State::JUMP_LEFT;
    play(low ? clips::kKeeperDiveLeftLow : clips::kKeeperDiveLeftHigh);
    engine().log().debug("Left");
  } else {
    state = low ? GoalKeeper_State::JUMP_RIGHT_RASO : GoalKeeper_State::JUMP_RIGHT;
    play(low ? clips::kKeeperDiveRightLow : clips::kKeeperDiveRightHigh);
    engine().log().debug("Right");
  }
}

void GoalKeeperJump::onTriggerEnter(platform::Collider& other) {
  if (!other.object().hasTag(kBallTag)) return;
  GoalKeeper_Script* keeper = goalKeeper.get();
  const platform::RigidBody* body = other.attachedRigidBody();
  if (!keeper || !body) return;
  const Vec3 velocity = body->velocity();
  const float speed = platform::length(velocity);
  // The angle between the keeper's facing and the ball's flight; the factor is 57, not 180/π.
  const float angle = platform::safeAcos(glm::dot(keeper->transform().forward(),
                                                  platform::safeNormalize(velocity))) *
                      57.0f;
  engine().log().debug("det " + shortest(angle) + " speed " + shortest(speed));
  if (!(angle > 90.0f && speed > 5.0f && !body->isKinematic())) return;
  const bool left = object().hasTag("GoalKeeper_Jump_Left");
  if (left || object().hasTag("GoalKeeper_Jump_Right"))
    keeper->diveFor(other.transform().position(), velocity, left, low());
}

}  // namespace game
