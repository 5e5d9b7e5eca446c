// The game's persistent singleton: the first component of its type keeps its object across
// scene loads and says so in the log; copies that a reloaded scene brings destroy their
// own objects.
#pragma once

#include "platform/log.h"
#include "platform/persistent_singleton.h"

namespace game {

template <class T>
class Singleton : public platform::PersistentSingleton<T> {
 protected:
  void onCreated() override { this->claimInstance(); }
  void onClaimed() override { this->engine().log().debug("Singelton Created..."); }
};

}  // namespace game
