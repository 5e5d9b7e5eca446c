#include "platform/settings_store.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/log.h"

namespace platform {

std::optional<std::int32_t> MemorySettingsStore::find(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void MemorySettingsStore::setInt(std::string_view key, std::int32_t value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    found->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  wrote(key, value);
}

namespace {

// Reads go to the copy in memory; every set also goes to disk in its own transaction.
class SqliteSettingsStore : public MemorySettingsStore {
 public:
  SqliteSettingsStore(sqlite3* db, std::filesystem::path file, Log& log)
      : db_(db), file_(std::move(file)), log_(log) {}
  ~SqliteSettingsStore() override {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
  }

  // Checks the file and loads every entry; false (with the reason) when it is not usable.
  bool load(std::string& reason);
  void setInt(std::string_view key, std::int32_t value) override;

 private:
  bool exec(const char* sql, std::string& reason);

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  std::filesystem::path file_;
  Log& log_;
  bool reportedWriteFailure_ = false;
};

bool SqliteSettingsStore::exec(const char* sql, std::string& reason) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  reason = message ? message : sqlite3_errmsg(db_);
  sqlite3_free(message);
  return false;
}

bool SqliteSettingsStore::load(std::string& reason) {
  sqlite3_busy_timeout(db_, 2000);
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
    reason = sqlite3_errmsg(db_);
    return false;
  }
  const int checkStep = sqlite3_step(check);
  const unsigned char* verdict = checkStep == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
  const bool healthy = verdict && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok";
  if (!healthy) reason = verdict ? reinterpret_cast<const char*>(verdict) : sqlite3_errmsg(db_);
  sqlite3_finalize(check);
  if (!healthy) return false;

  if (!exec("CREATE TABLE IF NOT EXISTS settings ("
            "key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)",
            reason))
    return false;

  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &rows, nullptr) != SQLITE_OK) {
    reason = sqlite3_errmsg(db_);
    return false;
  }
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(rows, 0);
    if (!key || sqlite3_column_type(rows, 1) != SQLITE_INTEGER) continue;
    values_[reinterpret_cast<const char*>(key)] =
        static_cast<std::int32_t>(sqlite3_column_int64(rows, 1));
  }
  sqlite3_finalize(rows);
  if (step != SQLITE_DONE) {
    reason = sqlite3_errmsg(db_);
    return false;
  }
  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                         -1, &upsert_, nullptr) != SQLITE_OK) {
    reason = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

void SqliteSettingsStore::setInt(std::string_view key, std::int32_t value) {
  MemorySettingsStore::setInt(key, value);
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(upsert_, 2, value);
  const int result = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  if (result == SQLITE_DONE) return;
  // Keep playing on the copy in memory, but say once that progress is not being saved.
  if (!reportedWriteFailure_) {
    reportedWriteFailure_ = true;
    log_.error("Settings could not be saved to " + file_.string() + " (" + sqlite3_errmsg(db_) +
               "); changes are kept for this run only");
  }
}

std::string timestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

// Moves the file (and any journal beside it) to a name that does not exist yet.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  const std::string stamp = timestamp();
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::string suffix = ".damaged-" + stamp;
    if (attempt > 0) suffix += "-" + std::to_string(attempt);
    fs::path target = file;
    target += suffix;
    std::error_code error;
    if (fs::exists(target, error)) continue;
    fs::rename(file, target, error);
    if (error) return std::nullopt;
    for (const char* journal : {"-journal", "-wal", "-shm"}) {
      fs::path from = file;
      from += journal;
      fs::path to = target;
      to += journal;
      if (fs::exists(from, error)) fs::rename(from, to, error);
    }
    return target;
  }
  return std::nullopt;
}

// Opens and checks the file; on failure `reason` says why and nothing is returned.
std::unique_ptr<SqliteSettingsStore> tryOpen(const std::filesystem::path& file, Log& log,
                                             std::string& reason) {
  sqlite3* db = nullptr;
  const int opened =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) {
    reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
    sqlite3_close(db);
    return nullptr;
  }
  // A write-protected store still holds the progress: read it, and say that nothing is saved.
  if (sqlite3_db_readonly(db, "main") == 1)
    log.error("Settings store " + file.string() +
              " is read-only; changes are kept for this run only");
  auto store = std::make_unique<SqliteSettingsStore>(db, file, log);
  if (!store->load(reason)) return nullptr;
  return store;
}

std::unique_ptr<SettingsStore> inMemory(Log& log, const std::string& why) {
  log.error(why + "; progress will not be saved this run");
  return std::make_unique<MemorySettingsStore>();
}

}  // namespace

std::unique_ptr<SettingsStore> openSettingsFile(const std::filesystem::path& file, Log& log) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) {
    return inMemory(log, "Settings folder " + file.parent_path().string() + " cannot be created (" +
                             error.message() + ")");
  }
  std::string reason;
  if (auto store = tryOpen(file, log, reason)) return store;

  const std::optional<fs::path> aside = fs::exists(file, error) ? moveAside(file) : std::nullopt;
  if (!aside) {
    return inMemory(log, "Settings store " + file.string() + " cannot be used (" + reason + ")");
  }
  log.error("Settings store " + file.string() + " is damaged (" + reason + "); kept it as " +
            aside->string() + " and started a fresh store");
  std::string freshReason;
  if (auto store = tryOpen(file, log, freshReason)) return store;
  return inMemory(log,
                  "Settings store " + file.string() + " cannot be created (" + freshReason + ")");
}

}  // namespace platform
