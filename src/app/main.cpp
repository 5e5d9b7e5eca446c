// pocketpitch: parses the command line, opens the settings store and runs the game
// headless or in a window.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "ads/ad_pacing.h"
#include "app/desktop_paths.h"
#include "app/options.h"
#include "app/output_files.h"
#include "automation/reports.h"
#include "app/runners.h"
#include "app/session.h"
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

int say(const std::string& line, int status) {
  std::fprintf(stderr, "pocketpitch: %s\n", platform::oneLine(line).c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const app::ParsedCommandLine parsed = app::parseCommandLine(argc, argv, content::startPoints());
  if (parsed.exitCode) return *parsed.exitCode;
  const app::Options& options = parsed.options;

  app::Session session(options);
  std::string problem;
  if (!session.prepare(!options.headless, problem)) return say(problem, 2);

  platform::StderrSink stderrSink;
  app::LogFileSink fileSink(session.logFile());
  const auto dataDir = app::dataDirectory(options.dataDir, options.headless);

  platform::EngineConfig config;
  config.seed = options.seed.value_or(freshSeed());
  config.logSinks = {&stderrSink};
  if (session.logFile().isOpen()) config.logSinks.push_back(&fileSink);
  if (dataDir) {
    const auto storeFile = *dataDir / app::kSettingsFileName;
    config.openStore = [storeFile](platform::Log& log) {
      return platform::openSettingsFile(storeFile, log);
    };
  }
  config.assetRoot = app::assetDirectory(argc > 0 ? argv[0] : nullptr);
  if (std::error_code error; !std::filesystem::is_directory(config.assetRoot, error)) {
    session.finish();
    return say("the game's data folder " + platform::oneLine(config.assetRoot.string()) +
                   " is missing (POCKETPITCH_ASSETS names another); stopping",
               1);
  }

  platform::Engine engine(std::move(config));
  engine.log().info("Seed " + std::to_string(engine.random().seed()));
  if (!dataDir)
    engine.log().info("Headless run with no --data-dir: progress is kept in memory only");
  engine.scenes().setUrlOpener(openUrlInBrowser);
  if (!content::registerGameContent(engine)) {
    session.finish();
    return say("the game's data files are broken (see above); stopping", 1);
  }
  if (options.adsOff) game::adPacing(engine).interstitials = false;
  session.attach(engine);

  int status = options.headless ? app::runHeadless(engine, options, session)
                                : app::runWindow(engine, options, session, dataDir);
  std::string error;
  if (!options.stateOut.empty() &&
      !app::writeWholeFile(options.stateOut, automation::stateReport(engine), error)) {
    say("cannot write the state report to " + options.stateOut + ": " + error, 1);
    status = status ? status : 1;
  }
  const int sessionStatus = session.finish();
  return status ? status : sessionStatus;
}
