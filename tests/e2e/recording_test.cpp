// --record writes what a run received as a script, and --script of it replays the run to
// the same state report, headless, whatever drove the first run: a window's real frame
// times, touches and keys, a pause, a set piece and a stored setting.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A run before the recorded one chooses Normal difficulty, kept in the player's store.
constexpr const char* kChooseNormal = R"(wait 2.5
click "Settings"
frames 3
click "Difficulty Choice"
frames 3
)";

// Into a match, a stick held with a finger, the arrow keys and a gamepad's stick in turn
// at changing frame times, a pause, the window losing focus, the ball over the touchline,
// and shoot.
constexpr const char* kDrive = R"(wait 2.5
click "Play"
frames 3
click "Play"
frames 3
click "1"
frames 3
click "OK"
wait 2.5
click "Tap to kick off"
wait 1
frame-time 0.04
key down right
wait 1.3
touch down 3 106.9 450.5
frame-time 0.0331
touch move 3 135.2 435.2
touch down 4 497.8 450
wait 0.7
touch up 4 497.8 450
touch up 3 135.2 435.2
key up right
device gamepad
stick 0.6 -0.35
wait 0.8
stick 0 0
click "II"

wait 1
click "Resume"
focus lost
frames 3
focus gained
click "Resume"
ball 32.6 0.5 10 3 0 0

frame-time 0.05
wait 1.5
expect /referee/state != PLAYING
key down space
frames 2
key up space
wait 1
)";

class RecordingTest : public ::testing::Test {
 protected:
  RecordingTest() { fs::create_directories(folder.path()); }

  std::string file(const std::string& name, const std::string& text = "") {
    const fs::path path = folder.path() / name;
    if (!text.empty()) std::ofstream(path) << text;
    return path.string();
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
  e2e::ProcessResult game(std::vector<std::string> args, bool window = false) {
    args.insert(args.begin(), PP_GAME_EXECUTABLE);
    return e2e::runProcess(
        args, window ? e2e::windowRunEnvironment() : std::map<std::string, std::string>{});
  }

  testing_support::TempDir folder{"pp-record"};
};

TEST_F(RecordingTest, ARecordedRunReplaysHeadlessToTheSameStateReport) {
  for (const bool window : {false, true}) {
    SCOPED_TRACE(window ? "a window run" : "a headless run");
    const std::vector<std::string> where = {"--data-dir", file(window ? "window" : "headless")};
    ASSERT_EQ(
        game({"--headless", "--script", file("normal.txt", kChooseNormal), where[0], where[1]})
            .exitCode,
        0);
    std::vector<std::string> first = {"--seed",        "77",
                                      "--window-size", "640x480",
                                      "--script",      file("drive.txt", kDrive),
                                      "--record",      file("run.txt"),
                                      "--state-out",   file("first.json")};
    // The window steps fixed frames as fast as it can draw them, not at the wall clock's pace.
    const std::vector<std::string> pace = window ? std::vector<std::string>{"--frame-time", "0.05"}
                                                 : std::vector<std::string>{"--headless"};
    first.insert(first.begin(), pace.begin(), pace.end());
    first.insert(first.end(), where.begin(), where.end());
    const auto recorded = game(first, window);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;

    const auto replayed =
        game({"--headless", "--script", file("run.txt"), "--state-out", file("again.json")});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    const std::string before = read(file("first.json"));
    EXPECT_EQ(read(file("again.json")), before);
    const auto report = nlohmann::json::parse(before);
    EXPECT_EQ(report["screen"], "GAME_PLAY");
    EXPECT_EQ(report["settings"]["difficulty"], "Normal");  // the store came along
  }
}

// Recorded at Normal difficulty; the player has chosen Hard since.
TEST_F(RecordingTest, AReplayKeepsItsSettingsInMemoryAndLeavesThePlayersStoreAlone) {
  const std::string data = file("player");
  const std::string chooseNext = file("next.txt", kChooseNormal);
  ASSERT_EQ(game({"--headless", "--script", chooseNext, "--data-dir", data}).exitCode, 0);
  ASSERT_EQ(game({"--headless", "--seed", "3", "--script", file("d.txt", kDrive), "--record",
                  file("run.txt"), "--data-dir", data})
                .exitCode,
            0);
  ASSERT_EQ(game({"--headless", "--script", chooseNext, "--data-dir", data}).exitCode, 0);
  const fs::path store = fs::path(data) / "settings.sqlite";
  const std::string bytes = read(store.string());
  const auto replayed = game({"--headless", "--script", file("run.txt"), "--data-dir", data,
                              "--state-out", file("replay.json")});
  ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
  EXPECT_EQ(nlohmann::json::parse(read(file("replay.json")))["settings"]["difficulty"], "Normal");
  EXPECT_EQ(read(store.string()), bytes);
}

TEST_F(RecordingTest, ASetUpLineAfterTheFirstCommandIsRefusedInOneLine) {
  const auto result = game({"--headless", "--script", file("bad.txt", "frames 2\nseed 4\n")});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("bad.txt:2: seed sets the run up: it goes before the first command"),
            std::string::npos)
      << result.err;
}

}  // namespace
