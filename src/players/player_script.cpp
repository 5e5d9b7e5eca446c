// Set-up, the frame step and the movement steps that every state handler shares.
#include "players/player_script.h"

#include <algorithm>

#include "ball/sphere.h"
#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/time.h"
#include "platform/world.h"
#include "players/clip_names.h"
#include "players/steering.h"

namespace game {

using platform::Vec3;

namespace {
struct ClipSpeed {
  std::string_view clip;
  float speed;
};
// A clip with no row here, such as kShot, keeps whatever speed it already has.
constexpr ClipSpeed kClipSpeeds[] = {
    {clips::kIdle, 1.0f}, {clips::kStart, 1.0f},       {clips::kStartWithBall, 1.0f},
    {clips::kRun, 1.2f},  {clips::kRunWithBall, 1.0f}, {clips::kPass, 1.8f},
    {clips::kTurn, 1.3f}, {clips::kBackOff, 1.5f},     {clips::kTackle, 1.2f},
};
}  // namespace

Player_Script* footballer(const platform::ObjectRef& object) {
  platform::SceneObject* target = object.get();
  return target ? target->getComponent<Player_Script>() : nullptr;
}

platform::Animation* Player_Script::animation() const {
  return object().getComponent<platform::Animation>();
}

// The animation is settled before the bone is read, so the position belongs to the clip's current
// pose. With no hand bone the result is empty.
std::optional<Vec3> Player_Script::handPosition() const {
  const platform::SceneObject* hand = hand_bone.get();
  if (!hand) return std::nullopt;
  if (platform::Animation* clips = animation()) clips->settle();
  return hand->transform().position();
}

bool Player_Script::isHome() const {
  return object().hasTag(kHomeTeamTag);
}

bool Player_Script::ownsBall() const {
  const Sphere* ball = sphere.get();
  return ball && ball->owner == &object();
}

// A stamina of 48 gives 0.75; below 32 the result stays at 0.5, so a tired footballer still covers
// half the ground.
float Player_Script::staminaFactor() const {
  return std::clamp(stamina / STAMINA_DIVIDER, STAMINA_MIN, STAMINA_MAX);
}

void Player_Script::onCreated() {
  if (platform::Animation* clips = animation()) clips->stop();
  state = Player_State::MOVE_AUTOMATIC;
}

void Player_Script::onFirstFrame() {
  // A thrower holds the ball at his hand: where it is counts even when nothing is drawn.
  if (platform::Animation* clips = animation(); clips && hand_bone) clips->keepPosed(*hand_bone);
  // The lists go by tag, not by side: players holds the home team and oponents the away team even
  // for an away footballer. Code that wants mates or rivals picks through isHome(), and his own
  // side's list includes himself.
  players = engine().world().referencesWithTag(kHomeTeamTag);

  oponents = engine().world().referencesWithTag(kAwayTeamTag);
  const Vec3 scenePosition = transform().position();
  if (isHome()) {
    // The two sides shift in opposite directions along z: a home footballer placed at z -30 gets
    // -10, an away one at 30 gets 10.
    initialPosition = scenePosition + Vec3(0.0f, 0.0f, initialDisplacement);
  } else if (object().hasTag(kAwayTeamTag)) {
    initialPosition = scenePosition - Vec3(0.0f, 0.0f, initialDisplacement);
  }
  if (platform::Animation* clips = animation()) {
    for (const ClipSpeed& setting : kClipSpeeds) {
      if (clips->hasClip(setting.clip)) clips->state(setting.clip)->setSpeed(setting.speed);
    }
    clips->play(clips::kIdle);
  }
  if (headTransform)
    initialRotation = transform().rotation() * headTransform->transform().rotation();
}

// The order matters. Velocity and possession are measured first, because the handler reads
// possessedFor_; the handler then moves him, and reachForBall works from where that left him.
void Player_Script::onFrame() {
  // A turn cut short from outside (a stop, a tackle) still gives him his body back.
  if (capsuleOff_ && state != Player_State::CHANGE_DIRECTION) setCapsuleEnabled(true);
  const float dt = engine().time().frameTime();
  const Vec3 here = transform().position();
  if (dt > 0.0f) {
    // Taken from positions rather than from runStep, so a push or a placement counts too. The
    // first frame has no earlier position and gives zero; a frame of zero length is skipped to
    // avoid dividing by it, and the last velocity stands.
    velocity_ = moved_ ? (here - lastPosition_) / dt : Vec3(0.0f);
    lastPosition_ = here;
    moved_ = true;
  }
  // Recovers 2 a second up to 64, so going from 32 to full takes 16 seconds if nothing drains it.
  stamina = std::clamp(stamina + 2.0f * dt, 1.0f, 64.0f);
  sinceTackle_ += dt;
  const bool owns = ownsBall();
  // The frame in which he is first seen with the ball counts as 0, and any frame without it resets
  // the count. Case_Controlling lets a turn lose the ball only once this reaches 0.3.
  possessedFor_ = owns && ownedLastFrame_ ? possessedFor_ + dt : 0.0f;
  // A change of direction is a turn against how he was running with the ball: one who has
  // just taken it, or been taken over by the user, turns against nothing.
  const bool steered = state == Player_State::CONTROLLING;
  if ((owns && !ownedLastFrame_) || (steered && !steeredLastFrame_))
    actualVelocityPlayer = Vec3(0.0f);
  // Stored only after the comparisons above, which need last frame's values.
  ownedLastFrame_ = owns;
  steeredLastFrame_ = steered;
  // Case_Controlling dereferences sphere unchecked, so handlers run only behind this test.
  if (sphere) {
    runStateHandler();
    reachForBall();
  }
  countDownSelectionLock();
}

void Player_Script::runStateHandler() {
  switch (state) {
    case Player_State::RESTING:
      faceBall();
      play(clips::kIdle);
      break;
    case Player_State::GO_ORIGIN: caseGoOrigin(); break;
    case Player_State::CONTROLLING:
      if (isHome()) Case_Controlling();
      break;
    case Player_State::PASSING: releasePass(); break;
    case Player_State::SHOOTING: releaseShot(); break;
    case Player_State::MOVE_AUTOMATIC: caseMoveAutomatic(); break;
    case Player_State::ONE_STEP_BACK: caseOneStepBack(); break;
    case Player_State::STOLE_BALL: caseStoleBall(); break;
    case Player_State::OPONENT_ATTACK: Case_Oponent_Attack(); break;
    case Player_State::PICK_BALL: casePickBall(); break;
    case Player_State::CHANGE_DIRECTION: caseChangeDirection(); break;
    case Player_State::SAQUE_BANDA:
    case Player_State::SAQUE_CORNER: break;
  }
}

// Runs after the handler, so a lock set there counts from the same frame. He stays locked at
// exactly zero and is free once the timer drops below it.
void Player_Script::countDownSelectionLock() {
  timeToBeSelectable -= engine().time().frameTime();
  temporallyUnselectable = timeToBeSelectable >= 0.0f;
}

// A point 3 to his right and 4 ahead gives a ratio of 3 / 5 = 0.6, so a gain of 2 turns him by
// 1.2.
void Player_Script::steerTowards(Vec3 point, float gain, bool behindRule) {
  inputSteer = steerRatio(transform().inverseTransformPoint(point), behindRule);
  transform().rotate(platform::kWorldUp, inputSteer * gain);
}

// Moves along the present facing, so turn him first. With a base of 5, Speed 1, full stamina and a
// 0.02 second frame he goes 0.1 units.
void Player_Script::runStep(float baseSpeed) {
  transform().setPosition(transform().position() + transform().forward() * baseSpeed *
                                                       engine().time().frameTime() *
                                                       staminaFactor() * Speed);
}

void Player_Script::faceBall() {
  const Vec3 ball = ballPosition();
  transform().lookAt({ball.x, transform().position().y, ball.z});
}

Vec3 Player_Script::ballPosition() const {
  const Sphere* ball = sphere.get();
  return ball ? ball->transform().position() : transform().position();
}

void Player_Script::play(std::string_view clip) {
  if (platform::Animation* clips = animation()) clips->play(clip);
}

bool Player_Script::clipPlaying(std::string_view clip) const {
  const platform::Animation* clips = animation();
  return clips && clips->isPlaying(clip);
}

// A missing animation or clip reads as 0, which keeps releasePass and releaseShot below the point
// where the ball leaves.
float Player_Script::clipNormalizedTime(std::string_view clip) const {
  platform::Animation* clips = animation();
  const platform::ClipState* clipState = clips ? clips->state(clip) : nullptr;
  return clipState ? clipState->normalizedTime() : 0.0f;
}

void Player_Script::setCapsuleEnabled(bool enabled) {
  if (auto* capsule = object().getComponent<platform::CapsuleCollider>())
    capsule->setEnabled(enabled);
  // Remembered so that onFrame can switch the capsule back on if he leaves CHANGE_DIRECTION early.
  capsuleOff_ = !enabled;
}

}  // namespace game
