// The window's size kept between runs: read back as written, and a damaged or odd file
// ignored with one warning.
#include <gtest/gtest.h>

#include <fstream>

#include "app/window_memory.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace {

// Keeps the text of warnings alone, so lines of other levels don't upset the counts.
struct Lines : platform::LogSink {
  std::vector<std::string> warnings;
  void write(const platform::LogLine& line) override {
    if (line.level == platform::LogLevel::Warning) warnings.push_back(line.text);
  }
};

class WindowMemory : public ::testing::Test {
 protected:
  WindowMemory() {
    // An output stream creates no folders, so the folder has to exist before a test writes the
    // file.
    std::filesystem::create_directories(folder.path());
    log.attach(lines);
  }
  testing_support::TempDir folder{"pp-window-size"};
  // Built from `folder`, so it must stay declared after it.
  std::filesystem::path file = folder.path() / app::kWindowSizeFileName;
  platform::Log log;
  Lines lines;
};

TEST_F(WindowMemory, ASizeIsReadBackAsWrittenAndNoFileIsNoSizeAndNoWarning) {
  EXPECT_FALSE(app::readWindowSize(file, log));
  app::writeWindowSize(file, {1000, 700}, log);
  const auto size = app::readWindowSize(file, log);
  // Stops the test here when nothing was read, before the empty optional is dereferenced.
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 1000);
  EXPECT_EQ(size->height, 700);
  // Covers the whole round trip, the read before any file existed included.
  EXPECT_TRUE(lines.warnings.empty());
}

TEST_F(WindowMemory, ADamagedOrOddSizeIsIgnoredWithOneWarning) {
  // 100x100 and 99999x700 are well formed, so refusing them takes a check of the range as well as
  // of the syntax.
  for (const char* text : {"", "garbage", "1000x", "1000x700x2", "-800x600", "100x100", "99999x700",
                           "1000 x 700", "1000x700 trailing"}) {
    std::ofstream(file, std::ios::trunc) << text;
    // Each text must bring its own single warning, so the count starts from none.
    lines.warnings.clear();
    EXPECT_FALSE(app::readWindowSize(file, log)) << text;
    ASSERT_EQ(lines.warnings.size(), 1u) << text;
    EXPECT_NE(lines.warnings[0].find("window size"), std::string::npos);
  }
  // 1 << 20 is 1,048,576 digits with no "x"; only the refusal is checked here, not the warnings.
  std::ofstream(file, std::ios::trunc) << std::string(1 << 20, '7');  // a huge file
  EXPECT_FALSE(app::readWindowSize(file, log));
}

TEST_F(WindowMemory, AFolderThatCannotBeWrittenIsOneWarning) {
  // Nothing creates the "missing" folder, so the write fails, and the warning has to include that
  // part of the path.
  app::writeWindowSize(folder.path() / "missing" / "size.txt", {1000, 700}, log);
  ASSERT_EQ(lines.warnings.size(), 1u);
  EXPECT_NE(lines.warnings[0].find("missing"), std::string::npos);
}

}  // namespace
