// Slots that the game's "static" fields live in. They belong to the engine, not to the
// process, so each run (and each test) starts from fresh values.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

namespace detail {
// A small number for each type kept in the globals, the same in every engine: looked up
// many times a frame, a slot is an index, not a hash.
inline std::size_t nextGlobalSlot() {
  static std::size_t next = 0;
  return next++;
}
template <class T>
std::size_t globalSlot() {
  static const std::size_t slot = nextGlobalSlot();
  return slot;
}
}  // namespace detail

class Globals {
 public:
  // The one T of this engine, made with its default constructor on first use.
  template <class T>
  T& get() {
    const std::size_t index = detail::globalSlot<T>();
    if (index >= slots_.size()) slots_.resize(index + 1);
    std::shared_ptr<void>& slot = slots_[index];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  std::vector<std::shared_ptr<void>> slots_;
};

}  // namespace platform
