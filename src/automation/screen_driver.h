// What both built-in players do off the pitch, as a person does it with taps on the
// screen's buttons: Play, a team it owns, the furthest level it may play, the
// instructions, the kick-off, adverts once closable, and on an end screen either stop or
// go on. It also finds again, after each scene load, the match the expert plays on.
#pragma once

#include <optional>
#include <string>

#include "automation/finger_tap.h"
#include "platform/ref.h"

namespace platform {
class Engine;
}

namespace game {
class InGameState_Script;
class Sphere;
class PitchGeometry;
class UIManager;
}  // namespace game

namespace automation {

class ScreenDriver {
 public:
  // `continueAfterEnd`: on an end screen, play the next level (or retry a lost one)
  // instead of stopping there.
  explicit ScreenDriver(bool continueAfterEnd) : continueAfterEnd_(continueAfterEnd) {}

  // First thing before each frame: lifts the finger of the last frame's tap, and looks
  // for the screens and the match again when a scene load took them away.
  void beforeFrame(platform::Engine& engine);
  // Taps the button the shown screen asks for. `reaction`: seconds from first wanting a
  // button (or seeing an advert become closable) to tapping it, 0 for at once. `ahead`:
  // the user's side leads, so at the end of time it waits for its win.
  void useScreens(platform::Engine& engine, float reaction, bool ahead);

  // The match screen shows and the clock runs.
  bool inPlay(platform::Engine& engine) const;

  // What the expert plays on; each empty until found.
  const game::InGameState_Script* referee() const;
  const game::Sphere* ball() const;
  const game::PitchGeometry* pitch() const;
  const platform::SceneObject* awayKeeper() const { return awayKeeper_.get(); }

 private:
  void lookAround(platform::Engine& engine);
  std::optional<std::string> buttonToPress(platform::Engine& engine, bool ahead) const;
  bool closeAdvert(platform::Engine& engine, float reaction);
  // Whether a `reaction` has passed since `label` was first wanted.
  bool reactedTo(const std::string& label, float reaction);

  bool continueAfterEnd_;
  FingerTap tap_{1 << 21};
  float sinceTap_ = 0.0f;
  float sinceLook_ = 1.0f;
  float sinceScan_ = 1.0f;
  std::optional<std::string> wanted_;
  float wantedFor_ = 0.0f;
  platform::Ref<game::UIManager> screens_;
  platform::Ref<game::InGameState_Script> referee_;
  platform::Ref<game::Sphere> ball_;
  platform::Ref<game::PitchGeometry> pitch_;
  platform::ObjectRef awayKeeper_;
};

}  // namespace automation
