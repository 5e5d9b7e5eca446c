/*
 * Keeps the settings in a SQLite file with a full copy in memory. open connects, and load then
 * checks the file, creates the table if needed, reads the rows and prepares the upsert; from then
 * on reads use the copy, and changes pass through write before keep. saving_ decides whether the
 * file is written at all. After a failed write, commit changes nothing, while setInts turns saving
 * off for the rest of the run and goes on in memory.
 */
#include "platform/sqlite_settings_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

#include "platform/log.h"

namespace platform {

namespace {

// Waiting for another program's lock: a little at start-up, hardly at all during play,
// where a longer wait would freeze the game.
constexpr int kOpenWaitMs = 1000;
// Set at the end of load, so it governs every write made by commit and setInts.
constexpr int kPlayWaitMs = 100;

// Text from the file or from SQLite, made fit for one log line.
std::string sqliteText(std::string_view text) {
  std::string line;
  for (const char c : text) {
    if (c == '\n') {
      line += "; ";
    } else {
      // The cast keeps UTF-8 bytes, which may be negative as plain char, from being replaced by
      // question marks.
      line += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
  }
  return line;
}

std::string columnText(sqlite3_stmt* statement, int column) {
  // SQLite gives null for an SQL NULL, which a std::string cannot be built from. The text is
  // copied because the pointer does not outlive the next step or finalize.
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

StoreFailure::Kind kindOf(int code) {
  // The low byte of an extended code is its primary code: 266, a failed read, becomes 10, the
  // general I/O error, and so counts as Unusable.
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreFailure::Kind::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    // Preparing a query against a settings table that lacks the key or value column gives
    // SQLITE_ERROR, so such a file counts as damaged.
    case SQLITE_ERROR: return StoreFailure::Kind::Damaged;  // not a settings store at all
    default: return StoreFailure::Kind::Unusable;           // read-only, full, cannot open, I/O
  }
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(sqlite3* db, std::filesystem::path file, Log& log)
    : db_(db), file_(std::move(file)), log_(log) {}

SqliteSettingsStore::~SqliteSettingsStore() {
  // Finalized first, because sqlite3_close refuses to close a connection that still has
  // statements. Finalizing null does nothing, which covers a store whose load stopped early.
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::open(const std::filesystem::path& file,
                                                               Log& log, StoreFailure& failure) {
  sqlite3* db = nullptr;
  const int opened =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and must be closed. The
    // message is copied before the close; the handle is null only when memory ran out.
    failure = {kindOf(opened), sqliteText(db ? sqlite3_errmsg(db) : sqlite3_errstr(opened))};
    sqlite3_close(db);
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it. From here the store owns the
  // connection, and returning early closes it.
  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, file, log));
  // SQLite opens a write-protected file read-only instead of failing, so the outcome has to be
  // asked for.
  store->saving_ = sqlite3_db_readonly(db, "main") != 1;
  if (!store->load(failure)) return nullptr;
  return store;
}

StoreFailure SqliteSettingsStore::failed() const {
  // Call this straight after the failing call: the next call on the connection may replace the
  // code and message.
  return {kindOf(sqlite3_extended_errcode(db_)), sqliteText(sqlite3_errmsg(db_))};
}

bool SqliteSettingsStore::exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteSettingsStore::load(StoreFailure& failure) {
  sqlite3_busy_timeout(db_, kOpenWaitMs);
  sqlite3_stmt* check = nullptr;
  // The whole check, once: a file cut by a byte passes the quick one.
  if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK) {
    failure = failed();
    return false;
  }
  // A healthy file answers with the single row "ok"; otherwise the rows describe problems, and the
  // first is enough for the reason.
  const bool answered = sqlite3_step(check) == SQLITE_ROW;
  const std::string verdict = answered ? columnText(check, 0) : "";
  if (!answered) failure = failed();
  sqlite3_finalize(check);
  if (!answered) return false;
  if (verdict != "ok") {
    failure = {StoreFailure::Kind::Damaged, sqliteText(verdict)};
    return false;
  }

  bool found = false;
  if (!hasTable(found, failure)) return false;
  if (!found && saving_ &&
      !exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)")) {
    failure = failed();
    return false;
  }
  // A read-only file without the table holds no progress: nothing to read.
  if ((found || saving_) && !loadRows(failure)) return false;
  // Comes after the table is made, since preparing looks up its columns. In a read-only store
  // upsert_ stays null, which is fine because write is called only while saving_ is true.
  if (saving_ && sqlite3_prepare_v2(db_,
                                    "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                                    "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                    -1, &upsert_, nullptr) != SQLITE_OK) {
    failure = failed();
    return false;
  }
  sqlite3_busy_timeout(db_, kPlayWaitMs);
  return true;
}

bool SqliteSettingsStore::hasTable(bool& found, StoreFailure& failure) {
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db_,
                         "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'",
                         -1, &query, nullptr) != SQLITE_OK) {
    failure = failed();
    return false;
  }
  const int step = sqlite3_step(query);
  // SQLITE_DONE means the query worked and there is no such table, so found is false but the call
  // succeeds. Other results are failures.
  found = step == SQLITE_ROW;
  if (step != SQLITE_ROW && step != SQLITE_DONE) failure = failed();
  sqlite3_finalize(query);
  return step == SQLITE_ROW || step == SQLITE_DONE;
}

