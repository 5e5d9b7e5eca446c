#include "platform/handle_table.h"

namespace platform {

Handle HandleTable::add(void* target) {
  std::uint32_t index = 0;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].target = target;
  return Handle{index, slots_[index].generation};
}

void HandleTable::release(Handle handle) {
  if (resolve(handle) == nullptr) return;
  Slot& slot = slots_[handle.index];
  slot.target = nullptr;
  // Skip 0 on wrap-around so that a default handle can never match.
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(handle.index);
}

}  // namespace platform
