// The base of every behaviour. The engine calls the hooks below in the frame order of
// the house: created, enabled, before the first frame, fixed step, per frame, late, the
// GUI passes, disabled and destroyed. A component on an inactive object gets no calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ref.h"
#include "platform/routine.h"

namespace platform {

class Collider;
class Engine;
class SceneObject;
class Transform;
class World;
struct Contact;

using RoutineId = std::uint64_t;

// The per-frame phases that call every component, in the frame's order.
enum class Phase { FixedStep, Frame, LateFrame, Gui };
inline constexpr std::size_t kPhaseCount = 4;
constexpr std::uint8_t phaseBit(Phase phase) {
  return static_cast<std::uint8_t>(1u << static_cast<unsigned>(phase));
}

namespace detail {
// A small number for each component type that is looked up, for the lookup caches.
std::size_t nextComponentTypeSlot();
template <class T>
std::size_t componentTypeSlot() {
  static const std::size_t slot = nextComponentTypeSlot();
  return slot;
}
}  // namespace detail

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, created and not destroyed.
  bool isActiveAndEnabled() const { return live_; }
  bool isDestroyed() const { return dying_; }

  // Starts a routine owned by this component; it runs at once up to its first wait.
  // Deactivating or destroying the object stops it.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // Runs `call` after `delay` seconds of game time, under `name` so that it can be
  // cancelled or asked after. Deactivating or destroying the object cancels it.
  void callAfter(std::string name, float delay, std::function<void()> call);
  void cancelCall(std::string_view name);
  bool isCallPending(std::string_view name) const;

  const detail::Referable& referable() const { return id_; }

 protected:
  virtual void onCreated() {}
  virtual void onEnabled() {}
  virtual void onDisabled() {}
  virtual void onFirstFrame() {}
  virtual void onFixedStep() {}
  virtual void onFrame() {}
  virtual void onLateFrame() {}
  virtual void onGui() {}
  virtual void onDestroyed() {}
  // Physics, after each fixed step: trigger volumes entered, still overlapped (every step,
  // the first included) and left; touching colliders likewise.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onContactEnter(const Contact& /*contact*/) {}
  virtual void onContactStay(const Contact& /*contact*/) {}
  virtual void onContactExit(const Contact& /*contact*/) {}

 private:
  friend class World;
  friend class SceneObject;
  friend class ComponentHooks;

  SceneObject* object_ = nullptr;
  detail::Referable id_;
  std::uint8_t phases_ = 0;  // phaseBit()s of the phases its type has its own hook for
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool dying_ = false;
  bool reaped_ = false;
};

}  // namespace platform
