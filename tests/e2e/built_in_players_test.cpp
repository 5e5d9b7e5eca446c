// The built-in players through the real executable: --autoplay's names, a newcomer's
// whole match with either hands, its replay from one seed, and his throw-ins.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "e2e/run_process.h"
#include "e2e/short_level.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class BuiltInPlayersTest : public ::testing::Test {
 protected:
  BuiltInPlayersTest() { fs::create_directories(dir); }

  e2e::ProcessResult run(std::vector<std::string> args,
                         const std::map<std::string, std::string>& environment = {}) {
    args.insert(args.begin(), PP_GAME_EXECUTABLE);
    return e2e::runProcess(args, environment);
  }
  // Level 1 of a minute: a whole match, soon over.
  std::map<std::string, std::string> shortMatches() {
    return {{"POCKETPITCH_ASSETS", e2e::assetsWithAShortLevelOne(dir / "assets", 60).string()}};
  }
  std::string path(const std::string& name) { return (dir / name).string(); }
  std::string read(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // A whole match at level 1 to its end screen, its state report in `report`.
  e2e::ProcessResult match(const std::string& player, const std::string& seed,
                           const std::string& report) {
    return run({"--headless", "--start", "match", "--autoplay", player, "--until", "end",
                "--seconds", "900", "--ads", "off", "--seed", seed, "--state-out", path(report)},
               shortMatches());
  }

  testing_support::TempDir folder{"pp-players"};
  const fs::path& dir = folder.path();
};

TEST_F(BuiltInPlayersTest, AnUnknownPlayerStopsWithStatusTwoAndOneLineNamingIt) {
  struct Case {
    std::vector<std::string> args;
    std::string named;
  };
  for (const Case& c :
       {Case{{"--autoplay", "bogus"}, "bogus"}, Case{{"--autoplay=novice"}, "novice"},
        Case{{"--autoplay-continue"}, "--autoplay-continue"}}) {
    const auto result = run(c.args);
    EXPECT_EQ(result.exitCode, 2) << c.named;
    const auto lines = e2e::linesOf(result.err);
    ASSERT_EQ(lines.size(), 1u) << result.err;
    EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
  }
}

TEST_F(BuiltInPlayersTest, PlainAutoplayIsTheExpert) {
  for (const char* player : {"", "expert"}) {
    std::vector<std::string> args{
        "--headless", "--start",     "match",
        "--seconds",  "20",          "--seed",
        "3",          "--state-out", path(std::string("expert") + player)};
    args.push_back("--autoplay");
    if (*player) args.push_back(player);
    ASSERT_EQ(run(args).exitCode, 0);
  }
  EXPECT_EQ(read("expert"), read("expertexpert"));
}

TEST_F(BuiltInPlayersTest, ANewcomerPlaysAWholeMatchToItsEndAndOneSeedReplaysIt) {
  for (const char* player : {"newcomer-keys", "newcomer-touch", "newcomer"}) {
    const std::string name = player;
    ASSERT_EQ(match(player, "4", name + "-1.json").exitCode, 0) << player;
    ASSERT_EQ(match(player, "4", name + "-2.json").exitCode, 0) << player;
    const std::string first = read(name + "-1.json");
    EXPECT_EQ(first, read(name + "-2.json")) << player << ": the same seed, the same match";
    const json state = json::parse(first);
    EXPECT_TRUE(state["screen"] == "GAME_OVER" || state["screen"] == "LEVEL_COMPLETE")
        << player << " ended on " << state["screen"];
    // He played: the ball was his to pass or shoot, or at least to tackle for.
    const json& home = state["statistics"]["home"];
    EXPECT_GT(home["passes"].get<int>() + home["shots"].get<int>() + home["tacklesWon"].get<int>() +
                  home["tacklesLost"].get<int>(),
              0)
        << player;
  }
}

TEST_F(BuiltInPlayersTest, ANewcomerPlaysOnAfterTheEndWhenToldTo) {
  ASSERT_EQ(run({"--headless", "--start", "match", "--autoplay", "newcomer", "--autoplay-continue",
                 "--ads", "off", "--seconds", "200", "--seed", "4", "--events", path("on.jsonl")},
                shortMatches())
                .exitCode,
            0);
  int matches = 0;
  std::istringstream lines(read("on.jsonl"));
  for (std::string line; std::getline(lines, line);) {
    const json event = json::parse(line);
    if (event["type"] == "status" && event["gameStatus"] == "GAME_PLAY") ++matches;
  }
  EXPECT_GE(matches, 2) << "after the first end screen he retried or went on";
}

TEST_F(BuiltInPlayersTest, ANewcomerTapsThroughTheMenusAPersonsMomentApart) {
  ASSERT_EQ(run({"--headless", "--start", "menu", "--autoplay", "newcomer", "--seconds", "8",
                 "--seed", "2", "--events", path("menus.jsonl")})
                .exitCode,
            0);
  std::vector<double> shown;
  std::istringstream lines(read("menus.jsonl"));
  for (std::string line; std::getline(lines, line);) {
    const json event = json::parse(line);
    if (event["type"] == "screen" && shown.size() < 4) shown.push_back(event["time"]);
  }
  // The main menu, the team, the level, the loading screen: three taps, each a pause
  // between taps (0.4 s) and a reaction to the new screen later.
  ASSERT_EQ(shown.size(), 4u);
  for (std::size_t i = 1; i < shown.size(); ++i) {
    EXPECT_GE(shown[i] - shown[i - 1], 0.4 + 0.3) << "tap " << i;
    EXPECT_LE(shown[i] - shown[i - 1], 0.4 + 0.6 + 0.1) << "tap " << i;
  }
}

TEST_F(BuiltInPlayersTest, ANewcomerTakesHisThrowInAfterAHumanMoment) {
  // A ball run out over the touchline in the home half before anyone touched it.
  std::ofstream(dir / "throw.txt") << "frames 2\nball 31 0.5 -5 10 0 0\nwait 8\n";
  for (const char* player : {"newcomer-keys", "newcomer-touch"}) {
    ASSERT_EQ(run({"--headless", "--start", "match", "--seed", "1", "--autoplay", player,
                   "--script", path("throw.txt"), "--until", "end", "--seconds", "9", "--events",
                   path("throw.jsonl")})
                  .exitCode,
              0);
    double aimingFrom = -1.0;
    double aimed = -1.0;
    std::istringstream lines(read("throw.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const json event = json::parse(line);
      if (event["type"] != "referee") continue;
      if (event["to"] == "SAQUE_BANDA_APUNTANDO" && event["restartsTeam"] == "home")
        aimingFrom = event["time"];
      if (event["from"] == "SAQUE_BANDA_APUNTANDO" && event["to"] == "SAQUE_BANDA_SACANDO")
        aimed = event["time"].get<double>() - aimingFrom;
    }
    ASSERT_GE(aimingFrom, 0.0) << player;
    // He sees the prompt late and waits a moment, but takes it before the taker would
    // play it alone (5 s).
    EXPECT_GE(aimed, 0.3 + 0.4) << player;
    EXPECT_LT(aimed, 4.5) << player;
  }
}

}  // namespace
