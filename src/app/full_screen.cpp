/*
 * Switches the SDL window between its own size and the whole display, keeping in WindowPlacement
 * what is needed to return. Size and position are noted before anything changes, and the way back
 * applies them after full screen has ended.
 */
#include "app/full_screen.h"

#include <string>

#include "platform/log.h"

namespace app {

void keepWindowedSize(SDL_Window* window, WindowPlacement& placement) {
  if (!placement.fullScreen)
    SDL_GetWindowSize(window, &placement.windowed.width, &placement.windowed.height);
}

void toggleFullScreen(SDL_Window* window, WindowPlacement& placement, platform::Log& log) {
  if (!placement.fullScreen) {
    keepWindowedSize(window, placement);
    SDL_GetWindowPosition(window, &placement.windowedAt.x, &placement.windowedAt.y);
    // Set before the window is resized, so that from here on keepWindowedSize leaves the noted
    // size alone instead of storing the display's.
    placement.fullScreen = true;
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
      SDL_SetWindowPosition(window, display.x, display.y);
      SDL_SetWindowSize(window, display.w, display.h);
    }
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP))
      log.warning(std::string("Cannot switch full screen: ") + SDL_GetError());
    return;
  }
  if (SDL_SetWindowFullscreen(window, 0))
    log.warning(std::string("Cannot leave full screen: ") + SDL_GetError());
  SDL_SetWindowSize(window, placement.windowed.width, placement.windowed.height);
  SDL_SetWindowPosition(window, placement.windowedAt.x, placement.windowedAt.y);
  placement.fullScreen = false;
}

}  // namespace app
