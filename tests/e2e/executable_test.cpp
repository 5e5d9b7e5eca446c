// The real pocketpitch executable: its command line, a headless run, and the settings
// file as the player's machine sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using e2e::linesOf;
using e2e::runProcess;

class ExecutableTest : public ::testing::Test {
 protected:
  e2e::ProcessResult game(std::vector<std::string> args) {
    args.insert(args.begin(), PP_GAME_EXECUTABLE);
    return runProcess(args, {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}});
  }

  testing_support::TempDir folder{"pp-exe"};
  const fs::path& dataDir = folder.path();
};

TEST_F(ExecutableTest, BadFlagsAndValuesStopWithStatusTwoAndOneLineNamingThem) {
  struct Case {
    std::vector<std::string> args;
    std::string named;
  };
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--seed", "abc"}, "--seed"},
      {{"--frames", "0"}, "--frames"},
      {{"--seconds", "-5"}, "--seconds"},
      {{"--seconds", "inf"}, "--seconds"},
      {{"--seconds"}, "--seconds"},
      {{"stray"}, "stray"},
  };
  for (const Case& c : cases) {
    const auto result = game(c.args);
    EXPECT_EQ(result.exitCode, 2) << c.named;
    const auto lines = linesOf(result.err);
    ASSERT_EQ(lines.size(), 1u) << result.err;
    EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
  }
}

TEST_F(ExecutableTest, HelpListsTheOptionsAndSucceeds) {
  const auto result = game({"--help"});
  EXPECT_EQ(result.exitCode, 0);
  for (const char* option : {"--headless", "--seed", "--frames", "--seconds", "--data-dir"})
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
}

TEST_F(ExecutableTest, AHeadlessRunOfFiveSecondsEndsCleanlyAndPrintsItsSeed) {
  const auto result =
      game({"--headless", "--seconds", "5", "--seed", "1234", "--data-dir", dataDir.string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("Seed 1234"), std::string::npos) << result.err;
  EXPECT_TRUE(fs::exists(dataDir / "settings.sqlite"));
}

TEST_F(ExecutableTest, TheDataFolderCanComeFromTheEnvironment) {
  const auto result = runProcess({PP_GAME_EXECUTABLE, "--headless", "--frames", "1"},
                                 {{"POCKETPITCH_DATA_DIR", dataDir.string()}});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(fs::exists(dataDir / "settings.sqlite"));
}

TEST_F(ExecutableTest, AStoreFileFullOfGarbageIsReportedKeptAndTheRunGoesOn) {
  fs::create_directories(dataDir);
  std::ofstream(dataDir / "settings.sqlite", std::ios::binary) << std::string(3000, '\x5a');
  const auto result = game({"--headless", "--frames", "10", "--data-dir", dataDir.string()});
  EXPECT_EQ(result.exitCode, 0);
  int damagedLines = 0;
  for (const auto& line : linesOf(result.err))
    damagedLines += line.find("is damaged") != std::string::npos ? 1 : 0;
  EXPECT_EQ(damagedLines, 1) << result.err;
  bool keptAside = false;
  for (const auto& entry : fs::directory_iterator(dataDir)) {
    if (entry.path().filename().string().starts_with("settings.sqlite.damaged-"))
      keptAside = fs::file_size(entry.path()) == 3000;
  }
  EXPECT_TRUE(keptAside);
}

TEST_F(ExecutableTest, AValueStoredByOneProcessIsReadByTheNext) {
  const std::string file = (dataDir / "settings.sqlite").string();
  // A first run of the game writes the first-run progress.
  ASSERT_EQ(game({"--headless", "--frames", "5", "--data-dir", dataDir.string()}).exitCode, 0);
  EXPECT_EQ(runProcess({PP_SETTINGS_PROBE, file, "get", "IS_FIRST_TIME"}).out, "1\n");
  EXPECT_EQ(runProcess({PP_SETTINGS_PROBE, file, "get", "LEVEL"}).out, "1\n");

  // Progress stored by another process is what the next run finds and keeps.
  ASSERT_EQ(runProcess({PP_SETTINGS_PROBE, file, "set", "LEVEL", "7"}).exitCode, 0);
  EXPECT_EQ(game({"--headless", "--frames", "5", "--data-dir", dataDir.string()}).exitCode, 0);
  EXPECT_EQ(runProcess({PP_SETTINGS_PROBE, file, "get", "LEVEL"}).out, "7\n");
}

}  // namespace
