// pocketpitch: parses the command line, opens the settings store and runs the game
// headless or in a window.
#include <SDL.h>

#include <random>

#include "app/desktop_paths.h"
#include "app/options.h"
#include "app/runners.h"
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

int main(int argc, char** argv) {
  const app::ParsedCommandLine parsed = app::parseCommandLine(argc, argv);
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
  content::registerGameContent(engine);

  const int status =
      options.headless ? app::runHeadless(engine, options) : app::runWindow(engine, options);
  return status;
}
