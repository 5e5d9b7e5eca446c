// A user's throw-in in the real game, taken with the keys a person uses: an arrow held to
// aim and shoot pressed to throw.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ThrowInKeysTest : public ::testing::Test {
 protected:
  ThrowInKeysTest() { fs::create_directories(folder.path()); }

  testing_support::TempDir folder{"pp-throw-keys"};
};

// Shoot pressed while the arrow still aims takes the throw at once (it used to wait for as
// long as the arrow was held), and the press is spent on it: no shot comes of it later.
TEST_F(ThrowInKeysTest, ShootPressedWhileAnArrowAimsTakesTheThrowAndFiresNoShotLater) {
  const fs::path script = folder / "throw.txt";
  std::ofstream(script) << "# out over the touchline in the home half, nobody having touched it\n"
                           "frames 2\n"
                           "ball 31 0.5 -5 10 0 0\n"
                           "key down Right\n"
                           "wait 2.5\n"
                           "expect /referee/state == SAQUE_BANDA_APUNTANDO\n"
                           "key down LeftControl\n"
                           "frames 3\n"
                           "key up LeftControl\n"
                           "wait 4\n"
                           "key up Right\n"
                           "wait 2\n";
  const fs::path events = folder / "events.jsonl";
  const fs::path state = folder / "state.json";
  const auto result = e2e::runProcess({PP_GAME_EXECUTABLE, "--headless", "--start", "match",
                                       "--seed", "1", "--script", script.string(), "--events",
                                       events.string(), "--state-out", state.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;

  double out = -1.0;
  double aiming = -1.0;
  double thrown = -1.0;
  std::vector<std::string> homeShots;
  std::ifstream log(events);
  for (std::string line; std::getline(log, line);) {
    const json event = json::parse(line);
    const double time = event["time"];
    if (event["type"] == "call" && out < 0.0) out = time;
    if (event["type"] == "referee" && event["to"] == "SAQUE_BANDA_APUNTANDO") {
      aiming = time;
      EXPECT_EQ(event["restartsTeam"], "home");
    }
    if (event["type"] == "referee" && event["from"] == "SAQUE_BANDA_APUNTANDO" &&
        event["to"] == "SAQUE_BANDA_SACANDO")
      thrown = time;
    if (event["type"] == "shot" && event["team"] == "home") homeShots.push_back(line);
  }
  ASSERT_GE(out, 0.0) << "the ball never went out";
  ASSERT_GE(aiming, 0.0) << "no throw-in for the home side";
  ASSERT_GE(thrown, 0.0) << "the throw was never taken";
  EXPECT_LT(thrown - out, 6.0);
  EXPECT_LT(thrown - aiming, 1.0) << "taken by the wait, not by the press";
  EXPECT_TRUE(homeShots.empty()) << homeShots.front();

  std::ifstream report(state);
  const json end = json::parse(report);
  EXPECT_EQ(end["statistics"]["home"]["throwIns"], 1);
  EXPECT_EQ(end["statistics"]["home"]["shots"], 0);
}

}  // namespace
