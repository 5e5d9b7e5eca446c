// --agent: the step interface on standard input and output, one line each way, with a
// fresh headless engine for every reset. Logs go to standard error, warnings and worse.
#include <cstdio>
#include <iostream>
#include <string>

#include "app/runners.h"
#include "automation/agent.h"
#include "content/game_content.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace app {

int runAgent(const std::filesystem::path& assetRoot) {
  platform::StderrSink warnings(platform::LogLevel::Warning);
  automation::Agent agent([&](std::uint32_t seed) {
    platform::EngineConfig config;
    config.seed = seed;
    config.logSinks = {&warnings};
    config.assetRoot = assetRoot;
    auto engine = std::make_unique<platform::Engine>(config);
    if (!content::registerGameContent(*engine)) engine.reset();
    return engine;
  });
  std::ios::sync_with_stdio(false);
  bool closed = false;
  for (std::string line; !closed && std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << agent.handle(line, closed) << '\n' << std::flush;
  }
  return 0;
}

}  // namespace app
