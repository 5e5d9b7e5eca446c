// The ball: who has it, what the user's controls say this frame, who the user controls
// and which opponent chases; it keeps the ball at its owner's feet and spinning, and
// places its shadow and the selection marker.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class RigidBody;
}

namespace game {

class InGameState_Script;
class Joystick_Script;

class Sphere : public platform::Component {
 public:
  platform::ObjectRef owner;
  platform::ObjectRef inputPlayer;
  platform::ObjectRef lastInputPlayer;
  std::vector<platform::ObjectRef> players;
  std::vector<platform::ObjectRef> oponents;
  platform::ObjectRef shadowBall;
  platform::ObjectRef blobPlayerSelected;
  float timeToSelectAgain = 0.0f;
  platform::ObjectRef lastCandidatePlayer;
  float fHorizontal = 0.0f;
  float fVertical = 0.0f;
  bool bPassButton = false;
  bool bShootButton = false;
  bool bShootButtonFinished = false;
  bool pressiPhoneShootButton = false;
  bool pressiPhonePassButton = false;
  bool pressiPhoneShootButtonEnded = false;
  platform::Ref<Joystick_Script> joystick;
  platform::Ref<InGameState_Script> inGame;
  float timeShootButtonPressed = 0.0f;
  // How long ago pass went down and shoot was let go; a large number when never. The
  // helps that carry out a press made just before the ball arrives, and a tackle that
  // must be timed, read them.
  float passPressedAgo = kLongAgo;
  float shootReleasedAgo = kLongAgo;
  bool passPressTaken = false;  // the latest press has started a pass or a tackle
  static constexpr float kLongAgo = 1.0e6f;

  // The latest pass press, if it was made no more than `window` seconds ago and has not
  // started anything yet.
  bool freshPassPress(float window) const { return !passPressTaken && passPressedAgo <= window; }
  void takePassPress() { passPressTaken = true; }
  // Shoot, held or just let go, did something else (took a set piece): its release is
  // no shot.
  void spendShootPress();

  // Chooses the controlled home footballer and places the selection marker.
  void ActivateNearestPlayer();
  // Sends the nearest away footballer after the ball, the rest to positional play.
  void ActivateNearestOponent();

  platform::RigidBody* body() const;

 protected:
  void onFirstFrame() override;
  void onFrame() override;
  void onLateFrame() override;

 private:
  void sampleControls();
  void dribble();
  bool shootFinishedSeen_ = false;
  bool shootSpent_ = false;
  // Distance as the ball's own frame measures it.
  float localDistanceTo(const platform::SceneObject& player) const;
};

// The ball's shadow lies flat on the ground.
class Sombra_Script : public platform::Component {
 public:
  platform::Vec3 prueba{0.0f};

 protected:
  void onLateFrame() override;
};

}  // namespace game
