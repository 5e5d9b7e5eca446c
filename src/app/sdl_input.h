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

namespace app {

class SdlInputFeeder {
 public:
  SdlInputFeeder();
  ~SdlInputFeeder();
  SdlInputFeeder(const SdlInputFeeder&) = delete;
  SdlInputFeeder& operator=(const SdlInputFeeder&) = delete;

  void handle(const SDL_Event& event, platform::Input& input, const platform::Screen& screen);
  // After the frame's events: axes from held keys and sticks, mouse motion.
  void finishFrame(platform::Input& input);

 private:
  int fingerIdFor(SDL_TouchID touch, SDL_FingerID finger, bool allocate);
  void releaseFinger(SDL_TouchID touch, SDL_FingerID finger);
  void openController(int deviceIndex);

  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingerIds_;
  SDL_GameController* controller_ = nullptr;
  float mouseDeltaX_ = 0.0f;
  float mouseDeltaY_ = 0.0f;
};

}  // namespace app
