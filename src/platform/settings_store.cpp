/*
 * Provides the in-memory store and decides which store a run gets. openSettingsFile prepares the
 * folder, tries the SQLite store and, if that fails, goes by the kind of failure: busy or unusable
 * falls back to memory, damaged goes through replaceDamaged. Every path ends in a store, so the
 * caller gets no null, and whatever went wrong has been logged by then.
 */
#include "platform/settings_store.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/log.h"
#include "platform/sqlite_settings_store.h"

namespace platform {

std::optional<std::int32_t> MemorySettingsStore::find(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

bool MemorySettingsStore::commit(const std::vector<Setting>& entries) {
  keep(entries);
  return true;
}

bool MemorySettingsStore::setInts(const std::vector<Setting>& entries) {
  keep(entries);
  return true;
}

// Of duplicate keys the last one wins. The listener hears of each entry once it is in the map, so
// a find from inside the listener sees the new value, though not yet the entries after it.
void MemorySettingsStore::keep(const std::vector<Setting>& entries, bool saved) {
  for (const Setting& entry : entries) {
    values_.insert_or_assign(entry.key, entry.value);
    wrote(entry.key, entry.value, saved);
  }
}

namespace {

// UTC time as digits and a dash, which suits a file name and keeps names in time order.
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
  // Taken once, so all attempts share one stamp: the first name has no number, the following ones
  // end in -1, -2 and so on up to -999.
  const std::string stamp = timestamp();
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::string suffix = ".damaged-" + stamp;
    if (attempt > 0) suffix += "-" + std::to_string(attempt);
    fs::path target = file;
    target += suffix;
    std::error_code error;
    if (fs::exists(target, error)) continue;
    // The main file goes first: if it cannot be moved, its journals have not been touched either.
    fs::rename(file, target, error);
    if (error) return std::nullopt;
    // SQLite finds these files by the database's name, so they must take the new name along with
    // it. Left behind, they would sit beside the fresh store as if they were its own.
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

std::unique_ptr<SettingsStore> inMemory(Log& log, const std::string& why) {
  log.error(why + "; progress will not be saved this run");
  return std::make_unique<MemorySettingsStore>();
}

std::unique_ptr<SettingsStore> opened(std::unique_ptr<SqliteSettingsStore> store,
                                      const std::filesystem::path& file, Log& log) {
  if (store->readOnly())
    log.error("Settings store " + file.string() +
              " is read-only; changes are kept for this run only");
  return store;
}

// Only a file that is there and damaged is moved aside; the fresh store takes its place.
std::unique_ptr<SettingsStore> replaceDamaged(const std::filesystem::path& file, Log& log,
                                              const std::string& reason) {
  const std::string damaged = "Settings store " + file.string() + " is damaged (" + reason + ")";
  // The path has to be free before the next open, which would otherwise meet the damaged file
  // again. The failed store has already closed its connection by now.
  const std::optional<std::filesystem::path> aside = moveAside(file);
  if (!aside) return inMemory(log, damaged + " and cannot be moved aside");
  StoreFailure fresh;
  auto store = SqliteSettingsStore::open(file, log, fresh);
  if (!store) {
    return inMemory(log, damaged + "; kept it as " + aside->string() +
                             ", but a fresh store cannot be made (" + fresh.reason + ")");
  }
  log.error(damaged + "; kept it as " + aside->string() + " and started a fresh store");
  return opened(std::move(store), file, log);
}

}  // namespace

std::unique_ptr<SettingsStore> openSettingsFile(const std::filesystem::path& file, Log& log) {
  namespace fs = std::filesystem;
  std::error_code error;
  // A bare file name has no parent to create. A folder that already exists is not an error.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) {
    return inMemory(log, "Settings folder " + file.parent_path().string() + " cannot be created (" +
                             error.message() + ")");
  }
  const fs::file_status status = fs::status(file, error);
  // A missing file passes this test, and SQLite then creates it. Links are followed, so a link to
  // a regular file passes too, while a folder is turned away before SQLite sees it.
  if (fs::exists(status) && !fs::is_regular_file(status))
    return inMemory(log, "Settings store " + file.string() + " is not a file");

  StoreFailure failure;
  if (auto store = SqliteSettingsStore::open(file, log, failure))
    return opened(std::move(store), file, log);
  switch (failure.kind) {
    case StoreFailure::Kind::Busy:
      return inMemory(log, "Settings store " + file.string() + " is in use by another program (" +
                               failure.reason + ")");
    case StoreFailure::Kind::Unusable:
      return inMemory(
          log, "Settings store " + file.string() + " cannot be used (" + failure.reason + ")");
    // Leaves the switch for replaceDamaged; the other kinds have returned, so their file stays
    // where it is.
    case StoreFailure::Kind::Damaged: break;
  }
  return replaceDamaged(file, log, failure.reason);
}

}  // namespace platform
