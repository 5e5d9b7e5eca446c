// The real executable in a window (offscreen): a short run ends cleanly, in the sanitizer
// build too, keeps what it stored and opens the next time at the size it closed at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "e2e/run_process.h"
#include "support/temp_dir.h"

namespace {

TEST(WindowRun, AShortRunEndsCleanlyAndLeavesTheFirstRunProgress) {
  testing_support::TempDir data("pp-window");
  const auto result =
      e2e::runProcess({PP_GAME_EXECUTABLE, "--frames", "20", "--data-dir", data.path().string()},
                      e2e::windowRunEnvironment());
  if (result.err.find("cannot open a window") != std::string::npos)
    GTEST_SKIP() << "no offscreen OpenGL here: " << result.err;
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(std::filesystem::exists(data.path() / "settings.sqlite"));
}

// The size the window had when it closed is the size the next run opens at; a damaged
// record of it is said in one line and the window opens at the default size.
TEST(WindowRun, TheNextRunOpensAtTheSizeTheWindowClosedAt) {
  testing_support::TempDir data("pp-window-size");
  const std::string folder = data.path().string();
  auto run = [&](std::vector<std::string> extra) {
    std::vector<std::string> argv{PP_GAME_EXECUTABLE,    "--frames", "3",
                                  "--data-dir",          folder,     "--state-out",
                                  folder + "/state.json"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return e2e::runProcess(argv, e2e::windowRunEnvironment());
  };
  auto openedAt = [&] {
    const auto state = nlohmann::json::parse(std::ifstream(data.path() / "state.json"));
    return std::to_string(state["screenSize"]["width"].get<int>()) + "x" +
           std::to_string(state["screenSize"]["height"].get<int>());
  };
  const auto first = run({"--window-size", "900x650"});
  if (first.err.find("cannot open a window") != std::string::npos)
    GTEST_SKIP() << "no offscreen OpenGL here: " << first.err;
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(run({}).exitCode, 0);
  EXPECT_EQ(openedAt(), "900x650");

  std::ofstream(data.path() / "window-size.txt", std::ios::trunc) << "9x9x9";
  const auto damaged = run({});
  ASSERT_EQ(damaged.exitCode, 0) << damaged.err;
  EXPECT_EQ(openedAt(), "1280x720");
  int said = 0;
  for (const std::string& line : e2e::linesOf(damaged.err))
    said += line.find("window size") != std::string::npos;
  EXPECT_EQ(said, 1) << damaged.err;
}

}  // namespace

namespace {

// "The window drew N pictures in M frames", as the run says at its end.
std::pair<int, int> picturesAndFrames(const std::string& err) {
  for (const std::string& line : e2e::linesOf(err)) {
    int pictures = 0, frames = 0;
    const auto at = line.find("The window drew ");
    if (at != std::string::npos &&
        std::sscanf(line.c_str() + at, "The window drew %d pictures in %d frames", &pictures,
                    &frames) == 2)
      return {pictures, frames};
  }
  return {-1, -1};
}

// A menu standing still is drawn once and then left as it is; a match is drawn every frame.
TEST(WindowRun, AStillMenuIsDrawnOnceAndAMatchEveryFrame) {
  testing_support::TempDir data("pp-window-pictures");
  auto run = [&](const char* start, const char* frames) {
    // Fixed frames, drawn as fast as they can be: what is drawn does not hang on the clock.
    return e2e::runProcess(
        {PP_GAME_EXECUTABLE, "--verbose", "--start", start, "--frames", frames, "--frame-time",
         "0.0167", "--window-size", "640x480", "--data-dir", data.path().string()},
        e2e::windowRunEnvironment());
  };
  const auto menu = run("menu", "90");
  if (menu.err.find("cannot open a window") != std::string::npos)
    GTEST_SKIP() << "no offscreen OpenGL here: " << menu.err;
  ASSERT_EQ(menu.exitCode, 0) << menu.err;
  const auto [menuPictures, menuFrames] = picturesAndFrames(menu.err);
  EXPECT_EQ(menuFrames, 90) << menu.err;
  EXPECT_GE(menuPictures, 1);
  EXPECT_LE(menuPictures, 3);
  const auto match = run("match", "30");
  ASSERT_EQ(match.exitCode, 0) << match.err;
  EXPECT_EQ(picturesAndFrames(match.err), std::make_pair(30, 30)) << match.err;
}

}  // namespace
