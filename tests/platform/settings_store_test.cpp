// The SQLite settings store: values survive reopening, damaged files are kept aside and
// reported, and keys are data, never SQL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
 protected:
  SettingsStoreTest() { log.attach(capture); }

  std::unique_ptr<platform::SettingsStore> open() {
    return platform::openSettingsFile(dir / "nested" / "settings.sqlite", log);
  }
  std::vector<fs::path> filesInStoreFolder() const {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(dir / "nested"))
      names.push_back(entry.path());
    return names;
  }

  testing_support::TempDir folder{"pp-store"};
  const fs::path& dir = folder.path();
  platform::Log log;
  platform::CaptureSink capture;
};

TEST_F(SettingsStoreTest, ValuesAreWrittenThroughAndReadByTheNextOpening) {
  {
    auto store = open();
    EXPECT_EQ(store->getInt("LEVEL"), 0);
    EXPECT_FALSE(store->hasKey("LEVEL"));
    store->setInt("LEVEL", 3);
    store->setInt("LEVEL", 4);
    store->setInt("TOTAL_SCORE", -2147483647 - 1);
  }
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("LEVEL"), 4);
  EXPECT_EQ(reopened->getInt("TOTAL_SCORE"), -2147483647 - 1);
  EXPECT_EQ(reopened->getInt("missing", 9), 9);
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(SettingsStoreTest, KeysAreStoredLiterallyWhateverTheyContain) {
  const std::string awkward = "x'); DROP TABLE settings; --";
  open()->setInt(awkward, 5);
  auto reopened = open();
  EXPECT_EQ(reopened->getInt(awkward), 5);
  reopened->setInt("plain", 1);
  EXPECT_EQ(open()->getInt("plain"), 1);
}

TEST_F(SettingsStoreTest, AGarbageFileIsReportedKeptAsideAndReplaced) {
  fs::create_directories(dir / "nested");
  const fs::path file = dir / "nested" / "settings.sqlite";
  {
    std::ofstream garbage(file, std::ios::binary);
    for (int i = 0; i < 4096; ++i)
      garbage.put(static_cast<char>((i * 7919) & 0xff));
  }
  const auto before = fs::file_size(file);

  auto store = open();
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, platform::LogLevel::Error);
  EXPECT_NE(capture.lines()[0].text.find("is damaged"), std::string::npos);
  EXPECT_NE(capture.lines()[0].text.find("started a fresh store"), std::string::npos);

  // The damaged bytes are kept under a new name, untouched.
  const auto files = filesInStoreFolder();
  const auto aside = std::find_if(files.begin(), files.end(), [](const fs::path& p) {
    return p.filename().string().starts_with("settings.sqlite.damaged-");
  });
  ASSERT_NE(aside, files.end());
  EXPECT_EQ(fs::file_size(*aside), before);

  // And the fresh store works and lasts.
  store->setInt("LEVEL", 2);
  store.reset();
  capture.clear();
  EXPECT_EQ(open()->getInt("LEVEL"), 2);
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(SettingsStoreTest, ASecondDamagedFileDoesNotOverwriteTheFirstOneKeptAside) {
  fs::create_directories(dir / "nested");
  const fs::path file = dir / "nested" / "settings.sqlite";
  for (int round = 0; round < 2; ++round) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a database " << round;
    open();
  }
  int kept = 0;
  for (const auto& path : filesInStoreFolder())
    kept += path.filename().string().starts_with("settings.sqlite.damaged-") ? 1 : 0;
  EXPECT_EQ(kept, 2);
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeMadeFallsBackToMemoryAndSaysSo) {
  fs::create_directories(dir);
  std::ofstream(dir / "nested") << "a file where the folder should be";
  auto store = open();
  ASSERT_NE(store, nullptr);
  store->setInt("LEVEL", 3);
  EXPECT_EQ(store->getInt("LEVEL"), 3);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("progress will not be saved this run"), std::string::npos);
}

}  // namespace
