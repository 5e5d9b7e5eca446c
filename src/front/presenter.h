// What a window on either platform does each frame around the game: SDL's events into the
// engine's input and Dear ImGui, the 3-D scene and the screen UI drawn with OpenGL, and the
// audio requests played. The desktop and the browser each own the window and the loop.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "front/audio_output.h"
#include "front/scene_renderer.h"
#include "front/sdl_input.h"
#include "front/texture_cache.h"
#include "front/ui_painter.h"

namespace platform {
class Engine;
}

namespace front {

class Presenter {
 public:
  // Needs the window's GL context current; takes up Dear ImGui for it.
  Presenter(platform::Engine& engine, SDL_Window* window, SDL_GLContext context);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  void handle(const SDL_Event& event);
  // After the frame's events.
  void finishInput();
  // The window's drawable size into the engine's screen.
  void updateScreenSize();
  // Draws the frame into the back buffer, unless it would be the very picture the window
  // shows already (and nothing asks for it again): then it returns false and the caller
  // leaves the window as it is. On true the caller swaps.
  bool draw(bool evenIfUnchanged = false);
  long long picturesDrawn() const { return picturesDrawn_; }
  // Opens the sound device now (the browser lets a page make sound only after a tap).
  void startSound();
  // Plays what the frame asked for, once the sound device is open.
  void playSound();

 private:
  platform::Engine& engine_;
  SDL_Window* window_;
  SdlInputFeeder feeder_;
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<UiPainter> painter_;
  std::unique_ptr<SceneRenderer> scene_;
  std::uint64_t shownPicture_ = 0;
  bool mustRedraw_ = true;  // nothing shown yet, or the window lost what it showed
  long long picturesDrawn_ = 0;
};

}  // namespace front
