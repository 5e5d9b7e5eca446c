// The keys of the player's stored progress, and how their values are read and written:
// integers, and booleans stored as 1 (true) or 0 (false) and read true only for 1.
#pragma once

#include <string>
#include <vector>

namespace platform {
class SettingsStore;
struct Setting;
}  // namespace platform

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
// The sum of the per-level star counts.
int storedStarTotal(const platform::SettingsStore& store);

// The stored numbers as the game can use them, whatever the store holds: the highest
// unlocked level 1 .. kLevelCount + 1 (one past the last once every level is done), the
// stars of a level 0..3, the points 0 up to the 32-bit limit.
int storedLevel(const platform::SettingsStore& store);
int storedStars(const platform::SettingsStore& store, int level);
int storedScore(const platform::SettingsStore& store);
// Points added to a balance, stopping at the limits instead of wrapping round.
int addPoints(int score, int points);
// The stored numbers outside what the game can use, each with what it is read as, as one
// line ("LEVEL_STARS3 2147483647 read as 3, ..."); empty when every one is fine.
std::string oddStoredProgress(const platform::SettingsStore& store);

// Every key of the stored progress with its first-run value, in the order of writing.
std::vector<platform::Setting> firstRunDefaults();

}  // namespace game
