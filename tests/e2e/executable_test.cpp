// The real pocketpitch executable: its command line, a headless run, and the settings
// file as the player's machine sees it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "e2e/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using e2e::linesOf;
using e2e::runProcess;

// GoogleTest builds a new fixture for each test, so no test finds settings left by another. The
// game runs as a child process, judged by its exit code, its output and the files it leaves.
class ExecutableTest : public ::testing::Test {
 protected:
  // Takes the arguments by value, because the program path is inserted in front of them and the
  // caller's list must stay as it was. Tests that set environment variables themselves call
  // runProcess directly instead.
  e2e::ProcessResult game(std::vector<std::string> args) {
    args.insert(args.begin(), PP_GAME_EXECUTABLE);
    return runProcess(args, e2e::windowRunEnvironment());
  }

  testing_support::TempDir folder{"pp-exe"};
  // Refers into folder, so it must stay declared after it: members are initialised in declaration
  // order.
  const fs::path& dataDir = folder.path();
};

TEST_F(ExecutableTest, BadFlagsAndValuesStopWithStatusTwoAndOneLineNamingThem) {
  struct Case {
    std::vector<std::string> args;
    std::string named;
  };
  // Empty values come in both spellings, "--seed=" and "--state-out" followed by "". The twenty
  // nines exceed what 64 bits can hold, so overflow has to be refused rather than wrapped.
  // "--level 3" and "--trace-every 2" carry well-formed numbers and are still refused when given
  // alone.
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--seed", "abc"}, "--seed"},
      {{"--frames", "0"}, "--frames"},
      {{"--seconds", "-5"}, "--seconds"},
      {{"--seconds", "inf"}, "--seconds"},
      {{"--seconds"}, "--seconds"},
      {{"stray"}, "stray"},
      {{"--frames", "-1"}, "--frames"},
      {{"--frames", "99999999999999999999"}, "--frames"},
      {{"--data-dir="}, "--data-dir"},
      {{"--state-out", ""}, "--state-out"},
      {{"--seed="}, "--seed"},
      {{"--headless", "--screenshot", "x.png"}, "--screenshot"},
      {{"--level", "3"}, "--level"},
      {{"--start", "match", "--team", "5"}, "--team"},
      {{"--until", "lunch"}, "--until"},
      {{"--trace-every", "2"}, "--trace-every"},
  };
  for (const Case& c : cases) {
    const auto result = game(c.args);
    EXPECT_EQ(result.exitCode, 2) << c.named;
    const auto lines = linesOf(result.err);
    // An assertion, not an expectation, because lines[0] below would be out of range if nothing
    // was printed.
    ASSERT_EQ(lines.size(), 1u) << result.err;
    EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
    EXPECT_LT(lines[0].size(), 200u) << lines[0];
  }
}

TEST_F(ExecutableTest, AnOutputThatCannotBeWrittenIsAFailureSaidInOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string said;
  };
  // On Linux /dev/full opens normally and fails each write with "no space left", so the first
  // three cases get past opening and fail only on writing. The screenshot case leaves out
  // --headless, since that pair is refused with status 2. In the last case 100000 seconds is over
  // 27 hours of play, which shows why the folder is checked first.
  const Case cases[] = {
      {{"--headless", "--start", "match", "--frames", "3", "--state-out", "/dev/full"},
       "cannot write the state report to /dev/full"},
      {{"--headless", "--start", "match", "--frames", "3", "--events", "/dev/full"},
       "cannot write /dev/full"},
      {{"--start", "match", "--frames", "3", "--screenshot", "/dev/full"},
       "cannot write the screenshot /dev/full"},
      // Found before the run: nothing is played for an output that cannot be kept.
      {{"--headless", "--events", "/no/such/folder/events.jsonl"},
       "--events: cannot write /no/such/folder/events.jsonl"},
      {{"--headless", "--seconds", "100000", "--state-out", "/no/such/folder/state.json"},
       "there is no folder /no/such/folder"},
  };

  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // Keeps the run's settings inside the test's own folder.
    args.insert(args.end(), {"--data-dir", dataDir.string()});
    const auto result = game(args);
    EXPECT_EQ(result.exitCode, 1) << c.said;
    // Other log lines may share the error stream, so only those holding the expected text are
    // counted; exactly one means neither silent nor repeated.
    std::vector<std::string> said;
    for (const auto& line : linesOf(result.err)) {
      if (line.find(c.said) != std::string::npos) said.push_back(line);
    }
    EXPECT_EQ(said.size(), 1u) << result.err;
  }
}

