// Binds a control's event to an operation of a component, through a weak reference, as
// designers bind buttons to screens.
#pragma once

#include <functional>

#include "platform/ref.h"

namespace content {

template <class T, class... Args>
std::function<void()> call(T& target, void (T::*operation)(Args...), Args... args) {
  platform::Ref<T> ref(target);
  return [ref, operation, args...] {
    if (T* component = ref.get()) (component->*operation)(args...);
  };
}

}  // namespace content
