// The settings file of the real game as kills, stop signals, another program's lock and
// doubtful entries leave it: always whole, every first-run key there, no purchase half
// made, and the player's progress kept.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

#include "e2e/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kFirstRunKeys[] = {
    "IS_FIRST_TIME",   "IS_LOCKED_CAR2", "IS_LOCKED_CAR3", "IS_LOCKED_CAR4", "IS_LOCKED_CAR5",
    "INTERSTITIAL_AD", "LEVEL",          "LEVEL_STARS",    "TOTAL_STARS",    "TOTAL_SCORE",
    "LEVEL_SCORE",     "LEVEL_STARS1",   "LEVEL_STARS2",   "LEVEL_STARS3",   "LEVEL_STARS4",
    "LEVEL_STARS5",    "LEVEL_STARS6",   "LEVEL_STARS7",   "LEVEL_STARS8",   "LEVEL_STARS9",
    "LEVEL_STARS10"};
// Must equal the length of the list above. With a larger number here, the signal test's readiness
// check could never hold and would wait out its 30 seconds.
constexpr int kFirstRunKeyCount = 21;

// How many kills each kill test makes: in the suite, a few that show the checks at work;
// scripts/kill-test asks for hundreds.
int killCount() {
  const char* asked = std::getenv("PP_KILLS");
  // Text that is no number reads as 0, and the lower bound lifts 0 or less to 1, so the kill loops
  // run at least once.
  return asked ? std::max(1, std::atoi(asked)) : 8;
}

// The store file as the next run finds it (opening it rolls back a write cut short).
struct StoredFile {
  bool whole = false;  // PRAGMA integrity_check says ok
  std::map<std::string, long long> values;

  long long value(const std::string& key) const {
    // A missing key reads as -1, which tells it apart from a stored 0.
    return values.contains(key) ? values.at(key) : -1;
  }
  int firstRunKeys() const {
    int found = 0;
    for (const char* key : kFirstRunKeys)
      found += values.contains(key) ? 1 : 0;
    return found;
  }
  // The balance plus what the unlocked teams cost: what the player has had to spend.
  long long pointsOwned() const {
    // The lower bound keeps a missing balance, read as -1, from taking a point off the sum.
    long long owned = std::max(0LL, value("TOTAL_SCORE"));
    // Team 1 is the key ending in CAR2 and counts 1000, team 3 the one ending in CAR4 and counts
    // 3000; a stored 1 means unlocked. A balance of 3000 with teams 1 and 2 unlocked gives 3000 +
    // 1000 + 2000 = 6000.
    for (int team = 1; team <= 3; ++team)
      owned += value("IS_LOCKED_CAR" + std::to_string(team + 1)) == 1 ? 1000 * team : 0;
    return owned;
  }
};

// A store that does not exist yet counts as whole and empty, since a kill may come before the game
// creates it. An open or a check that fails leaves `whole` false.
StoredFile readStore(const fs::path& file) {
  StoredFile stored;
  if (!fs::exists(file)) {
    stored.whole = true;
    return stored;
  }
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
  // Without the create flag this check cannot make the file it is looking for. Write access is
  // needed because rolling back a leftover journal changes the database.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    const auto* verdict = sqlite3_column_text(statement, 0);
    stored.whole = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
  }
  sqlite3_finalize(statement);
  statement = nullptr;
  // When the table is not there yet, or another process holds the lock, no rows come back and
  // `values` stays empty. The kill test accepts that as "none", and a polling caller just tries
  // again.
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &statement, nullptr) ==
      SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      stored.values[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
          sqlite3_column_int64(statement, 1);
    }
  }
  // Statements are finalized before the close, because sqlite3_close refuses a connection that
  // still has one open.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return stored;
}

// True means that the SQL ran, not that it changed a row: an UPDATE for a key that is missing
// succeeds too.
bool exec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  const bool done = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return done;
}

