// The settings store: string keys to 32-bit integers that outlive the run. The desktop and
// phone builds keep it in one SQLite file, written through on every set, so a killed game
// loses nothing; tests use the in-memory store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Log;

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<std::int32_t> find(std::string_view key) const = 0;
  virtual void setInt(std::string_view key, std::int32_t value) = 0;

  // A missing key reads as `fallback`.
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const {
    return find(key).value_or(fallback);
  }
  bool hasKey(std::string_view key) const { return find(key).has_value(); }
};

class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<std::int32_t> find(std::string_view key) const override;
  void setInt(std::string_view key, std::int32_t value) override;

 protected:
  std::map<std::string, std::int32_t, std::less<>> values_;
};

// Opens (and creates) the store file. A damaged or unreadable file is reported in one
// line, moved aside under a new name and replaced by a fresh store. When no file can be
// used at all the store lives in memory for this run, and says so.
std::unique_ptr<SettingsStore> openSettingsFile(const std::filesystem::path& file, Log& log);

}  // namespace platform
