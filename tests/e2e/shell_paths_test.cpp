// The screens' paths that once trapped a player, driven through their real buttons by
// scripts of the real executable: the clock's endings across a pause, the way on after the
// last level, and settings and the camera view that hold from one run to the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Level 10 lasts 250 s.
constexpr int kLevelTenSeconds = 250;

class ShellPathsTest : public ::testing::Test {
 protected:
  ShellPathsTest() { fs::create_directories(folder.path()); }

  // Runs `script` from the given start point; the failure line, if any, is in `err`.
  e2e::ProcessResult play(const std::string& script, std::vector<std::string> args) {
    std::ofstream(folder / "script.txt") << script;
    args.insert(args.begin(), PP_GAME_EXECUTABLE);
    args.insert(args.end(), {"--headless", "--seed", "1", "--data-dir", (folder / "data").string(),
                             "--script", (folder / "script.txt").string()});
    return e2e::runProcess(args);
  }
  // Two runs on one store: what the first leaves, the second finds.
  void playTwice(const std::string& first, const std::string& second,
                 const std::vector<std::string>& args) {
    const auto one = play(first, args);
    ASSERT_EQ(one.exitCode, 0) << one.err;
    const auto two = play(second, args);
    EXPECT_EQ(two.exitCode, 0) << two.err;
  }
  static std::string goal() { return "ball 2.5 1.2 50.1 0 0 5\nwait 8\n"; }
  // Nobody can play a ball high in the sky: the clock runs on with the score as it is.
  static std::string ballInTheSkyFor(int seconds) {
    std::ostringstream text;
    for (int waited = 0; waited < seconds; waited += 5)
      text << "ball 0 300 0\nwait 5\n";
    return text.str();
  }

  testing_support::TempDir folder{"pp-shell"};
};

TEST_F(ShellPathsTest, ALeadingPlayerWhoPausesAtTheLastSecondWins) {
  std::string script = "frames 30\n" + goal() + goal() + "expect /referee/score_Player == 2\n";
  script += ballInTheSkyFor(kLevelTenSeconds - 20);
  script +=
      "wait 2.7\n"
      "expect /clock/remaining == 1\n"
      "click \"II\"\n"
      "wait 6\n"  // long enough for an advert shown on pausing to go
      "expect /screen == PAUSE\n"
      "click \"Resume\"\n"
      "wait 5\n"
      "expect /game/gameStatus == SUCCESS\n"
      "expect /screen == LEVEL_COMPLETE\n";
  const auto result = play(script, {"--start", "match", "--level", "10"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST_F(ShellPathsTest, TheClockRunsOnAfterAPauseInExtraTime) {
  std::string script = "frames 30\n" + ballInTheSkyFor(kLevelTenSeconds);
  script +=
      "expect /clock/remaining == 0\n"
      "click \"Watch a video for 2 more minutes\"\n"
      "wait 10\n"
      "expect /clock/remaining > 110\n"
      "click \"II\"\n"
      "wait 6\n"
      "click \"Resume\"\n"
      "wait 5\n"
      "expect /clock/remaining < 112\n"
      "expect /clock/remaining > 100\n";
  const auto result = play(script, {"--start", "match", "--level", "10"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST_F(ShellPathsTest, NextAfterTheLastLevelLeadsToMenusThatRun) {
  const std::string script = "frames 30\n" + goal() + goal() + goal() +
                             "expect /screen == LEVEL_COMPLETE\n"
                             "click \"Next\"\n"
                             "wait 2\n"
                             "expect /screen == MAIN_MENU\n"
                             "expect /timeScale == 1\n"
                             "expect /game/gameStatus == BEGIN\n";
  const auto result = play(script, {"--start", "match", "--level", "10"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST_F(ShellPathsTest, ASettingMadeInOneRunHoldsInTheNextAndSoundOffLeavesTheMusic) {
  playTwice(
      "frames 5\nclick \"Settings\"\nframes 5\nclick \"Sound Choice\"\nframes 5\n"
      "click \"Difficulty Choice\"\nframes 5\n"
      "expect /settings/sound == false\nexpect /settings/difficulty == Normal\n",
      "frames 5\nexpect /settings/sound == false\nexpect /settings/difficulty == Normal\n"
      "expect /audio/effectsMuted == true\nexpect /audio/musicMuted == false\n"
      "click \"Settings\"\nframes 5\nexpect \"/elements/Sound Choice/text\" == OFF\n",
      {"--start", "menu"});
}

TEST_F(ShellPathsTest, TheCameraViewChosenWithCIsTheOneTheNextRunOpensWith) {
  playTwice(
      "frames 30\nexpect \"/elements/Camera View/text\" == \"Camera: Wide\"\n"
      "key down C\nframes 1\nkey up C\nframes 2\n"
      "expect \"/elements/Camera View/text\" == \"Camera: Close\"\n",
      "frames 30\nexpect /store/CAMERA_VIEW == 1\n"
      "expect \"/elements/Camera View/text\" == \"Camera: Close\"\n",
      {"--start", "match"});
}

}  // namespace
