// A scene object: a named, tagged node of the scene graph with a transform, children in
// sibling order and components. Objects are made and destroyed only through the World.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/transform.h"

namespace platform {

class World;
class Engine;

class SceneObject {
 public:
  SceneObject(World& world, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  World& world() const { return world_; }
  Engine& engine() const;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool hasTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  SceneObject* parent() const { return parent_; }
  // Keeping the world pose recomputes the local pose under the new parent.
  void setParent(SceneObject* parent, bool keepWorldPose = true);
  std::size_t childCount() const { return children_.size(); }
  SceneObject* child(std::size_t index) const;
  const std::vector<SceneObject*>& children() const { return children_; }
  // A direct child by name, or a descendant by a path of names such as "Stars/1".
  SceneObject* findChild(std::string_view path) const;
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();

  template <class T, class... Args>
  T& addComponent(Args&&... args);
  // The first component that is a T (base classes match too), or null. Remembered until
  // the object's components change.
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  // Calls `visit` with each of them in turn, without making a list.
  template <class T, class Visit>
  void forEachComponent(Visit&& visit) const;
  // This object first, then its descendants depth first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;

  bool isDestroyed() const { return dying_; }
  // Survives scene loads (the object is moved to the root if it has a parent).
  void keepAcrossLoads();
  bool keptAcrossLoads() const;

  const detail::Referable& referable() const { return id_; }

 private:
  friend class World;

  // The phases whose hook T has its own of. A hook that names Component's own empty one
  // (reachable from here, a friend of Component) is not; one that T or a class between
  // overrides names that class's (or cannot be named here at all), and is.
  template <class T>
  static constexpr std::uint8_t phasesOf() {
    using Hook = void (Component::*)();
    std::uint8_t phases = 0;
    if constexpr (!requires {
                    { &T::onFixedStep } -> std::same_as<Hook>;
                  })
      phases |= phaseBit(Phase::FixedStep);
    if constexpr (!requires {
                    { &T::onFrame } -> std::same_as<Hook>;
                  })
      phases |= phaseBit(Phase::Frame);
    if constexpr (!requires {
                    { &T::onLateFrame } -> std::same_as<Hook>;
                  })
      phases |= phaseBit(Phase::LateFrame);
    if constexpr (!requires {
                    { &T::onGui } -> std::same_as<Hook>;
                  })
      phases |= phaseBit(Phase::Gui);
    return phases;
  }
  Component& attach(std::unique_ptr<Component> component, std::uint8_t phases);
  void componentsChanged() { lookups_.clear(); }

  World& world_;
  std::string name_;
  std::string tag_;
  std::uint64_t serial_ = 0;  // creation order
  detail::Referable id_;
  Transform transform_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  struct Lookup {
    std::size_t typeSlot;
    Component* found;  // null: there is none
  };
  mutable std::vector<Lookup> lookups_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keepAcrossLoads_ = false;
  bool dying_ = false;
  bool reaped_ = false;
};

template <class T, class... Args>
T& SceneObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...), phasesOf<T>()));
}

template <class T>
T* SceneObject::getComponent() const {
  const std::size_t slot = detail::componentTypeSlot<T>();
  for (const Lookup& lookup : lookups_) {
    if (lookup.typeSlot == slot) return static_cast<T*>(lookup.found);
  }
  T* found = nullptr;
  for (const auto& component : components_) {
    if (component->isDestroyed()) continue;
    if ((found = dynamic_cast<T*>(component.get()))) break;
  }
  lookups_.push_back({slot, found});
  return found;
}

template <class T, class Visit>
void SceneObject::forEachComponent(Visit&& visit) const {
  for (const auto& component : components_) {
    if (component->isDestroyed()) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) visit(*match);
  }
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
  std::vector<T*> found;
  forEachComponent<T>([&](T& match) { found.push_back(&match); });
  return found;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = getComponent<T>()) return own;
  for (const SceneObject* child : children_) {
    if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace platform
