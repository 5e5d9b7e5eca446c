/*
 * Reads and writes the player's progress in the settings store. Level, stars and score each have a
 * range, and every read through storedLevel, storedStars or storedScore is clamped to it without
 * changing the stored value. oddStoredProgress walks the same ranges to report values that
 * clamping alters, so a new ranged value belongs in storedRanges too.
 */
#include "shell/app_constants.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/settings_store.h"

namespace game {

namespace {

constexpr int kMostPoints = std::numeric_limits<std::int32_t>::max();
constexpr int kMostStars = 3;

struct StoredRange {
  std::string key;
  int lowest;
  int highest;
};

StoredRange levelRange() {
  // One past kLevelCount is still accepted, so that value is not pulled back to the last level.
  return {AppConstants::LEVEL, 1, kLevelCount + 1};
}
StoredRange starsRange(int level) {
  return {levelStarsKey(level), 0, kMostStars};
}
StoredRange scoreRange() {
  return {AppConstants::TOTAL_SCORE, 0, kMostPoints};
}

std::vector<StoredRange> storedRanges() {
  std::vector<StoredRange> ranges{levelRange(), scoreRange()};
  for (int level = 1; level <= kLevelCount; ++level)
    ranges.push_back(starsRange(level));
  return ranges;
}

int readInRange(const platform::SettingsStore& store, const StoredRange& range) {
  return std::clamp(store.getInt(range.key), range.lowest, range.highest);
}

}  // namespace

std::string levelStarsKey(int level) {
  return std::string(AppConstants::LEVEL_STARS) + std::to_string(level);
}

std::string teamKey(int teamIndex) {
  // Indexes below 1 have no key. The number in the key is one higher than the index: index 1 gives
  // IS_LOCKED_CAR2.
  if (teamIndex < 1) return {};
  return "IS_LOCKED_CAR" + std::to_string(teamIndex + 1);
}

bool readBool(const platform::SettingsStore& store, const std::string& key) {
  // Only a stored 1 counts as true; 2 or -1 reads as false.
  return store.getInt(key) == 1;
}

void writeBool(platform::SettingsStore& store, const std::string& key, bool value) {
  store.setInt(key, value ? 1 : 0);
}

// Added up from the clamped stars of each level, so it cannot pass kMostStars times kLevelCount,
// whatever TOTAL_STARS holds.
int storedStarTotal(const platform::SettingsStore& store) {
  int total = 0;
  for (int level = 1; level <= kLevelCount; ++level)
    total += storedStars(store, level);
  return total;
}

int storedLevel(const platform::SettingsStore& store) {
  return readInRange(store, levelRange());
}

int storedStars(const platform::SettingsStore& store, int level) {
  return readInRange(store, starsRange(level));
}

int storedScore(const platform::SettingsStore& store) {
  return readInRange(store, scoreRange());
}

int addPoints(int score, int points) {
  // Summed in 64 bits, since two large ints could overflow before the clamp. 2147483600 plus 100
  // stops at 2147483647, and a loss greater than the score stops at 0.
  const std::int64_t sum = std::int64_t{score} + points;
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, kMostPoints));
}

std::string oddStoredProgress(const platform::SettingsStore& store) {
  std::string odd;
  for (const StoredRange& range : storedRanges()) {
    const auto stored = store.find(range.key);
    // Keys that were never stored are not odd. Stars stored as 5 are listed as "5 read as 3".
    if (!stored || readInRange(store, range) == *stored) continue;
    odd += (odd.empty() ? "" : ", ") + range.key + " " + std::to_string(*stored) + " read as " +
           std::to_string(readInRange(store, range));
  }
  return odd;
}

std::vector<platform::Setting> firstRunDefaults() {
  using K = AppConstants;
  std::vector<platform::Setting> defaults{
      {K::IS_FIRST_TIME, 1},  {K::IS_LOCKED_CAR2, 0}, {K::IS_LOCKED_CAR3, 0},
      {K::IS_LOCKED_CAR4, 0}, {K::IS_LOCKED_CAR5, 0}, {K::INTERSTITIAL_AD, 0},
      {K::LEVEL, 1},          {K::LEVEL_STARS, 0},    {K::TOTAL_STARS, 0},
      {K::TOTAL_SCORE, 0},    {K::LEVEL_SCORE, 0}};
  for (int level = 1; level <= kLevelCount; ++level)
    defaults.push_back({levelStarsKey(level), 0});
  return defaults;
}

}  // namespace game
