#include "shell/app_constants.h"

#include "platform/settings_store.h"

namespace game {

std::string levelStarsKey(int level) {
  return std::string(AppConstants::LEVEL_STARS) + std::to_string(level);
}

std::string teamKey(int teamIndex) {
  if (teamIndex < 1) return {};
  return "IS_LOCKED_CAR" + std::to_string(teamIndex + 1);
}

bool readBool(const platform::SettingsStore& store, const std::string& key) {
  return store.getInt(key) == 1;
}

void writeBool(platform::SettingsStore& store, const std::string& key, bool value) {
  store.setInt(key, value ? 1 : 0);
}

int storedStarTotal(const platform::SettingsStore& store) {
  int total = 0;
  for (int level = 1; level <= kLevelCount; ++level) {
    const int stars = store.getInt(levelStarsKey(level));
    if (stars > 0) total += stars;
  }
  return total;
}

}  // namespace game
