/*
 * Carries the ball through a frame: the controls are sampled first, then the ball is set before
 * its owner, and while the match is PLAYING the controlled home footballer and the chasing
 * opponent are chosen. Sampling comes first because dribbling and the marker's direction read
 * fHorizontal and fVertical of the same frame. The shadow is placed in the late frame, once the
 * ball has been moved.
 */
#include "ball/sphere.h"

#include "ball/joystick_script.h"
#include "match/in_game_state_script.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/time.h"
#include "platform/world.h"
#include "players/player_script.h"

namespace game {

using platform::Vec3;

namespace {
// States that the choice of the controlled footballer must leave alone: setting CONTROLLING would
// overwrite the action under way.
bool busyWithTheBall(Player_State state) {
  return state == Player_State::PASSING || state == Player_State::SHOOTING ||
         state == Player_State::PICK_BALL || state == Player_State::CHANGE_DIRECTION;
}
}  // namespace

platform::RigidBody* Sphere::body() const {
  return object().getComponent<platform::RigidBody>();
}

void Sphere::onFirstFrame() {
  players = engine().world().referencesWithTag(kHomeTeamTag);
  oponents = engine().world().referencesWithTag(kAwayTeamTag);
  if (platform::SceneObject* stick = engine().world().findWithTag(kJoystickTag))
    joystick = stick->getComponent<Joystick_Script>();
  inGame = referee(engine());
  blobPlayerSelected = engine().world().findWithTag(kSelectionMarkerTag);
}

void Sphere::onFrame() {
  sampleControls();
  if (owner) dribble();
  const InGameState_Script* ref = inGame.get();
  if (ref && ref->state == InGameState::PLAYING) {
    ActivateNearestPlayer();
    // Skipped while an away footballer has the ball, or the owner's own state could be overwritten
    // with MOVE_AUTOMATIC or STOLE_BALL.
    if (!owner || owner->hasTag(kHomeTeamTag)) ActivateNearestOponent();
  }
}

void Sphere::sampleControls() {
  const platform::Input& input = engine().input();
  const float dt = engine().time().frameTime();
  const bool wasPass = bPassButton;
  const bool wasShoot = bShootButton;
  fVertical = input.axis(platform::kAxisVertical) + input.virtualAxis(platform::kAxisVertical);
  fHorizontal =
      input.axis(platform::kAxisHorizontal) + input.virtualAxis(platform::kAxisHorizontal);
  bPassButton = input.keyHeld(platform::Key::Space) || pressiPhonePassButton;
  bShootButton = input.keyHeld(platform::Key::LeftControl) || pressiPhoneShootButton;
  if (input.keyReleased(platform::Key::LeftControl)) bShootButtonFinished = true;
  if (bShootButton) {
    timeShootButtonPressed += dt;
  } else {
    timeShootButtonPressed = 0.0f;
  }
  // Ageing comes before the reset, so the frame of the press reads 0. With frames of 0.02 s,
  // freshPassPress(0.05) holds at 0, 0.02 and 0.04 and fails at 0.06.
  passPressedAgo += dt;
  if (bPassButton && !wasPass) {
    passPressedAgo = 0.0f;
    passPressTaken = false;
  }
  shootReleasedAgo += dt;
  // The second half catches a tap pressed and released between two frames, which is not seen as
  // held, and a finish flagged from outside; shootFinishedSeen_ makes a flag that stays up count
  // once.
  if ((wasShoot && !bShootButton) || (bShootButtonFinished && !shootFinishedSeen_)) {
    shootReleasedAgo = 0.0f;
    if (shootSpent_) bShootButtonFinished = false;
    shootSpent_ = false;
  }
  shootFinishedSeen_ = bShootButtonFinished;
}

void Sphere::dribble() {
  const platform::Transform& feet = owner->transform();
  transform().setPosition(feet.position() + feet.forward() / 1.5f + feet.up() / 5.0f);
  const Player_Script* dribbler = footballer(owner);
  float spin = dribbler ? platform::length(dribbler->actualVelocityPlayer) : 0.0f;
  if (fVertical == 0.0f && fHorizontal == 0.0f && owner->hasTag(kHomeTeamTag)) {
    if (platform::RigidBody* rigid = body()) rigid->setAngularVelocity(Vec3(0.0f));
    spin = 0.0f;
  }
  transform().rotate(feet.right(), spin * 10.0f, platform::Space::World);
}

// If the button is already up there is no release to swallow, so shootSpent_ stays false and the
// next press counts as usual.
void Sphere::spendShootPress() {
  bShootButtonFinished = false;
  shootFinishedSeen_ = false;
  shootSpent_ = bShootButton;  // its release is still to come
}

float Sphere::localDistanceTo(const platform::SceneObject& player) const {
  return platform::length(transform().inverseTransformPoint(player.transform().position()));
}

// The nearest is sought on each call but takes over only when timeToSelectAgain passes 0.5 or a
// home footballer other than the controlled one has the ball, so control does not flicker between
// two at like distances. With frames of 0.2 s the change comes on the third (0.6).
void Sphere::ActivateNearestPlayer() {
  lastInputPlayer = inputPlayer;
  platform::SceneObject* candidate = nullptr;
  float bestDistance = 1000000.0f;
  for (const platform::ObjectRef& member : players) {
    const Player_Script* player = footballer(member);
    if (!player || player->temporallyUnselectable) continue;
    const float d = localDistanceTo(*member);
    if (d < bestDistance) {
      candidate = member.get();
      bestDistance = d;
    }
  }
  timeToSelectAgain += engine().time().frameTime();
  // A team-mate who has just taken the ball is the user's at once: nobody else is nearer
  // it, and left to himself for the rest of the half second he would wander off with it.
  const bool homeOwner = owner && owner->hasTag(kHomeTeamTag) && owner != inputPlayer;
  // This bypasses the loop's temporallyUnselectable test: a home owner gets control even when so
  // marked.
  if (homeOwner) candidate = owner.get();
  if (timeToSelectAgain > 0.5f || homeOwner) {
    inputPlayer = candidate;
    timeToSelectAgain = 0.0f;
    lastCandidatePlayer = candidate;
  }
  // If no one was eligible, the selection has just emptied inputPlayer; the marker and the states
  // then stay as they are.
  if (!inputPlayer) return;

  // Before any selection has found someone (a pass reached a receiver first), the
  // marker stands under the controlled footballer himself.
  const platform::ObjectRef& markerOwner = lastCandidatePlayer ? lastCandidatePlayer : inputPlayer;
  if (platform::SceneObject* marker = blobPlayerSelected.get()) {
    const Vec3 at = markerOwner->transform().position();
    marker->transform().setPosition({at.x, at.y + 0.1f, at.z});
    // It points where the footballer runs: the input turned by the camera, as he turns it.
    const platform::Transform* view = inGame ? &inGame->transform() : nullptr;
    const Vec3 run = view ? view->right() * fHorizontal + view->forward() * fVertical
                          : Vec3(fHorizontal, 0.0f, fVertical);
    const Vec3 here = marker->transform().position();
    marker->transform().lookAt({here.x + run.x, here.y, here.z + run.z});
  }
  if (Player_Script* controlled = footballer(inputPlayer);
      controlled && !busyWithTheBall(controlled->state))
    controlled->state = Player_State::CONTROLLING;
}

// Eligible opponents first go back to MOVE_AUTOMATIC, the last chaser among them, and then the
// nearest gets STOLE_BALL, so one of them is left chasing. Unselectable ones keep their state.
void Sphere::ActivateNearestOponent() {
  float bestDistance = 100000.0f;
  Player_Script* nearest = nullptr;
  for (const platform::ObjectRef& member : oponents) {
    Player_Script* player = footballer(member);
    if (!player || player->temporallyUnselectable) continue;
    player->state = Player_State::MOVE_AUTOMATIC;
    const float d = localDistanceTo(*member);
    if (d < bestDistance) {
      bestDistance = d;
      nearest = player;
    }
  }
  if (nearest) nearest->state = Player_State::STOLE_BALL;
}

void Sphere::onLateFrame() {
  if (platform::SceneObject* shadow = shadowBall.get()) {
    const Vec3 ball = transform().position();
    // The height is fixed, so the shadow follows the ball across the ground but not up into the
    // air.
    shadow->transform().setPosition({ball.x, 0.35f, ball.z});
    shadow->transform().setRotation(platform::identityRotation());
  }
}

void Sombra_Script::onLateFrame() {
  transform().setEulerAngles({-90.0f, 0.0f, 0.0f});
}

}  // namespace game
