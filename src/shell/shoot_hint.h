// The match screen's word to a player who presses shoot while the footballer he steers
// does not have the ball: once a match, for a moment, that a shot needs the ball. It only
// watches the controls and the ball; play goes on exactly as it would without it.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Text;
}

namespace game {

class InGameState_Script;
class Sphere;

class ShootHint : public platform::Component {
 public:
  static constexpr float kSeconds = 2.5f;
  static constexpr const char* kText = "Shoot needs the ball: get to it first";

  // Found on the first frame when not given.
  platform::Ref<Sphere> ball;
  platform::Ref<InGameState_Script> referee;
  // Shows on its parent, which is hidden while the hint has nothing to say.
  platform::Ref<platform::Text> label;

 protected:
  void onFirstFrame() override;
  // The match screen steps aside for the pause screen: what the controls did meanwhile
  // was no press in play.
  void onEnabled() override { catchUp(); }
  void onFrame() override;

 private:
  void catchUp();
  void show(bool shown);

  // The shoot control as the ball last read it, and its "let go" flag, which alone
  // shows a tap on the screen's button that went down and up between two frames.
  bool held_ = false;
  bool letGo_ = false;
  bool said_ = false;
  float left_ = 0.0f;
};

}  // namespace game
