// Small helpers that scenes attach where needed: setters for a score display's position,
// an object kept across scene loads, a self-destruct for animation events, keyboard
// shortcuts between screens, and an aiming record with no behaviour.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace game {

class TweenTest : public platform::Component {
 public:
  float fromValue = 0.0f;
  float toValue = 0.0f;

  void UpdateScoreDisplay(platform::Vec2 newValue);
  // Moves the display up or down only.
  void UpdateScoreDisplayY(float newValue);
};

class Communicator : public platform::Component {
 protected:
  void onCreated() override;
};

class DestroyMe : public platform::Component {
 public:
  void ItsDestroyTime();
};

// M shows the main menu, S the team selection.
class GameTest : public platform::Component {
 protected:
  void onFirstFrame() override;
  void onFrame() override;
};

class lookat : public platform::Component {
 public:
  platform::Vec3 dir{0.0f};
  float angle = 0.0f;
  platform::ObjectRef arrow;
  platform::ObjectRef target;
};

}  // namespace game
