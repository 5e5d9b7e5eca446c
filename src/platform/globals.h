// Slots that the game's "static" fields live in. They belong to the engine, not to the
// process, so each run (and each test) starts from fresh values.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {

class Globals {
 public:
  // The one T of this engine, made with its default constructor on first use.
  template <class T>
  T& get() {
    auto& slot = slots_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace platform
