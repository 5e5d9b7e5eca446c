// The run's own advert switch against the data files: --ads off holds for the whole run,
// whatever pacing the designers gave the interstitials.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "ads/ad_pacing.h"
#include "app/options.h"
#include "app/run_content.h"
#include "content/game_content.h"
#include "platform/engine.h"

namespace {

struct AdsCase {
  std::vector<const char*> commandLine;
  bool interstitials;
};

TEST(RunContent, TheCommandLinesAdvertSwitchOutlastsTheDataFilesPacing) {
  std::ifstream shellFile(std::string(PP_ASSET_DIR) + "/shell/shell.json");
  const auto pacing = nlohmann::json::parse(shellFile).at("ads").at("pacing");
  const AdsCase cases[] = {
      {{"pocketpitch", "--headless"}, true},
      {{"pocketpitch", "--headless", "--ads", "on"}, true},
      {{"pocketpitch", "--headless", "--ads", "off"}, false},
  };
  for (const AdsCase& c : cases) {
    SCOPED_TRACE(c.commandLine.back());
    const app::ParsedCommandLine parsed = app::parseCommandLine(
        static_cast<int>(c.commandLine.size()), c.commandLine.data(), content::startPoints());
    ASSERT_FALSE(parsed.exitCode);
    platform::EngineConfig config;
    config.assetRoot = PP_ASSET_DIR;
    platform::Engine engine(config);
    ASSERT_TRUE(app::registerContentForRun(engine, parsed.options));
    const game::AdPacing& paced = game::adPacing(engine);
    EXPECT_EQ(paced.interstitials, c.interstitials);
    // The designers' values came in all the same.
    EXPECT_EQ(paced.firstMatchFree, pacing.at("firstMatchFree").get<bool>());
    EXPECT_FLOAT_EQ(paced.secondsOfPlayBetween, pacing.at("secondsOfPlayBetween").get<float>());
    EXPECT_EQ(paced.onPause, pacing.at("onPause").get<bool>());
  }
}

}  // namespace
