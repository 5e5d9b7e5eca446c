// The desktop window: SDL2 with an OpenGL 3.3 core context, Dear ImGui for text and
// 2-D drawing, a frame loop that limits itself to 60 frames a second.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/full_screen.h"
#include "app/output_files.h"
#include "app/png_image.h"
#include "app/runners.h"
#include "app/session.h"
#include "app/signals.h"
#include "app/window_memory.h"
#include "front/gl.h"
#include "front/presenter.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/time.h"

namespace app {

namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr double kTargetFrameTime = 1.0 / 60.0;

struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  WindowPlacement placement;

  ~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

bool openWindow(Window& w, WindowSize size) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  w.window = SDL_CreateWindow("Pocket Pitch", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              size.width, size.height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w.window) return false;
  w.placement.windowed = size;
  w.context = SDL_GL_CreateContext(w.window);
  if (!w.context) return false;
  SDL_GL_MakeCurrent(w.window, w.context);
  SDL_GL_SetSwapInterval(1);
  return true;
}

// The GL driver and the window system allocate and free whole frames' worth of memory
// every frame (the X path copies each frame out). Left to its defaults, the C library
// hands such blocks back to the system and faults them in again the next frame; keeping
// them costs a few megabytes.
void keepFreedMemoryForReuse() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 32 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
#endif
}

// --window-size, else the size the window had when last closed, else the default.
WindowSize openingSize(const Options& options, const std::optional<std::filesystem::path>& file,
                       platform::Log& log) {
  if (options.windowSize) return *options.windowSize;
  const std::optional<WindowSize> kept = file ? readWindowSize(*file, log) : std::nullopt;
  return kept.value_or(WindowSize{kWindowWidth, kWindowHeight});
}

// Reads back what was just drawn, bottom row last, as a PNG file; false with why.
bool saveScreenshot(const std::string& file, int width, int height, std::string& error) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  const std::string png = encodePng(width, height, pixels.data());
  if (png.empty()) {
    error = "the image could not be encoded";
    return false;
  }
  return writeWholeFile(file, png, error);
}

// Saves what is in the back buffer now; a failure is the run's failure.
void takeScreenshot(platform::Engine& engine, Session& session, const std::string& file) {
  std::string error;
  if (!saveScreenshot(file, engine.screen().width, engine.screen().height, error))
    session.screenshotFailed("cannot write the screenshot " + file + ": " + error);
}

}  // namespace

int runWindow(platform::Engine& engine, const Options& options, Session& session,
              const std::optional<std::filesystem::path>& dataDir) {
  keepFreedMemoryForReuse();
  std::optional<std::filesystem::path> sizeFile;
  if (dataDir) sizeFile = *dataDir / kWindowSizeFileName;
  Window w;
  if (!openWindow(w, openingSize(options, sizeFile, engine.log()))) {
    std::fprintf(stderr, "pocketpitch: cannot open a window (%s); try --headless\n",
                 SDL_GetError());
    return 1;
  }
  auto presenter = std::make_unique<front::Presenter>(engine, w.window, w.context);
  presenter->startSound();
  engine.setDrawHook([&] {
    // A screenshot reads the back buffer, which holds nothing certain once swapped.
    const auto requested = session.takeScreenshotRequest();
    const bool drawn = presenter->draw(requested.has_value());
    if (requested) takeScreenshot(engine, session, *requested);
    if (drawn) SDL_GL_SwapWindow(w.window);
    presenter->playSound();
  });
  startRun(engine, options);

  const long long limit = frameLimit(options);
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  auto seconds = [&](Uint64 ticks) { return static_cast<double>(ticks) / ticksPerSecond; };
  Uint64 last = SDL_GetPerformanceCounter();
  double nextFrameAt = seconds(last);
  for (long long frame = 0; limit < 0 || frame < limit; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) engine.scenes().requestQuit();
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
        toggleFullScreen(w.window, w.placement, engine.log());
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        keepWindowedSize(w.window, w.placement);
      presenter->handle(event);
    }
    presenter->finishInput();
    // SDL turns a stop signal into a quit once it is up; one before that is ours.
    if (engine.scenes().quitRequested() || stopRequested()) break;

    session.beforeFrame(engine);
    if (session.finished()) break;

    const Uint64 now = SDL_GetPerformanceCounter();
    engine.runFrame(
        session.frameTime(options.frameTime ? *options.frameTime : seconds(now - last)));
    last = now;
    session.afterFrame(engine);
    if (session.finished()) break;

    if (options.frameTime) continue;  // a fixed step draws as fast as it can
    // Swap intervals do not throttle everywhere (Xvfb): keep to the target rate ourselves.
    // Frames are due at fixed times, so a sleep cut short by whole milliseconds is made
    // up the next frame; a frame that ran late does not make the next ones hurry.
    nextFrameAt += kTargetFrameTime;
    const double done = seconds(SDL_GetPerformanceCounter());
    if (done < nextFrameAt) {
      SDL_Delay(static_cast<Uint32>((nextFrameAt - done) * 1000.0));
    } else if (done > nextFrameAt + kTargetFrameTime) {
      nextFrameAt = done;
    }
  }
  if (!options.screenshot.empty()) {
    // The last frame as the player saw it, drawn again to read it back.
    presenter->draw(true);
    takeScreenshot(engine, session, options.screenshot);
  }

  if (sizeFile) writeWindowSize(*sizeFile, w.placement.windowed, engine.log());
  engine.log().info("The window drew " + std::to_string(presenter->picturesDrawn()) +
                    " pictures in " + std::to_string(engine.time().frameCount()) +
                    " frames (a frame that would show the same picture draws none)");

  engine.setDrawHook({});
  presenter.reset();
  return 0;
}

}  // namespace app
