// The persistent singleton: the first component of its type keeps its object across scene
// loads; copies that a reloaded scene brings destroy their own objects.
#pragma once

#include "platform/engine.h"

namespace game {

template <class T>
class Singleton : public platform::Component {
 public:
  // The registered instance, found in the loaded scenes (and kept) if there is none yet;
  // null when no component of the type exists.
  static T* Instance(platform::Engine& engine) {
    platform::Ref<T>& slot = engine.globals().get<Slot>().m_instance;
    if (!slot) {
      if (T* found = engine.world().findComponent<T>()) {
        slot = found;
        found->object().keepAcrossLoads();
      }
    }
    return slot.get();
  }

 protected:
  void onCreated() override {
    platform::Ref<T>& slot = engine().globals().get<Slot>().m_instance;
    if (!slot) {
      slot = static_cast<T*>(this);
      object().keepAcrossLoads();
      engine().log().info("Singelton Created...");
    } else if (slot.get() != this) {
      engine().world().destroy(object());
    }
  }

 private:
  struct Slot {
    platform::Ref<T> m_instance;
  };
};

}  // namespace game
