// pocketpitch: parses the command line, opens the settings store and runs the game
// headless or in a window.
#include <SDL.h>

#include <cstdio>
#include <random>

#include "app/desktop_paths.h"
#include "app/options.h"
#include "app/runners.h"
#include "app/state_report.h"
#include "content/game_content.h"
#include "platform/engine.h"

namespace {

std::uint32_t freshSeed() {
  std::random_device device;
  return device();
}

bool openUrlInBrowser(const std::string& url) {
  // SDL hands the address to the desktop's opener directly, never through a shell.
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace

namespace app {

void startRun(platform::Engine& engine, const Options& options) {
  if (options.start.empty() || !content::startAt(engine, options.start)) engine.start();
}

}  // namespace app

int main(int argc, char** argv) {
  const app::ParsedCommandLine parsed = app::parseCommandLine(argc, argv, content::startPoints());
  if (parsed.exitCode) return *parsed.exitCode;
  const app::Options& options = parsed.options;

  platform::StderrSink stderrSink;
  const auto storeFile = app::dataDirectory(options.dataDir) / app::kSettingsFileName;

  platform::EngineConfig config;
  config.seed = options.seed.value_or(freshSeed());
  config.logSink = &stderrSink;
  config.openStore = [&](platform::Log& log) { return platform::openSettingsFile(storeFile, log); };
  config.assetRoot = app::assetDirectory(argc > 0 ? argv[0] : nullptr);

  platform::Engine engine(std::move(config));
  engine.log().info("Seed " + std::to_string(engine.random().seed()));
  engine.scenes().setUrlOpener(openUrlInBrowser);
  if (!content::registerGameContent(engine)) {
    std::fprintf(stderr, "pocketpitch: the game's data files are broken (see above); stopping\n");
    return 1;
  }

  int status =
      options.headless ? app::runHeadless(engine, options) : app::runWindow(engine, options);
  if (!options.stateOut.empty()) {
    std::string error;
    if (!app::writeStateReport(engine, options.stateOut, error)) {
      std::fprintf(stderr, "pocketpitch: cannot write the state report to %s: %s\n",
                   options.stateOut.c_str(), error.c_str());
      status = 1;
    }
  }
  return status;
}
