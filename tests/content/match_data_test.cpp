// The match's data file as it is read: values that would break the match are named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/content_config.h"
#include "content/game_data.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class MatchDataTest : public testing_support::EngineFixture {
 protected:
  MatchDataTest() {
    fs::create_directories(folder.path());
    fs::copy(PP_ASSET_DIR, assets, fs::copy_options::recursive);
    engine().resources().setAssetRoot(assets);
  }
  // Loads the game's data with one text of match.json replaced.
  bool loadWith(const std::string& from, const std::string& to) {
    const fs::path file = assets / "match" / "match.json";
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string json = text.str();
    const auto at = json.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) json.replace(at, from.size(), to);
    std::ofstream(file, std::ios::trunc) << json;
    return content::loadGameData(engine().resources(), engine().log()).has_value();
  }

  testing_support::TempDir folder{"pp-match-data"};
  const fs::path assets = folder.path() / "assets";
};

TEST_F(MatchDataTest, AJoystickDeadZoneOutsideZeroToBelowOneIsNamed) {
  struct Case {
    const char* zone;
    const char* error;
  };
  for (const Case& c : {Case{"[1, 0.1]", "joystick.deadZone[0] should be from 0 to 0.95"},
                        Case{"[0.1, -0.2]", "joystick.deadZone[1] should be from 0 to 0.95"},
                        Case{"[0.1, 1.5]", "joystick.deadZone[1] should be from 0 to 0.95"}}) {
    const char* zone = c.zone;
    log.clear();
    EXPECT_FALSE(loadWith("\"deadZone\": [0.1, 0.1]", std::string("\"deadZone\": ") + zone))
        << zone;
    EXPECT_TRUE(log.contains(platform::LogLevel::Error,
                             std::string("Data file match/match.json: ") + c.error))
        << zone;
    loadWith(std::string("\"deadZone\": ") + zone, "\"deadZone\": [0.1, 0.1]");
  }
  log.clear();
  EXPECT_TRUE(loadWith("\"deadZone\": [0.1, 0.1]", "\"deadZone\": [0, 0.95]"));
  EXPECT_FALSE(log.contains(platform::LogLevel::Error, "deadZone"));
}

}  // namespace
