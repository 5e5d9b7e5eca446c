// The SQLite settings store: values survive reopening, damaged files are kept aside and
// reported, files that are only busy or write-protected stay put, writes go together or
// not at all, and keys are data, never SQL.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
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
  fs::path file() const { return dir / "nested" / "settings.sqlite"; }
  // Runs SQL on the store file through a connection of its own, as another program would.
  bool exec(const std::string& sql) {
    sqlite3* db = nullptr;
    const bool done = sqlite3_open(file().c_str(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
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

// Another program holding the file in an exclusive transaction, for as long as it lives.
class OtherProgramsLock {
 public:
  explicit OtherProgramsLock(const fs::path& file) {
    held_ = sqlite3_open(file.c_str(), &db_) == SQLITE_OK &&
            sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~OtherProgramsLock() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  bool held() const { return held_; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

TEST_F(SettingsStoreTest, AWriteWhileAnotherProgramHoldsTheFileIsQuickAndKeptForThisRunOnly) {
  auto store = open();
  std::vector<bool> told;
  store->setWriteListener(
      [&](std::string_view, std::int32_t, bool saved) { told.push_back(saved); });
  EXPECT_TRUE(store->setInts({{"LEVEL", 1}}));
  {
    OtherProgramsLock lock(file());
    ASSERT_TRUE(lock.held());
    const auto start = std::chrono::steady_clock::now();
    // The game hears that it was not saved (a won level says so), and so do the events.
    EXPECT_FALSE(store->setInts({{"LEVEL", 2}}));

    // Well short of a frozen game: a long wait for the lock would stall the frame.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    store->setInt("TOTAL_SCORE", 50);
  }
  EXPECT_EQ(store->getInt("LEVEL"), 2);
  EXPECT_EQ(store->getInt("TOTAL_SCORE"), 50);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("changes are kept for this run only"), std::string::npos);

  // True to its word: nothing more reaches the file this run, even once the lock is gone.
  EXPECT_FALSE(store->setInts({{"TOTAL_SCORE", 60}}));
  EXPECT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(told, (std::vector<bool>{true, false, false, false}));
  store.reset();
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("LEVEL"), 1);
  EXPECT_FALSE(reopened->hasKey("TOTAL_SCORE"));
}

TEST_F(SettingsStoreTest, AnAllOrNothingWriteThatFailsChangesNothingAndTheStoreStaysInUse) {
  auto store = open();
  store->setInt("TOTAL_SCORE", 1000);
  {
    OtherProgramsLock lock(file());
    ASSERT_TRUE(lock.held());
    EXPECT_FALSE(store->commit({{"IS_LOCKED_CAR2", 1}, {"TOTAL_SCORE", 0}}));
  }
  EXPECT_FALSE(store->hasKey("IS_LOCKED_CAR2"));
  EXPECT_EQ(store->getInt("TOTAL_SCORE"), 1000);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("nothing was changed"), std::string::npos);
  EXPECT_EQ(capture.lines()[0].text.find("kept for this run"), std::string::npos);

  EXPECT_TRUE(store->commit({{"IS_LOCKED_CAR2", 1}, {"TOTAL_SCORE", 0}}));
  store.reset();
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("IS_LOCKED_CAR2"), 1);
  EXPECT_EQ(reopened->getInt("TOTAL_SCORE"), 0);
}

TEST_F(SettingsStoreTest, NumbersBeyondThirtyTwoBitsAreReadAsTheNearestAndSaidInOneLine) {
  open()->setInt("plain", 7);
  ASSERT_TRUE(
      exec("INSERT INTO settings VALUES ('huge', 99999999999), ('tiny', -99999999999), "
           "('words', 'abc'), ('half', 2.5)"));
  capture.clear();
  auto store = open();
  EXPECT_EQ(store->getInt("huge"), 2147483647);
  EXPECT_EQ(store->getInt("tiny"), -2147483647 - 1);
  EXPECT_EQ(store->getInt("plain"), 7);
  // No whole number at all: as if missing, for the game to fill in.
  EXPECT_FALSE(store->hasKey("words"));
  EXPECT_FALSE(store->hasKey("half"));
  ASSERT_EQ(capture.lines().size(), 1u);
  const std::string& line = capture.lines()[0].text;
  EXPECT_NE(line.find("huge (99999999999, read as 2147483647)"), std::string::npos) << line;
  EXPECT_NE(line.find("tiny (-99999999999, read as -2147483648)"), std::string::npos) << line;
}

TEST_F(SettingsStoreTest, AFileWithBrokenPagesIsDamagedAndSaidOnOneLine) {
  {
    std::vector<platform::Setting> many;
    for (int i = 0; i < 400; ++i)
      many.push_back({"key number " + std::to_string(i), i});
    open()->setInts(many);
  }
  {
    // Scribble over the tree page after the first two: the check's verdict runs to several
    // lines.
    std::fstream bytes(file(), std::ios::binary | std::ios::in | std::ios::out);
    bytes.seekp(2 * 4096 + 8);
    for (int i = 0; i < 200; ++i)
      bytes.put(static_cast<char>(0xA5 ^ i));
  }
  capture.clear();
  auto store = open();
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("is damaged"), std::string::npos);
  EXPECT_EQ(capture.lines()[0].text.find('\n'), std::string::npos) << capture.lines()[0].text;
  EXPECT_EQ(filesInStoreFolder().size(), 2u);
}

// A store cut short by a single byte (a disk that filled up) passes the quick check but not
// the whole one: it is damaged, said, and kept aside.
TEST_F(SettingsStoreTest, AFileCutByOneByteIsDamaged) {
  open()->setInt("LEVEL", 4);
  fs::resize_file(file(), fs::file_size(file()) - 1);
  capture.clear();
  auto store = open();
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("is damaged"), std::string::npos)
      << capture.lines()[0].text;
  EXPECT_EQ(filesInStoreFolder().size(), 2u);
}

