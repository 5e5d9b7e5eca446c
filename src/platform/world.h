// The scene graph: every live scene object and component, in creation order, and the
// lifecycle that turns activation, enabling and destruction into the component hooks.
// Lookups by tag and by component type are indexed, and the indexes are kept right as
// objects and components come and go, so asking every frame costs little.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/handle_table.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

namespace platform {

class Engine;
class Scheduler;
class Time;

class World {
 public:
  World(Engine& engine, Scheduler& scheduler, const Time& time);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  Engine& engine() const { return engine_; }
  const HandleTable& handles() const { return handles_; }

  SceneObject& create(std::string name, SceneObject* parent = nullptr);
  // Destroyed objects read as empty at once and get no further calls; their memory is
  // released at the end of the frame. A delay counts in game time.
  void destroy(SceneObject& object, float delay = 0.0f);
  void destroy(Component& component);

  // Only objects active in the hierarchy are found, in creation order.
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  // Calls `visit` with each of them in turn, without making a list.
  template <class Visit>
  void forEachWithTag(std::string_view tag, Visit&& visit) const;
  // The same, as weak references for a component to keep.
  std::vector<ObjectRef> referencesWithTag(std::string_view tag) const;
  SceneObject* findByName(std::string_view name) const;
  template <class T>
  T* findComponent() const;
  template <class T>
  std::vector<T*> findComponents() const;
  // Calls `visit` with each of them in turn, without making a list.
  template <class T, class Visit>
  void forEachComponent(Visit&& visit) const;
  std::size_t objectCount() const;
  // Moves on whenever the hierarchy or what lives in it changes: an object made, destroyed,
  // moved to another parent or place among its siblings, (de)activated; a component added,
  // destroyed, enabled or disabled. What is derived from the hierarchy is kept until then.
  std::uint64_t structureVersion() const { return structureVersion_; }

  // While a build scope is open, creation hooks wait until the whole build is done, so a
  // component sees the designer values and the siblings that its builder set up.
  class BuildScope {
   public:
    explicit BuildScope(World& world);
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();

   private:
    World& world_;
  };

  // Frame loop use.
  void runPendingStarts();
  void runPhase(Phase phase);
  void flushDestroyed();
  // Destroys every object that is not kept across loads, then flushes.
  void unloadScene();

 private:
  friend class SceneObject;
  friend class Component;

  void attachComponent(Component& component);
  void refreshComponent(Component& component) { refresh(component); }
  void activityChanged(SceneObject& object);
  void ensureCreated(Component& component);
  void refresh(Component& component);
  void markDying(SceneObject& object);
  void markDying(Component& component);
  void finishBuild();
  void runDelayedDestroys();
  bool eraseDying();
  void structureChanged() { ++structureVersion_; }

  // Tag index: live objects by tag, in creation order; untagged objects are not listed.
  void tagChanged(SceneObject& object, const std::string& oldTag);
  void index(SceneObject& object);
  void unindex(SceneObject& object);
  const std::vector<SceneObject*>* tagged(std::string_view tag) const;
  struct TagHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view tag) const {
      return std::hash<std::string_view>{}(tag);
    }
  };

  // Type index: for each component type asked for, the components that are one (base
  // classes match too), in creation order; made on the first question.
  struct TypeIndex {
    bool (*matches)(const Component&);
    std::vector<Component*> components;
  };
  template <class T>
  const std::vector<Component*>& componentsOfType() const;
  static bool findable(const Component& component);
  TypeIndex& typeIndex(std::size_t slot, bool (*matches)(const Component&)) const;

  Engine& engine_;
  Scheduler& scheduler_;
  const Time& time_;
  HandleTable handles_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;
  // For each phase, the components whose type has its own hook for it, in creation order.
  std::array<std::vector<Component*>, kPhaseCount> phaseMembers_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> pendingCreation_;
  struct DelayedDestroy {
    ObjectRef object;
    double dueAt;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  int buildDepth_ = 0;
  bool anyDying_ = false;
  std::uint64_t nextSerial_ = 0;
  std::uint64_t structureVersion_ = 0;
  std::unordered_map<std::string, std::vector<SceneObject*>, TagHash, std::equal_to<>> tagged_;
  mutable std::vector<std::unique_ptr<TypeIndex>> typeIndexes_;  // by type slot
};

template <class T>
const std::vector<Component*>& World::componentsOfType() const {
  constexpr auto matches = [](const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
  };
  return typeIndex(detail::componentTypeSlot<T>(), matches).components;
}

template <class Visit>
void World::forEachWithTag(std::string_view tag, Visit&& visit) const {
  auto visitActive = [&](SceneObject* object) {
    if (!object->dying_ && object->activeInHierarchy_) visit(*object);
  };
  if (!tag.empty()) {
    if (const auto* list = tagged(tag)) {
      for (SceneObject* object : *list)
        visitActive(object);
    }
    return;
  }
  for (const auto& object : objects_) {
    if (object->tag_.empty()) visitActive(object.get());
  }
}

template <class T>
T* World::findComponent() const {
  for (Component* component : componentsOfType<T>()) {
    if (findable(*component)) return static_cast<T*>(component);
  }
  return nullptr;
}

template <class T, class Visit>
void World::forEachComponent(Visit&& visit) const {
  for (Component* component : componentsOfType<T>()) {
    if (findable(*component)) visit(*static_cast<T*>(component));
  }
}

template <class T>
std::vector<T*> World::findComponents() const {
  std::vector<T*> found;
  forEachComponent<T>([&](T& match) { found.push_back(&match); });
  return found;
}

}  // namespace platform
