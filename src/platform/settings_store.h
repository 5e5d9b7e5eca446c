// The settings store: string keys to 32-bit integers that outlive the run. The desktop and
// phone builds keep it in one SQLite file, written through on every change, each change in
// one transaction, so a killed game loses nothing and never leaves half a change; tests
// use the in-memory store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Log;

struct Setting {
  std::string key;
  std::int32_t value = 0;
};

class SettingsStore {
 public:
  using Entries = std::vector<std::pair<std::string, std::int32_t>>;
  // `saved`: the value reached the store's file; false when it is kept for this run only.
  using WriteListener = std::function<void(std::string_view key, std::int32_t value, bool saved)>;

  virtual ~SettingsStore() = default;
  virtual std::optional<std::int32_t> find(std::string_view key) const = 0;
  // All or nothing: false when the store could not take every entry, and then nothing has
  // changed, in memory either.
  virtual bool commit(const std::vector<Setting>& entries) = 0;
  // Writes the entries together. When the store cannot take them they are kept in memory
  // for the rest of the run, which the store says once; the answer is whether they were
  // saved.
  virtual bool setInts(const std::vector<Setting>& entries) = 0;
  // Every key and its value, in key order.
  virtual Entries entries() const = 0;
  // Told of every value the store takes, as it takes it.
  void setWriteListener(WriteListener listener) { writeListener_ = std::move(listener); }

  void setInt(std::string_view key, std::int32_t value) { setInts({{std::string(key), value}}); }
  // A missing key reads as `fallback`.
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const {
    return find(key).value_or(fallback);
  }
  bool hasKey(std::string_view key) const { return find(key).has_value(); }

 protected:
  void wrote(std::string_view key, std::int32_t value, bool saved) const {
    if (writeListener_) writeListener_(key, value, saved);
  }

 private:
  WriteListener writeListener_;
};

class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<std::int32_t> find(std::string_view key) const override;
  bool commit(const std::vector<Setting>& entries) override;
  bool setInts(const std::vector<Setting>& entries) override;
  Entries entries() const override { return Entries(values_.begin(), values_.end()); }

 protected:
  void keep(const std::vector<Setting>& entries, bool saved = true);

  std::map<std::string, std::int32_t, std::less<>> values_;
};

// Opens (and creates) the store file, saying in one line whatever is wrong with it. Only
// a damaged file is moved aside under a new name and replaced by a fresh store; a file that
// is busy, read-only or cannot be opened stays where it is, and the run goes on with what
// could be read (read-only) or in memory.
std::unique_ptr<SettingsStore> openSettingsFile(const std::filesystem::path& file, Log& log);

}  // namespace platform
