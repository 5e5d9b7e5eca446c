// The settings store: string keys to 32-bit integers that outlive the run. The desktop and
// phone builds keep it in one SQLite file, written through on every set, so a killed game
// loses nothing; tests use the in-memory store.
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

class SettingsStore {
 public:
  using Entries = std::vector<std::pair<std::string, std::int32_t>>;
  using WriteListener = std::function<void(std::string_view key, std::int32_t value)>;

  virtual ~SettingsStore() = default;
  virtual std::optional<std::int32_t> find(std::string_view key) const = 0;
  virtual void setInt(std::string_view key, std::int32_t value) = 0;
  // Every key and its value, in key order.
  virtual Entries entries() const = 0;

  // Told of every set, as it happens.
  void setWriteListener(WriteListener listener) { writeListener_ = std::move(listener); }

  // A missing key reads as `fallback`.
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const {
    return find(key).value_or(fallback);
  }
  bool hasKey(std::string_view key) const { return find(key).has_value(); }

 protected:
  void wrote(std::string_view key, std::int32_t value) const {
    if (writeListener_) writeListener_(key, value);
  }

 private:
  WriteListener writeListener_;
};

class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<std::int32_t> find(std::string_view key) const override;
  void setInt(std::string_view key, std::int32_t value) override;
  Entries entries() const override { return Entries(values_.begin(), values_.end()); }

 protected:
  std::map<std::string, std::int32_t, std::less<>> values_;
};

// Opens (and creates) the store file. A damaged or unreadable file is reported in one
// line, moved aside under a new name and replaced by a fresh store. When no file can be
// used at all the store lives in memory for this run, and says so.
std::unique_ptr<SettingsStore> openSettingsFile(const std::filesystem::path& file, Log& log);

}  // namespace platform
