// Headless matches of the real executable: a minute of play, the state report, replays
// with one seed, and broken data files.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "e2e/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test gets its own temporary folder, which holds the game's data directory and the state
// reports. The constructor creates it before a test writes there.
class MatchRunTest : public ::testing::Test {
 protected:
  MatchRunTest() { fs::create_directories(dir); }

  e2e::ProcessResult run(std::vector<std::string> args,
                         std::map<std::string, std::string> environment = {}) {
    // The program's path must come first, because runProcess starts argv[0]. The data directory
    // goes last and is the same for each run in a test, so later runs see what earlier ones
    // stored.
    args.insert(args.begin(), PP_GAME_EXECUTABLE);
    args.insert(args.end(), {"--data-dir", (dir / "data").string()});
    return e2e::runProcess(args, environment);
  }
  json report(const std::string& name) {
    std::ifstream in(dir / name);
    return json::parse(in);
  }
  // Takes exactly three finite numbers. JSON has no NaN or infinity and nlohmann writes them as
  // null, so the is_number check must come before get, which throws on null.
  static bool finite(const json& vector) {
    if (!vector.is_array() || vector.size() != 3) return false;
    for (const json& v : vector) {
      if (!v.is_number() || !std::isfinite(v.get<double>())) return false;
    }
    return true;
  }

  // Must stay above dir, which is initialised from it: members are initialised in the order of
  // their declaration.
  testing_support::TempDir folder{"pp-match"};
  const fs::path& dir = folder.path();
};

TEST_F(MatchRunTest, AMinuteOfPlayKeepsEveryoneFiniteAndBothTeamsMoving) {
  // One seed: the one-second run is the start of the minute-long one.
  for (auto [seconds, name] : {std::pair{"1", "early.json"}, {"60", "late.json"}}) {
    const auto result = run({"--headless", "--start", "match", "--seconds", seconds, "--seed", "5",
                             "--state-out", (dir / name).string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
  }
  const json early = report("early.json");
  const json late = report("late.json");
  // A minute at 60 frames a second: 60 × 60 = 3600.
  EXPECT_EQ(late["frames"], 3600);
  EXPECT_TRUE(finite(late["ball"]["position"]));
  EXPECT_TRUE(finite(late["ball"]["velocity"]));

  std::map<std::string, int> movedPerTeam;
  std::map<std::string, std::set<std::string>> statesPerTeam;
  // The loop indexes both arrays with the same i, so a difference in size has to end the test
  // here.
  ASSERT_EQ(early["footballers"].size(), late["footballers"].size());
  for (std::size_t i = 0; i < late["footballers"].size(); ++i) {
    const json& before = early["footballers"][i];
    const json& after = late["footballers"][i];
    ASSERT_TRUE(finite(after["position"])) << after["name"];
    // Sums the squared differences of the three axes and takes the root below, which gives the
    // straight-line distance between second 1 and second 60. Differences of 3, 0 and 4 give 5 and
    // count as moved; a footballer who ran about but ended within 1.0 of the early position does
    // not.
    double travelled = 0.0;
    for (int axis = 0; axis < 3; ++axis)
      travelled += std::pow(
          after["position"][axis].get<double>() - before["position"][axis].get<double>(), 2);
    const std::string tag = after["tag"];
    movedPerTeam[tag] += std::sqrt(travelled) > 1.0 ? 1 : 0;
    // States are sampled only at the two report moments, so one seen in between goes unnoticed.
    statesPerTeam[tag].insert(before["state"].get<std::string>());
    statesPerTeam[tag].insert(after["state"].get<std::string>());
  }
  // A tag missing from the reports reads as 0 here and as an empty set below, so it fails the
  // check instead of throwing.
  EXPECT_GE(movedPerTeam["PlayerTeam1"], 5);
  EXPECT_GE(movedPerTeam["OponentTeam"], 5);
  EXPECT_TRUE(statesPerTeam["PlayerTeam1"].contains("MOVE_AUTOMATIC"));
  EXPECT_TRUE(statesPerTeam["OponentTeam"].contains("MOVE_AUTOMATIC"));
}

TEST_F(MatchRunTest, TheSameSeedReplaysTheSameMatch) {
  for (const char* name : {"first.json", "second.json"}) {
    ASSERT_EQ(run({"--headless", "--start", "match", "--seconds", "20", "--seed", "99",
                   "--state-out", (dir / name).string()})
                  .exitCode,
              0);
  }
  // Compares parsed values, so spacing and the order of keys play no part.
  EXPECT_EQ(report("first.json"), report("second.json"));
}

TEST_F(MatchRunTest, AnUnknownStartPointIsABadValue) {
  const auto result = run({"--headless", "--start", "moon"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(e2e::linesOf(result.err).size(), 1u);
  EXPECT_NE(result.err.find("--start"), std::string::npos);
}

TEST_F(MatchRunTest, ABrokenDataFileIsNamedAndTheGameStopsCleanly) {
  // The test breaks a copy, so the assets that other tests use stay as they are.
  const fs::path assets = dir / "assets";
  fs::copy(PP_ASSET_DIR, assets, fs::copy_options::recursive);
  // Valid JSON with a string where a number belongs. The unnamed stream closes at the end of the
  // statement, so the text is on disk before the game starts.
  std::ofstream(assets / "match" / "match.json", std::ios::trunc)
      << R"({"pitch": {"length": "long"}})";
  const auto result =
      run({"--headless", "--frames", "5"}, {{"POCKETPITCH_ASSETS", assets.string()}});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("match/match.json: pitch.length should be a number"), std::string::npos)
      << result.err;

  // Replaces the same file with text that does not parse at all, which has a message of its own.
  std::ofstream(assets / "match" / "match.json", std::ios::trunc) << "{ not json";
  const auto garbled =
      run({"--headless", "--frames", "5"}, {{"POCKETPITCH_ASSETS", assets.string()}});
  EXPECT_EQ(garbled.exitCode, 1);
  EXPECT_NE(garbled.err.find("match/match.json is not valid JSON"), std::string::npos)
      << garbled.err;
}

TEST_F(MatchRunTest, AStateReportThatCannotBeWrittenIsAFailureSaidInOneLine) {
  const auto result = run({"--headless", "--start", "match", "--frames", "3", "--state-out",
                           (dir / "no such folder" / "state.json").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("cannot write the state report"), std::string::npos);
}

}  // namespace
