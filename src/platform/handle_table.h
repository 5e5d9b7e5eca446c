// Index-plus-generation handles: a reference keeps the slot index and the generation it
// saw, and reads empty as soon as the slot's target is released.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live target
};

class HandleTable {
 public:
  Handle add(void* target);
  void release(Handle handle);
  void* resolve(Handle handle) const {
    if (handle.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
  }

 private:
  struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace platform