TEST_F(ExecutableTest, AMissingDataFolderIsSaidInOneLine) {
  const auto result = runProcess({PP_GAME_EXECUTABLE, "--headless", "--frames", "3"},
                                 {{"POCKETPITCH_ASSETS", (dataDir / "nowhere").string()}});
  EXPECT_EQ(result.exitCode, 1);
  std::vector<std::string> complaints;
  for (const auto& line : linesOf(result.err)) {
    // rfind with position 0 can match only at the start of the line, so this drops info lines and
    // keeps everything else as a complaint.
    if (line.rfind("info:", 0) != 0) complaints.push_back(line);
  }
  ASSERT_EQ(complaints.size(), 1u) << result.err;
  EXPECT_NE(complaints[0].find("nowhere"), std::string::npos);
}

TEST_F(ExecutableTest, APathWithALineBreakStaysOnItsLogLine) {
  // A file where the folder should be: the run says it cannot use the folder, path and all.
  fs::create_directories(dataDir);
  // The name holds a real line break. Logged raw, it would split the message and leave a second
  // line starting with "error: forged".
  const fs::path blocked = dataDir / "blocked\nerror: forged";
  std::ofstream(blocked) << "not a folder";
  const auto result = game({"--headless", "--frames", "2", "--data-dir", (blocked / "x").string()});
  // A data folder that cannot be used does not stop the game, unlike an output that cannot be
  // written, which ends with status 1.
  EXPECT_EQ(result.exitCode, 0);
  bool said = false;
  for (const auto& line : linesOf(result.err)) {
    EXPECT_NE(line.rfind("error: forged", 0), 0u) << result.err;
    // The doubled backslash stands for two characters, a backslash and an n: the escaped form the
    // log must show.
    said = said || line.find("blocked\\nerror: forged") != std::string::npos;
  }
  EXPECT_TRUE(said) << result.err;
}

TEST_F(ExecutableTest, HelpListsTheOptionsAndSucceeds) {
  const auto result = game({"--help"});
  EXPECT_EQ(result.exitCode, 0);
  for (const char* option :
       {"--headless", "--seed", "--frames", "--seconds", "--data-dir", "--level", "--team",
        "--autoplay", "--autoplay-continue", "--script", "--until", "--events", "--trace",
        "--trace-every", "--log", "POCKETPITCH_ASSETS", "POCKETPITCH_DATA_DIR"})
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  // The manual page names every option the help lists (roff writes a dash as \-).
  std::ifstream page(PP_MANUAL_PAGE);
  // The extra parentheses around the first iterator stop the compiler from reading this line as a
  // function declaration.
  std::string manual((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
  // With the backslashes gone, \-\-seed in the page reads --seed and can be searched for as plain
  // text.
  std::erase(manual, '\\');
  std::istringstream help(result.out);
  for (std::string word; help >> word;) {
    if (word.rfind("--", 0) != 0) continue;
    // Cuts off what is attached to the option, so a word such as "--seed=N" gives "--seed"; with
    // no such character the whole word is kept.
    const std::string option = word.substr(0, word.find_first_of(",= "));
    EXPECT_NE(manual.find(option), std::string::npos) << option << " is not in the manual page";
  }
}

// One version, from the build: --version, the run's first line and its state report.
TEST_F(ExecutableTest, AHeadlessRunSaysItsVersionAndSeedFirstAndEndsCleanly) {
  const auto version = game({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // PP_VERSION must be a string literal, since it is joined to its neighbours at compile time.
  ASSERT_EQ(version.out, "pocketpitch " PP_VERSION "\n");
  const auto result = game({"--headless", "--seconds", "5", "--seed", "1234", "--data-dir",
                            dataDir.string(), "--state-out", (dataDir / "state.json").string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  const auto lines = linesOf(result.err);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "info: Pocket Pitch " PP_VERSION ", seed 1234") << result.err;
  EXPECT_EQ(nlohmann::json::parse(std::ifstream(dataDir / "state.json"))["version"], PP_VERSION);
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
  // An SQLite database opens with a fixed header text, which this run of one repeated byte lacks.
  // The length of 3000 is what identifies the file again below.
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
