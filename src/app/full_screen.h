// F11's full screen and the way back. Where no window manager acts on SDL's full-screen
// request the window would keep its size while the game laid itself out for the display's;
// so the window is sized to the display first, and on the way back given its own size and
// place again.
#pragma once

#include <SDL.h>

#include "app/options.h"

namespace platform {
class Log;
}

namespace app {

struct WindowPlacement {
  WindowSize windowed;  // its size out of full screen, what the next run opens at
  SDL_Point windowedAt{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                       static_cast<int>(SDL_WINDOWPOS_CENTERED)};
  bool fullScreen = false;
};

// Notes the window's size while it is out of full screen (after the player resized it).
void keepWindowedSize(SDL_Window* window, WindowPlacement& placement);
void toggleFullScreen(SDL_Window* window, WindowPlacement& placement, platform::Log& log);

}  // namespace app
