// A settings store that tells after each change that it has changed, so that the page can
// copy the file it wrote into the browser's lasting storage.
#pragma once

#include <functional>
#include <memory>

#include "platform/settings_store.h"

namespace web {

class PersistingStore : public platform::SettingsStore {
 public:
  PersistingStore(std::unique_ptr<platform::SettingsStore> inner, std::function<void()> changed);

  std::optional<std::int32_t> find(std::string_view key) const override;
  bool commit(const std::vector<platform::Setting>& entries) override;
  bool setInts(const std::vector<platform::Setting>& entries) override;
  Entries entries() const override { return inner_->entries(); }

 private:
  std::unique_ptr<platform::SettingsStore> inner_;
  std::function<void()> changed_;
};

}  // namespace web
