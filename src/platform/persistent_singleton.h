// One component of a type that outlives scene loads: the first one made keeps its object
// across loads; copies that a reloaded scene brings destroy their own objects. The slot
// lives in the engine's globals, so each engine (each test) starts empty.
#pragma once

#include "platform/engine.h"
#include "platform/globals.h"
#include "platform/world.h"

namespace platform {

template <class T>
class PersistentSingleton : public Component {
 public:
  // The registered instance, found in the loaded scenes (and kept) if there is none yet;
  // null when no component of the type exists.
  static T* Instance(Engine& engine) {
    Ref<T>& slot = engine.globals().get<Slot>().m_instance;
    if (!slot) {
      if (T* found = engine.world().findComponent<T>()) {
        slot = found;
        found->object().keepAcrossLoads();
      }
    }
    return slot.get();
  }

 protected:
  // The creation step: true when this component is (now) the instance; false when it was a
  // copy and its object is on its way out.
  bool claimInstance() {
    Ref<T>& slot = engine().globals().template get<Slot>().m_instance;
    if (!slot) {
      slot = static_cast<T*>(this);
      object().keepAcrossLoads();
      onClaimed();
      return true;
    }
    if (slot.get() == this) return true;
    engine().world().destroy(object());
    return false;
  }
  virtual void onClaimed() {}

 private:
  struct Slot {
    Ref<T> m_instance;
  };
};

}  // namespace platform