// Gives each test a temporary folder and two ways to run the game: game() waits for a run to end
// by itself, while endlessGame() passes no frame limit, for runs that a signal ends.
class StoreFileTest : public ::testing::Test {
 protected:
  StoreFileTest() { fs::create_directories(dir); }
  e2e::ProcessResult game(const fs::path& data, std::vector<std::string> args) {
    args.insert(args.begin(), {PP_GAME_EXECUTABLE, "--headless", "--data-dir", data.string()});
    return e2e::runProcess(args);
  }
  std::vector<std::string> endlessGame(const fs::path& data) const {
    return {PP_GAME_EXECUTABLE, "--headless", "--verbose", "--data-dir", data.string()};
  }
  // Runs the endless game until `ready` (checked every millisecond, for at most 30 s), sends it
  // `signal`: its exit status and what it wrote to standard error.
  std::pair<int, std::string> stopEndlessGame(const fs::path& data, int signal,
                                              const std::function<bool()>& ready) {
    const std::string errors = (dir / "stop-errors.txt").string();
    int status = -1;
    {
      e2e::RunningProcess run(endlessGame(data), errors);
      EXPECT_TRUE(run.started());
      const auto giveUp = Clock::now() + std::chrono::seconds(30);
      // When the time is up the signal is sent all the same, and the caller's checks on status and
      // output decide the outcome.
      while (!ready() && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      run.signal(signal);
      status = run.wait();
    }
    std::ostringstream said;
    said << std::ifstream(errors).rdbuf();
    return {status, said.str()};
  }
  // Wall time of a whole short run with a fresh store: start-up, first run and exit.
  Clock::duration shortRunTime() {
    // The store is fresh only on the first call in a test; a second call would find the first
    // one's files in the same folder and time a shorter path.
    const auto start = Clock::now();
    EXPECT_EQ(game(dir / "timing", {"--frames", "2"}).exitCode, 0);
    return Clock::now() - start;
  }
  void sleepUpTo(Clock::duration longest) {
    std::uniform_int_distribution<long long> pick(0, longest.count());
    std::this_thread::sleep_for(Clock::duration(pick(random)));
  }
  // SQLite keeps its rollback journal under this name while a transaction writes, so one that
  // outlives the process marks a write cut short.
  static bool hasJournal(const fs::path& store) { return fs::exists(store.string() + "-journal"); }

  testing_support::TempDir folder{"pp-store-file"};
  // Has to stay below `folder`: members are initialised in the order of their declaration, and
  // this one calls into it.
  const fs::path& dir = folder.path();
  // The fixed seed repeats the same series of draws in every run, though the moment a kill lands
  // still shifts with the machine's speed.
  std::mt19937 random{20261223};
};

TEST_F(StoreFileTest, KilledAnyTimeInAFirstRunTheStoreIsWholeAndTheNextRunHasEveryKey) {
  // Kills are spread over 1.2 times a short run, so that some may fall after start-up: 500 ms
  // gives 600 ms. The multiplication comes first because 12 / 10 alone is 1 in whole numbers.
  const auto window = shortRunTime() * 12 / 10;
  int cutWrites = 0, empty = 0;
  for (int kill = 0; kill < killCount(); ++kill) {
    // A folder for each kill makes every round a first run.
    const fs::path data = dir / ("run" + std::to_string(kill));
    const fs::path store = data / "settings.sqlite";
    {
      e2e::RunningProcess run(endlessGame(data));
      ASSERT_TRUE(run.started());
      sleepUpTo(window);
      run.signal(SIGKILL);
      run.wait();
    }
    // Look for the journal before readStore(), whose opening of the database rolls the write back
    // and removes the file.
    cutWrites += hasJournal(store) ? 1 : 0;
    const StoredFile killed = readStore(store);
    EXPECT_TRUE(killed.whole) << kill;
    // All of the first-run values or none: never a store without LEVEL.
    const int keys = killed.firstRunKeys();
    EXPECT_TRUE(keys == 0 || keys == kFirstRunKeyCount) << keys;
    empty += keys == 0 ? 1 : 0;

    ASSERT_EQ(game(data, {"--frames", "2"}).exitCode, 0);
    const StoredFile reopened = readStore(store);
    EXPECT_TRUE(reopened.whole);
    EXPECT_EQ(reopened.firstRunKeys(), kFirstRunKeyCount);
    EXPECT_EQ(reopened.value("LEVEL"), 1);
  }
  // The counts are printed and not asserted, because how many kills hit a write depends on timing.
  std::printf("first runs: %d kills, %d cut a write short, %d before the first-run values\n",
              killCount(), cutWrites, empty);
}

TEST_F(StoreFileTest, KilledAnyTimeInPurchasesNoTeamIsPaidForWithoutBeingUnlocked) {
  const fs::path store = dir / "settings.sqlite";
  int cutWrites = 0;
  for (int kill = 0; kill < killCount(); ++kill) {
    // All rounds share one store, so the marker of the round before must go, or the wait below
    // would end before this loop has begun buying.
    fs::remove(dir / "buying");
    {
      e2e::RunningProcess run({PP_PURCHASE_LOOP, dir.string()});
      ASSERT_TRUE(run.started());
      const auto giveUp = Clock::now() + std::chrono::seconds(30);
      while (!fs::exists(dir / "buying") && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ASSERT_TRUE(fs::exists(dir / "buying"));
      sleepUpTo(std::chrono::milliseconds(40));
      run.signal(SIGKILL);
      // Death by SIGKILL is reported as 128 + 9 = 137; another status means that the loop was gone
      // before the signal came.
      EXPECT_EQ(run.wait(), 128 + SIGKILL) << "the purchase loop stopped by itself";
    }
    cutWrites += hasJournal(store) ? 1 : 0;
    // The store is checked twice, first as the kill left it and then after a normal run has opened
    // it.
    for (const bool reopened : {false, true}) {
      if (reopened) {
        ASSERT_EQ(game(dir, {"--frames", "2"}).exitCode, 0);
      }
      const StoredFile stored = readStore(store);
      EXPECT_TRUE(stored.whole);
      EXPECT_EQ(stored.firstRunKeys(), kFirstRunKeyCount);
      const long long owned = stored.pointsOwned();
      // The three teams cost 1000 + 2000 + 3000 = 6000 together, so a purchase only moves points
      // from the balance to a team. Paying 2000 without the unlock would leave 4000, and an unlock
      // without the payment would give 8000.
      EXPECT_TRUE(owned == 0 || owned == 6000)
          << "balance " << stored.value("TOTAL_SCORE") << " and the unlocked teams add to " << owned
          << (reopened ? " after a run" : " at the kill");
    }
  }
  std::printf("purchases: %d kills, %d cut a write short\n", killCount(), cutWrites);
}

TEST_F(StoreFileTest, TermAndIntEndAHeadlessRunCleanlyAndSayWhy) {
  for (const int signal : {SIGTERM, SIGINT}) {
    const fs::path data = dir / std::to_string(signal);
    // Once the first-run values are there the run is in its frames.
    const auto [status, said] = stopEndlessGame(data, signal, [&] {
      return readStore(data / "settings.sqlite").firstRunKeys() >= kFirstRunKeyCount;
    });
    // The status follows the shell's convention: 143 for SIGTERM, 130 for SIGINT.
    EXPECT_EQ(status, 128 + signal);
    const auto lines = e2e::linesOf(said);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(),
              signal == SIGTERM ? "info: Stopped by SIGTERM" : "info: Stopped by SIGINT");
    EXPECT_FALSE(hasJournal(data / "settings.sqlite"));
    EXPECT_EQ(readStore(data / "settings.sqlite").firstRunKeys(), kFirstRunKeyCount);
  }
}

// A stop while the game is still loading (its first milliseconds: the store is open, the
// content not yet built) ends it as cleanly as a stop between frames.
TEST_F(StoreFileTest, ATermWhileTheGameLoadsStillEndsItCleanly) {
  const fs::path data = dir / "early";
  // The file's existence is enough here, so the signal can come before the first-run values are
  // stored. That is why this test makes no claim about the keys.
  const auto [status, said] =
      stopEndlessGame(data, SIGTERM, [&] { return fs::exists(data / "settings.sqlite"); });
  EXPECT_EQ(status, 128 + SIGTERM);
  EXPECT_NE(said.find("info: Stopped by SIGTERM"), std::string::npos) << said;
  EXPECT_FALSE(hasJournal(data / "settings.sqlite"));
}

// A player's progress, stored by earlier runs.
class PlayedStoreTest : public StoreFileTest {
 protected:
  // The first run creates the table and its rows, which the updates need, as they add none. The
  // level and score are set to values a fresh start would not give, so a reset store shows up.
  PlayedStoreTest() {
    EXPECT_EQ(game(dir, {"--frames", "2"}).exitCode, 0);
    EXPECT_TRUE(exec(store,
                     "UPDATE settings SET value = 5 WHERE key = 'LEVEL';"
                     "UPDATE settings SET value = 4321 WHERE key = 'TOTAL_SCORE';"
                     "UPDATE settings SET value = 1 WHERE key = 'IS_LOCKED_CAR2';"));
  }
  void expectProgressKept() {
    const StoredFile stored = readStore(store);
    EXPECT_TRUE(stored.whole);
    EXPECT_EQ(stored.value("LEVEL"), 5);
    EXPECT_EQ(stored.value("TOTAL_SCORE"), 4321);
    EXPECT_EQ(stored.value("IS_LOCKED_CAR2"), 1);
    // Nothing else may lie in the folder, so a store moved aside under another name fails here.
    // Tests that use this check must keep their own files out of `dir`.
    for (const auto& entry : fs::directory_iterator(dir))
      EXPECT_EQ(entry.path().filename(), "settings.sqlite");
  }
  static int linesNaming(const e2e::ProcessResult& run, const std::string& text) {
    int count = 0;
    for (const auto& line : e2e::linesOf(run.err))
      count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

  const fs::path store = dir / "settings.sqlite";
};

TEST_F(PlayedStoreTest, AStoreLockedByAnotherProgramIsNeverMovedAsideAndTheRunSaysSoOnce) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
  // An exclusive transaction keeps the game from the store for its whole run. It is rolled back
  // before expectProgressKept(), which has to read the file itself.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto locked = game(dir, {"--frames", "10"});
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_EQ(locked.exitCode, 0);
  // Ten frames and a single line: the message must not come back with each frame or each failed
  // access.
  EXPECT_EQ(linesNaming(locked, "settings.sqlite"), 1) << locked.err;
  EXPECT_EQ(linesNaming(locked, "in use by another program"), 1) << locked.err;
  expectProgressKept();
}

// Each round's run fills in what its statement removed, so the next starts from a full set of
// keys. The last case also drops a key other than the mark. As firstRunKeys() looks only for
// presence, the two cases that change the mark's value rest mainly on the progress check.
TEST_F(PlayedStoreTest, AMissingOrOddFirstRunMarkKeepsTheProgressAndIsFilledIn) {
  for (const char* mark : {"DELETE FROM settings WHERE key = 'IS_FIRST_TIME'",
                           "UPDATE settings SET value = 2 WHERE key = 'IS_FIRST_TIME'",
                           "UPDATE settings SET value = 'yes' WHERE key = 'IS_FIRST_TIME'",
                           "DELETE FROM settings WHERE key IN ('IS_FIRST_TIME', 'LEVEL_STARS4')"}) {
    ASSERT_TRUE(exec(store, mark));
    const auto run = game(dir, {"--frames", "5"});
    EXPECT_EQ(run.exitCode, 0) << mark;
    expectProgressKept();
    EXPECT_EQ(readStore(store).firstRunKeys(), kFirstRunKeyCount) << mark;
  }
}

}  // namespace
