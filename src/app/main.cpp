// pocketpitch: parses the command line, opens the settings store and runs the game
// headless or in a window.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "app/desktop_paths.h"
#include "app/options.h"
#include "app/output_files.h"
#include "app/run_content.h"
#include "app/runners.h"
#include "app/session.h"
#include "app/signals.h"
#include "automation/reports.h"
#include "content/game_content.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/settings_store.h"
#include "platform/version.h"

namespace {

std::uint32_t freshSeed() {
  std::random_device device;
  return device();
}

bool openUrlInBrowser(const std::string& url) {
  // SDL hands the address to the desktop's opener directly, never through a shell.
  return SDL_OpenURL(url.c_str()) == 0;
}

// What a script's set-up says and the command line does not.
void takeUnsaid(app::Options& options, const automation::RunSetup& setup) {
  // The command line wins: a field is taken from the script only while it is still unset or empty.
  // Adverts differ, as either side can turn them off.
  if (!options.seed) options.seed = setup.seed;
  if (options.start.empty()) options.start = setup.start;
  if (!options.level) options.level = setup.level;
  if (!options.team) options.team = setup.team;
  if (!options.windowSize && setup.window)
    options.windowSize = app::WindowSize{setup.window->first, setup.window->second};
  options.adsOff = options.adsOff || setup.adsOff;
}

platform::LogLevel terminalLevel(const app::Options& options) {
  // The order settles nothing in practice, since the parser refuses --verbose together with
  // --quiet.
  if (options.verbose) return platform::LogLevel::Debug;
  return options.quiet ? platform::LogLevel::Error : platform::LogLevel::Warning;
}

// Hands the status back so that a caller can print its reason and return in one statement.
int say(const std::string& line, int status) {
  std::fprintf(stderr, "pocketpitch: %s\n", platform::messageLine(line).c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const app::ParsedCommandLine parsed = app::parseCommandLine(argc, argv, content::startPoints());
  // Covers help and version as well as errors, so a set status of 0 also ends the program here.
  if (parsed.exitCode) return *parsed.exitCode;
  app::Options options = parsed.options;
  // An agent run returns from inside this block, before the stop signals, session and settings
  // store are set up; its engines are made per reset in runAgent.
  if (options.agent) {
    const auto assets = app::assetDirectory(argc > 0 ? argv[0] : nullptr);
    if (std::error_code error; !std::filesystem::is_directory(assets, error))
      return say("the game's data folder " + platform::oneLine(assets.string()) + " is missing", 1);
    return app::runAgent(assets);
  }
  // From the start: a stop while the game is still loading ends it as cleanly as later.
  app::endRunOnStopSignals();

  app::Session session(options);
  std::string problem;
  // Runs before the engine is built, so a failure here costs no loading. The setup read from the
  // script is also needed below to complete the options.
  if (!session.prepare(!options.headless, problem))
    return say(problem, session.prepareFailureStatus());
  const automation::RunSetup* replay = session.scriptSetup();
  if (replay) takeUnsaid(options, *replay);
  // A recording brings its own settings; replaying it leaves the player's store alone.
  const bool ownStore = replay && !replay->store.empty();

  // The engine's configuration holds plain pointers to these sinks. They are declared before the
  // engine, so they are destroyed after it and can take its last log lines.
  platform::StderrSink stderrSink(terminalLevel(options));
  app::LogFileSink fileSink(session.logFile());
  const auto dataDir =
      ownStore ? std::nullopt : app::dataDirectory(options.dataDir, options.headless);

  platform::EngineConfig config;
  config.seed = options.seed.value_or(freshSeed());
  config.logSinks = {&stderrSink};
  if (session.logFile().isOpen()) config.logSinks.push_back(&fileSink);
  // With no folder, openStore stays unset and no settings file is opened. That covers headless
  // runs given no folder and replays that carry their own settings.
  if (dataDir) {
    const auto storeFile = *dataDir / app::kSettingsFileName;
    config.openStore = [storeFile](platform::Log& log) {
      return platform::openSettingsFile(storeFile, log);
    };
  }
  config.assetRoot = app::assetDirectory(argc > 0 ? argv[0] : nullptr);
  if (std::error_code error; !std::filesystem::is_directory(config.assetRoot, error)) {
    // The session has been prepared by now, so the early exits from here on finish it before they
    // return.
    session.finish();
    return say("the game's data folder " + platform::oneLine(config.assetRoot.string()) +
                   " is missing (POCKETPITCH_ASSETS names another); stopping",
               1);
  }

  platform::Engine engine(config);
  // The level is lowered for one message, so the version and seed show even when only warnings
  // would, then put back. The seed lets a run be repeated with --seed. With --quiet the line stays
  // off the terminal.
  if (!options.quiet) stderrSink.setMinimum(platform::LogLevel::Info);  // the first line
  engine.log().info("Pocket Pitch " + std::string(platform::kVersion) + ", seed " +
                    std::to_string(engine.random().seed()));
  stderrSink.setMinimum(terminalLevel(options));

  if (!dataDir)
    engine.log().info("Headless run with no --data-dir: progress is kept in memory only");
  // A headless run opens nothing: a script's "More Games" is only logged.
  if (!options.headless) engine.scenes().setUrlOpener(openUrlInBrowser);
  engine.scenes().setPageLocator([root = engine.resources().assetRoot()](std::string_view page) {
    return app::ownPageAddress(root, page);
  });

  if (!app::registerContentForRun(engine, options)) {
    session.finish();
    return say("the game's data files are broken (see above); stopping", 1);
  }
  engine.setWatched(!options.headless || options.replays);

  // Recorded settings go in once the content is registered but before the session attaches and the
  // run begins, so the first scene already starts from them.
  if (ownStore) {
    std::vector<platform::Setting> entries;
    for (const auto& [key, value] : replay->store)
      entries.push_back({key, value});
    engine.store().setInts(entries);
  }
  session.attach(engine);

  int status = options.headless ? app::runHeadless(engine, options, session)
                                : app::runWindow(engine, options, session, dataDir);
  std::string error;
  // Written while the engine is still alive, since the report is read from it. A failed write is
  // reported but doesn't skip session.finish below.
  if (!options.stateOut.empty() &&
      !app::writeWholeFile(options.stateOut, automation::stateReport(engine), error)) {
    say("cannot write the state report to " + options.stateOut + ": " + error, 1);
    // An earlier failure keeps its own status; only a run that had gone well turns into 1.
    status = status ? status : 1;
  }
  const int sessionStatus = session.finish();
  // The run's status comes first, and the session's counts only when that is 0. With 0 from the
  // run and 3 from the session, the program exits with 3.
  return status ? status : sessionStatus;
}
