// pocketpitch in a browser: the page's canvas as the window, the browser's frame callback
// as the loop, and the settings store kept in the browser's IndexedDB (a file in a folder
// that the page copies there after every change).
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "automation/reports.h"
#include "content/game_content.h"
#include "front/presenter.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "platform/settings_store.h"
#include "platform/version.h"
#include "web/persisting_store.h"

// What the page (app.js) does for the game.
EM_JS(void, pageNote, (const char* text), { Module.ppNote(UTF8ToString(text)); });
EM_JS(void, pagePersist, (), { Module.ppPersist(); });
EM_JS(int, pageOpen, (const char* url),
      { return window.open(UTF8ToString(url), "_blank", "noopener") ? 1 : 0; });
EM_JS(int, pageWidth, (), { return Math.max(1, Math.round(window.innerWidth)); });
EM_JS(int, pageHeight, (), { return Math.max(1, Math.round(window.innerHeight)); });

namespace {

constexpr const char* kStoreFile = "/store/settings.db";

struct Page {
  platform::StderrSink console;  // the browser's console
  std::unique_ptr<platform::Engine> engine;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<front::Presenter> presenter;
  double lastFrame = 0.0;
  bool soundStarted = false;
  std::string report;  // the last state report asked for, alive while the page reads it
};

Page* page = nullptr;

bool isTap(const SDL_Event& event) {
  return event.type == SDL_FINGERDOWN || event.type == SDL_MOUSEBUTTONDOWN ||
         event.type == SDL_KEYDOWN || event.type == SDL_CONTROLLERBUTTONDOWN;
}

// The canvas fills the page: a turned phone or a resized browser window resizes it.
void followPageSize() {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(page->window, &width, &height);
  const int wanted[] = {pageWidth(), pageHeight()};
  if (width != wanted[0] || height != wanted[1]) {
    SDL_SetWindowSize(page->window, wanted[0], wanted[1]);
    page->presenter->updateScreenSize();
  }
}

void frame() {
  followPageSize();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Browsers let a page make sound only once the player has touched it.
    if (!page->soundStarted && isTap(event)) {
      page->presenter->startSound();
      page->soundStarted = true;
    }
    page->presenter->handle(event);
  }
  page->presenter->finishInput();
  const double now = emscripten_get_now() / 1000.0;
  page->engine->runFrame(now - page->lastFrame);
  page->lastFrame = now;
}

std::unique_ptr<platform::Engine> makeEngine(bool keepsProgress) {
  platform::EngineConfig config;
  config.seed = std::random_device{}();
  config.logSinks = {&page->console};
  if (keepsProgress) {
    config.openStore = [](platform::Log& log) -> std::unique_ptr<platform::SettingsStore> {
      return std::make_unique<web::PersistingStore>(platform::openSettingsFile(kStoreFile, log),
                                                    [] { pagePersist(); });
    };
  }
  config.assetRoot = "/assets";
  auto engine = std::make_unique<platform::Engine>(config);
  engine->log().info("Pocket Pitch " + std::string(platform::kVersion) + ", seed " +
                     std::to_string(engine->random().seed()));

  engine->scenes().setUrlOpener([](const std::string& url) { return pageOpen(url.c_str()) != 0; });
  // The site serves the game's own pages beside itself, as its data holds them.
  engine->scenes().setPageLocator([](std::string_view page) -> std::optional<std::string> {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(std::filesystem::path("/assets") / page, missing))
      return std::nullopt;
    return std::string(page);
  });
  engine->scenes().setCanQuit(false);
  engine->setWatched(true);

  return engine;
}

bool openCanvas() {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  page->window =
      SDL_CreateWindow("Pocket Pitch", 0, 0, pageWidth(), pageHeight(),
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!page->window) return false;
  page->context = SDL_GL_CreateContext(page->window);
  return page->context != nullptr;
}

}  // namespace

extern "C" {

// Called by the page once the browser's storage has been read into /store, or refused.
EMSCRIPTEN_KEEPALIVE void pp_start(int keepsProgress) {
  page = new Page;  // lives as long as the page
  page->engine = makeEngine(keepsProgress != 0);
  if (!content::registerGameContent(*page->engine)) {
    pageNote("The game's data files are broken; see the browser's console.");
    return;
  }
  if (!openCanvas()) {
    pageNote(
        (std::string("This browser cannot show the game (WebGL 2): ") + SDL_GetError()).c_str());
    return;
  }
  page->presenter = std::make_unique<front::Presenter>(*page->engine, page->window, page->context);
  page->engine->setDrawHook([] {
    page->presenter->draw();
    page->presenter->playSound();
  });
  if (!keepsProgress)
    pageNote("This browser keeps no storage for the game: progress lasts until the page closes.");
  page->engine->start();
  page->lastFrame = emscripten_get_now() / 1000.0;
  emscripten_set_main_loop(frame, 0, false);
}

// The same report as --state-out, for tests and tools that drive the page.
EMSCRIPTEN_KEEPALIVE const char* pp_state_report() {
  if (!page || !page->engine) return "{}";
  page->report = automation::stateReport(*page->engine);
  return page->report.c_str();
}

}  // extern "C"

int main() {
  // The store's folder is filled from IndexedDB before the game starts.
  EM_ASM({
    try {
      FS.mkdir("/store");
      FS.mount(IDBFS, {}, "/store");
    } catch (error) {
      Module.ccall("pp_start", null, ["number"], [0]);
      return;
    }
    FS.syncfs(
        true, function(error) { Module.ccall("pp_start", null, ["number"], [error ? 0 : 1]); });
  });
  return 0;
}
