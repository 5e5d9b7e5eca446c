#include "shell/init_preferences.h"

#include "platform/engine.h"
#include "shell/app_constants.h"

namespace game {

void initialisePreferences(platform::SettingsStore& store) {
  using K = AppConstants;
  if (readBool(store, K::IS_FIRST_TIME)) return;
  writeBool(store, K::IS_FIRST_TIME, true);
  for (const char* team :
       {K::IS_LOCKED_CAR2, K::IS_LOCKED_CAR3, K::IS_LOCKED_CAR4, K::IS_LOCKED_CAR5})
    writeBool(store, team, false);
  store.setInt(K::INTERSTITIAL_AD, 0);
  store.setInt(K::LEVEL, 1);
  store.setInt(K::LEVEL_STARS, 0);
  store.setInt(K::TOTAL_STARS, 0);
  store.setInt(K::TOTAL_SCORE, 0);
  store.setInt(K::LEVEL_SCORE, 0);
  for (int level = 1; level <= kLevelCount; ++level)
    store.setInt(levelStarsKey(level), 0);
}

void InitPreferences::onFirstFrame() {
  initialisePreferences(engine().store());
}

}  // namespace game
