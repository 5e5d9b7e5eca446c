// Writes the first-run values of the stored progress, all in one go, once per install.
#pragma once

#include "platform/component.h"

namespace platform {
class Log;
class SettingsStore;
}  // namespace platform

namespace game {

class InitPreferences : public platform::Component {
 protected:
  void onFirstFrame() override;
};

// The first-run initialisation itself. Only a store with none of the keys is a first run;
// a store that misses some gets their first-run values, said in the log, and keeps every
// value it has. Does nothing once every key is there.
void initialisePreferences(platform::SettingsStore& store, platform::Log& log);

}  // namespace game
