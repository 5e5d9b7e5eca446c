// Buys the three teams over and over through the real team-selection screen, on a real
// store file, so that a test can kill it in the middle of a purchase.
//   purchase_loop DATA_DIR [ROUNDS]   (no ROUNDS: until killed)
// The file DATA_DIR/buying appears when the first round starts. Each round first gives back the
// balance of 6000 points and locks the teams again, in one write; the team buttons then spend 1000
// + 2000 + 3000 of it. So at every moment the stored balance plus the prices of the unlocked teams
// is 6000 (or 0 before the first round): anything else is half a purchase.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "content/game_content.h"
#include "platform/ads/advert_display.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/ui/screen_ui.h"
#include "shell/app_constants.h"

namespace {

constexpr double kFrameTime = 1.0 / 60.0;

bool tap(platform::Engine& engine, const char* label) {
  if (!engine.screenUi().tapButton(label)) {
    std::fprintf(stderr, "purchase_loop: no button \"%s\"\n", label);
    return false;
  }
  engine.runFrame(kFrameTime);
  return true;
}

void waitForAdverts(platform::Engine& engine) {
  for (int frame = 0; frame < 600 && engine.adverts().showing(); ++frame)
    engine.runFrame(kFrameTime);
}

bool buyEveryTeam(platform::Engine& engine) {
  using K = game::AppConstants;
  if (!engine.store().commit({{K::TOTAL_SCORE, 6000},
                              {K::IS_LOCKED_CAR2, 0},
                              {K::IS_LOCKED_CAR3, 0},
                              {K::IS_LOCKED_CAR4, 0}}))
    return false;
  for (int team = 1; team <= 3; ++team) {
    if (!tap(engine, ">") || !tap(engine, "Buy") || !tap(engine, "OK")) return false;
  }
  return tap(engine, "<") && tap(engine, "<") && tap(engine, "<");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: purchase_loop DATA_DIR [ROUNDS]\n");
    return 2;
  }
  const std::string file = std::string(argv[1]) + "/settings.sqlite";
  const long rounds = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
  platform::StderrSink sink(platform::LogLevel::Warning);
  platform::EngineConfig config;
  config.logSinks.push_back(&sink);
  config.assetRoot = PP_ASSET_DIR;
  config.openStore = [&](platform::Log& log) { return platform::openSettingsFile(file, log); };
  platform::Engine engine(config);
  if (!content::registerGameContent(engine) || !content::startAt(engine, "menu")) return 1;
  engine.runFrame(kFrameTime);
  engine.runFrame(kFrameTime);
  if (!tap(engine, "Play")) return 1;
  waitForAdverts(engine);
  std::ofstream(std::string(argv[1]) + "/buying");  // tells the test that the buying starts
  for (long round = 0; rounds <= 0 || round < rounds; ++round) {
    if (!buyEveryTeam(engine)) return 1;
  }
  return 0;
}
