// The keys of the player's stored progress, and how their values are read and written:
// integers, and booleans stored as 1 (true) or 0 (false) and read true only for 1.
#pragma once

#include <string>

namespace platform {
class SettingsStore;
}

namespace game {

struct AppConstants {
  static constexpr const char* IS_FIRST_TIME = "IS_FIRST_TIME";
  static constexpr const char* INTERSTITIAL_AD = "INTERSTITIAL_AD";
  static constexpr const char* LEVEL = "LEVEL";
  static constexpr const char* IS_LOCKED_CAR2 = "IS_LOCKED_CAR2";
  static constexpr const char* IS_LOCKED_CAR3 = "IS_LOCKED_CAR3";
  static constexpr const char* IS_LOCKED_CAR4 = "IS_LOCKED_CAR4";
  static constexpr const char* IS_LOCKED_CAR5 = "IS_LOCKED_CAR5";
  static constexpr const char* LEVEL_STARS = "LEVEL_STARS";
  static constexpr const char* TOTAL_STARS = "TOTAL_STARS";
  static constexpr const char* TOTAL_SCORE = "TOTAL_SCORE";
  static constexpr const char* LEVEL_SCORE = "LEVEL_SCORE";
};

// The shell counts this many levels wherever it sums or initialises them.
inline constexpr int kLevelCount = 10;

// "LEVEL_STARS" followed by the level number: "LEVEL_STARS1" … "LEVEL_STARS10".
std::string levelStarsKey(int level);
// The store key of team index 1..3 of the team selection ("IS_LOCKED_CAR2" …); empty
// for index 0, which is always unlocked.
std::string teamKey(int teamIndex);

bool readBool(const platform::SettingsStore& store, const std::string& key);
void writeBool(platform::SettingsStore& store, const std::string& key, bool value);
// The sum of the positive per-level star counts.
int storedStarTotal(const platform::SettingsStore& store);

}  // namespace game