// Reads every entry. Values that are no whole number are left out, as if missing; values
// beyond 32 bits are read as the nearest 32-bit one, which is said in one line.
bool SqliteSettingsStore::loadRows(StoreFailure& failure) {
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &rows, nullptr) != SQLITE_OK) {
    failure = failed();
    return false;
  }
  using Limits = std::numeric_limits<std::int32_t>;
  std::string odd;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
    const std::string key = columnText(rows, 0);
    // SQLite lets a column hold other types than the declared one, so each value's type is
    // checked.
    if (sqlite3_column_type(rows, 1) != SQLITE_INTEGER) continue;
    const std::int64_t stored = sqlite3_column_int64(rows, 1);
    // A stored 3000000000 is read as 2147483647. The file keeps the original number until the key
    // is next written.
    const std::int64_t value = std::clamp<std::int64_t>(stored, Limits::min(), Limits::max());
    if (value != stored) {
      odd += (odd.empty() ? "" : ", ") + sqliteText(key) + " (" + std::to_string(stored) +
             ", read as " + std::to_string(value) + ")";
    }
    // Goes straight into the map instead of through keep, so the write listener is not told of
    // values that were merely read.
    values_[key] = static_cast<std::int32_t>(value);
  }
  // The loop also ends on an error, perhaps with some rows already read; open then drops the whole
  // store, so a partial copy is not used.
  if (step != SQLITE_DONE) failure = failed();
  sqlite3_finalize(rows);
  if (step != SQLITE_DONE) return false;
  if (!odd.empty())
    log_.warning("Settings store " + file_.string() +
                 " holds values the game cannot use as they are: " + odd);
  return true;
}

bool SqliteSettingsStore::write(const std::vector<Setting>& entries, std::string& reason) {
  // IMMEDIATE takes the write lock here, so another program's lock shows up before any entry is
  // written.
  bool written = exec("BEGIN IMMEDIATE");
  for (auto entry = entries.begin(); written && entry != entries.end(); ++entry) {
    // A statement that has been stepped must be reset before it accepts new bindings.
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, entry->key.data(), static_cast<int>(entry->key.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_int64(upsert_, 2, entry->value);
    // The first entry that fails ends the loop, and the COMMIT is then skipped.
    written = sqlite3_step(upsert_) == SQLITE_DONE;
  }
  sqlite3_reset(upsert_);
  written = written && exec("COMMIT");
  if (written) return true;
  // Read before the ROLLBACK, which would replace the message.
  reason = sqliteText(sqlite3_errmsg(db_));
  // Autocommit is on when no transaction is open: BEGIN failed, or SQLite has already rolled back
  // by itself, as it may on a full disk. A COMMIT that fails because the file is busy leaves the
  // transaction open, and it is undone here.
  if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
  return false;
}

bool SqliteSettingsStore::commit(const std::vector<Setting>& entries) {
  std::string reason;
  // The file is written before memory, so on failure both still hold the old values. saving_ stays
  // on, and a later commit tries the file again.
  if (saving_ && !write(entries, reason)) {
    log_.error("Settings could not be saved to " + file_.string() + " (" + reason +
               "); nothing was changed");
    return false;
  }
  keep(entries);
  return true;
}

bool SqliteSettingsStore::setInts(const std::vector<Setting>& entries) {
  std::string reason;
  if (saving_ && !write(entries, reason)) {
    // From here on the file keeps what it had: the run goes on with the copy in memory.
    saving_ = false;
    log_.error("Settings could not be saved to " + file_.string() + " (" + reason +
               "); changes are kept for this run only");
  }
  // Comes after saving_ is updated, so listeners learn whether these values reached the file.
  // Later calls skip write altogether, which is why the error above is logged once.
  keep(entries, saving_);
  return saving_;
}

}  // namespace platform
