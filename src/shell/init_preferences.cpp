#include "shell/init_preferences.h"

#include "platform/engine.h"
#include "platform/globals.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "shell/app_constants.h"

namespace game {

namespace {
// Odd stored numbers are said once a run, not on every scene load.
struct StoredProgressChecked {
  bool done = false;
};
}  // namespace

void initialisePreferences(platform::SettingsStore& store, platform::Log& log) {
  const std::vector<platform::Setting> defaults = firstRunDefaults();
  std::vector<platform::Setting> missing;
  std::string names;
  for (const platform::Setting& entry : defaults) {
    if (store.hasKey(entry.key)) continue;
    missing.push_back(entry);
    names += (names.empty() ? "" : ", ") + entry.key;
  }
  if (missing.empty()) return;
  // A store with some of the keys has been played on: what is there is kept.
  if (missing.size() < defaults.size())
    log.warning("Stored progress had no usable " + names + "; wrote the first-run values");
  store.setInts(missing);
}

void InitPreferences::onFirstFrame() {
  initialisePreferences(engine().store(), engine().log());
  bool& checked = engine().globals().get<StoredProgressChecked>().done;
  if (checked) return;
  checked = true;
  const std::string odd = oddStoredProgress(engine().store());
  if (!odd.empty()) engine().log().warning("Stored progress out of range: " + odd);
}

}  // namespace game
