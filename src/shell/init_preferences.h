// Writes the first-run values of the stored progress, once per install.
#pragma once

#include "platform/component.h"

namespace platform {
class SettingsStore;
}

namespace game {

class InitPreferences : public platform::Component {
 protected:
  void onFirstFrame() override;
};

// The first-run initialisation itself: does nothing once it has run.
void initialisePreferences(platform::SettingsStore& store);

}  // namespace game
