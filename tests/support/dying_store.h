// A store whose file stops taking writes after a given number of them, as when the game is
// killed there: `file` holds what reached it, which is what the next run would find.
// Each write reaches it whole or not at all, as a transaction does.
#pragma once

#include <map>
#include <string>

#include "platform/settings_store.h"

namespace testing_support {

class DyingStore : public platform::MemorySettingsStore {
 public:
  explicit DyingStore(int writesBeforeDying) : writesLeft_(writesBeforeDying) {}

  bool commit(const std::vector<platform::Setting>& entries) override {
    if (!write(entries)) return false;
    keep(entries);
    return true;
  }
  bool setInts(const std::vector<platform::Setting>& entries) override {
    const bool saved = write(entries);
    keep(entries, saved);
    return saved;
  }

  // Values there before the run, in the file and in memory.
  void seed(const std::vector<platform::Setting>& entries) {
    for (const platform::Setting& entry : entries)
      file[entry.key] = entry.value;
    keep(entries);
  }

  std::map<std::string, std::int32_t> file;

 private:
  bool write(const std::vector<platform::Setting>& entries) {
    if (writesLeft_ <= 0) return false;
    --writesLeft_;
    for (const platform::Setting& entry : entries)
      file[entry.key] = entry.value;
    return true;
  }

  int writesLeft_;
};

}  // namespace testing_support
