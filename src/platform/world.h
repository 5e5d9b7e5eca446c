// The scene graph: every live scene object and component, in creation order, and the
// lifecycle that turns activation, enabling and destruction into the component hooks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/handle_table.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

namespace platform {

class Engine;
class Scheduler;
class Time;

enum class Phase { FixedStep, Frame, LateFrame, Gui };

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
  // The same, as weak references for a component to keep.
  std::vector<ObjectRef> referencesWithTag(std::string_view tag) const;
  SceneObject* findByName(std::string_view name) const;
  template <class T>
  T* findComponent() const;
  template <class T>
  std::vector<T*> findComponents() const;
  std::size_t objectCount() const;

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

  Engine& engine_;
  Scheduler& scheduler_;
  const Time& time_;
  HandleTable handles_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> pendingCreation_;
  struct DelayedDestroy {
    ObjectRef object;
    double dueAt;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  int buildDepth_ = 0;
  bool anyDying_ = false;
};

template <class T>
T* World::findComponent() const {
  for (Component* component : components_) {
    if (component->isDestroyed() || !component->object().activeInHierarchy()) continue;
    if (auto* match = dynamic_cast<T*>(component)) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::findComponents() const {
  std::vector<T*> found;
  for (Component* component : components_) {
    if (component->isDestroyed() || !component->object().activeInHierarchy()) continue;
    if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
  }
  return found;
}

}  // namespace platform