TEST_F(SettingsStoreTest, WhatIsNotAStoreFileIsNeverMovedAside) {
  fs::create_directories(file());
  auto store = open();
  store->setInt("LEVEL", 3);
  EXPECT_EQ(store->getInt("LEVEL"), 3);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("is not a file"), std::string::npos);
  EXPECT_EQ(filesInStoreFolder(), std::vector<fs::path>{file()});
  EXPECT_TRUE(fs::is_directory(file()));
}

// Root may write any file: there the checks run in a child that has become nobody, for
// whom the protection holds as it does for a player.
void becomeNobody() {
  constexpr gid_t kNobody = 65534;
  if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) std::_Exit(3);
}

TEST_F(SettingsStoreTest, AWriteProtectedFileIsReadAndKeptWhereItIs) {
  open()->setInt("LEVEL", 5);
  std::ofstream(dir / "nested" / "empty.sqlite");
  const bool root = ::geteuid() == 0;
  const fs::perms readOnly =
      root ? fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read
           : fs::perms::owner_read;
  for (const fs::path& protectedFile : {file(), dir / "nested" / "empty.sqlite"}) {
    fs::permissions(protectedFile, readOnly);
    auto check = [&] {
      capture.clear();
      auto store = platform::openSettingsFile(protectedFile, log);
      store->setInt("TOTAL_SCORE", 10);
      EXPECT_EQ(store->getInt("TOTAL_SCORE"), 10);
      ASSERT_EQ(capture.lines().size(), 1u) << protectedFile;
      EXPECT_NE(capture.lines()[0].text.find("is read-only; changes are kept for this run only"),
                std::string::npos)
          << capture.lines()[0].text;
    };
    if (!root) {
      check();
      continue;
    }
    EXPECT_EXIT(
        {
          becomeNobody();
          check();
          std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "")
        << protectedFile;
  }
  EXPECT_EQ(open()->getInt("LEVEL"), 5);
  EXPECT_EQ(filesInStoreFolder().size(), 2u);
}

}  // namespace
