// The settings store kept in one SQLite file. Reads come from the copy in memory; every
// change goes to the file in one transaction. Used through openSettingsFile.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Why a store file could not be opened: only Damaged justifies moving the file aside.
struct StoreFailure {
  enum class Kind { Busy, Unusable, Damaged };
  Kind kind = Kind::Unusable;
  std::string reason;  // one line
};

class SqliteSettingsStore : public MemorySettingsStore {
 public:
  // Opens, checks and reads the file; nothing, with `failure` filled in, when it cannot be
  // used. A write-protected file is opened read-only.
  static std::unique_ptr<SqliteSettingsStore> open(const std::filesystem::path& file, Log& log,
                                                   StoreFailure& failure);
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  bool readOnly() const { return !saving_; }
  bool commit(const std::vector<Setting>& entries) override;
  bool setInts(const std::vector<Setting>& entries) override;

 private:
  SqliteSettingsStore(sqlite3* db, std::filesystem::path file, Log& log);
  bool load(StoreFailure& failure);
  bool loadRows(StoreFailure& failure);
  bool hasTable(bool& found, StoreFailure& failure);
  StoreFailure failed() const;
  bool exec(const char* sql);
  bool write(const std::vector<Setting>& entries, std::string& reason);

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  std::filesystem::path file_;
  Log& log_;
  // False once writes are kept in memory only: a read-only file, or after a failed write.
  bool saving_ = true;
};

}  // namespace platform
