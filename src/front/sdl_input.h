// Turns SDL's events (keyboard, mouse, touch fingers, gamepads) into the engine's input:
// the phone controls work with real fingers or with the mouse as finger 0.
#pragma once

#include <SDL.h>

#include <map>
#include <utility>

namespace platform {
class Input;
struct Screen;
}  // namespace platform

namespace front {

class SdlInputFeeder {
 public:
  SdlInputFeeder();
  ~SdlInputFeeder();
  SdlInputFeeder(const SdlInputFeeder&) = delete;
  SdlInputFeeder& operator=(const SdlInputFeeder&) = delete;

  void handle(const SDL_Event& event, platform::Input& input, const platform::Screen& screen);
  // After the frame's events: axes from held keys and sticks, mouse motion.
  void finishFrame(platform::Input& input);
  // The gamepad in use, or null: one plugged in is taken up at once, and the next one when
  // it is pulled out.
  SDL_GameController* gamepad() const { return controller_; }

 private:
  int fingerIdFor(SDL_TouchID touch, SDL_FingerID finger, bool allocate);
  void releaseFinger(SDL_TouchID touch, SDL_FingerID finger);
  void openController(int deviceIndex);
  void openFirstController();
  // The pad with this instance id was pulled out: let go of it, take up another if any.
  void closeController(SDL_JoystickID instance);

  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingerIds_;
  SDL_GameController* controller_ = nullptr;
  float mouseDeltaX_ = 0.0f;
  float mouseDeltaY_ = 0.0f;
};

}  // namespace front
