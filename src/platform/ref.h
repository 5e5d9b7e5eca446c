// Weak references to scene objects and components. They never keep their target alive
// and read as empty once it has been destroyed, so a stale reference cannot dangle.
#pragma once

#include <cassert>

#include "platform/handle_table.h"

namespace platform {

class SceneObject;
class Component;

namespace detail {
// What every referable thing exposes to the references: its table and its handle.
struct Referable {
  const HandleTable* table = nullptr;
  Handle handle;
};
}  // namespace detail

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(SceneObject* object);  // NOLINT: a raw pointer converts to a weak reference
  ObjectRef(SceneObject& object) : ObjectRef(&object) {}  // NOLINT

  SceneObject* get() const {
    return table_ ? static_cast<SceneObject*>(table_->resolve(handle_)) : nullptr;
  }
  SceneObject* operator->() const {
    SceneObject* target = get();
    assert(target && "dereferenced an empty object reference");
    return target;
  }
  SceneObject& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = ObjectRef(); }

  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }
  friend bool operator==(const ObjectRef& a, const SceneObject* b) { return a.get() == b; }

 private:
  const HandleTable* table_ = nullptr;
  Handle handle_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component) {  // NOLINT: a raw pointer converts to a weak reference
    if (component) {
      const detail::Referable& id = component->referable();
      table_ = id.table;
      handle_ = id.handle;
    }
  }
  Ref(T& component) : Ref(&component) {}  // NOLINT

  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT: upcast

  T* get() const {
    if (!table_) return nullptr;
    return static_cast<T*>(static_cast<Component*>(table_->resolve(handle_)));
  }
  T* operator->() const {
    T* target = get();
    assert(target && "dereferenced an empty component reference");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  const HandleTable* table_ = nullptr;
  Handle handle_;
};

}  // namespace platform
