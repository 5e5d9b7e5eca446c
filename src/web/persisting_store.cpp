/*
 * Wraps another settings store, forwarding reads and writes to it and calling changed_ after
 * writes. The inner store's write listener is routed to this object's own wrote.
 */
#include "web/persisting_store.h"

#include <utility>

namespace web {

PersistingStore::PersistingStore(std::unique_ptr<platform::SettingsStore> inner,
                                 std::function<void()> changed)
    : inner_(std::move(inner)), changed_(std::move(changed)) {
  inner_->setWriteListener(
      [this](std::string_view key, std::int32_t value, bool saved) { wrote(key, value, saved); });
}

std::optional<std::int32_t> PersistingStore::find(std::string_view key) const {
  return inner_->find(key);
}

bool PersistingStore::commit(const std::vector<platform::Setting>& entries) {
  const bool taken = inner_->commit(entries);
  if (taken) changed_();
  return taken;
}

bool PersistingStore::setInts(const std::vector<platform::Setting>& entries) {
  const bool saved = inner_->setInts(entries);
  // Unlike commit, which stays silent when refused, this tells of a change even when saved is
  // false.
  changed_();
  return saved;
}

}  // namespace web
