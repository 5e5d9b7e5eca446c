// The real executable in a window (offscreen): a short run ends cleanly, in the sanitizer
// build too, and keeps what it stored.
#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
