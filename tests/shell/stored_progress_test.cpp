// The stored progress: first-run values, the boolean encoding, the star total, and what
// completing a level writes.
#include <gtest/gtest.h>

#include "shell/app_constants.h"
#include "shell/init_preferences.h"
#include "shell/match_screens.h"
#include "shell/timer.h"
#include "shell_fixture.h"

namespace {

using game::AppConstants;

class StoredProgressTest : public testing_support::ShellFixture {
 protected:
  platform::SettingsStore& store() { return engine().store(); }
};

TEST_F(StoredProgressTest,
       AFreshInstallStartsAtLevelOneWithNothingEarnedAndRunningItAgainChangesNothing) {
  game::initialisePreferences(store(), engine().log());
  EXPECT_TRUE(game::readBool(store(), AppConstants::IS_FIRST_TIME));
  EXPECT_EQ(store().getInt(AppConstants::LEVEL), 1);
  EXPECT_EQ(store().getInt(AppConstants::TOTAL_SCORE), 0);
  for (int level = 1; level <= 10; ++level)
    EXPECT_TRUE(store().hasKey(game::levelStarsKey(level)));
  EXPECT_FALSE(store().hasKey("LEVEL_STARS11"));
  EXPECT_FALSE(game::readBool(store(), AppConstants::IS_LOCKED_CAR2));

  store().setInt(AppConstants::LEVEL, 4);
  store().setInt(AppConstants::TOTAL_SCORE, 900);
  game::initialisePreferences(store(), engine().log());
  EXPECT_EQ(store().getInt(AppConstants::LEVEL), 4);
  EXPECT_EQ(store().getInt(AppConstants::TOTAL_SCORE), 900);
}

TEST_F(StoredProgressTest, OnlyAStoredOneIsTrueAndTheStarTotalSkipsNegatives) {
  for (auto [stored, unlocked] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
    store().setInt(AppConstants::IS_LOCKED_CAR3, stored);
    EXPECT_EQ(game::readBool(store(), AppConstants::IS_LOCKED_CAR3), unlocked) << stored;
  }
  EXPECT_FALSE(game::readBool(store(), "NEVER_WRITTEN"));
  store().setInt("LEVEL_STARS1", 3);
  store().setInt("LEVEL_STARS2", -2);
  store().setInt("LEVEL_STARS10", 1);
  store().setInt("LEVEL_STARS11", 3);  // beyond the ten levels
  EXPECT_EQ(game::storedStarTotal(store()), 4);
  EXPECT_EQ(game::teamKey(1), "IS_LOCKED_CAR2");
  EXPECT_EQ(game::teamKey(0), "");
}

TEST(LevelResult, StarsAndPointsComeFromTheTimeLeft) {
  struct Case {
    float remaining;
    int stars;
    int points;
  };
  for (const Case& c : {Case{185, 3, 500}, Case{180, 3, 500}, Case{150, 2, 250}, Case{120, 2, 250},
                        Case{119, 0, 150}, Case{0, 0, 150}}) {
    int stars = -1, points = -1;
    game::LevelComplete::result(c.remaining, stars, points);
    EXPECT_EQ(stars, c.stars) << c.remaining;
    EXPECT_EQ(points, c.points) << c.remaining;
  }
}

TEST_F(StoredProgressTest,
       CompletingALevelKeepsTheBestStarsAddsThePointsAndRaisesOnlyTheHighestLevel) {
  game::initialisePreferences(store(), engine().log());
  store().setInt(AppConstants::LEVEL, 3);
  store().setInt("LEVEL_STARS2", 2);
  auto& clock = spawn("clock").addComponent<game::Timer>();
  struct Run {
    int level;
    float remaining;
    int expectedStars;
    int expectedLevel;
  };
  int score = 0;
  for (const Run& run : {Run{2, 100.0f, 2, 3}, Run{3, 200.0f, 3, 4}}) {
    manager().currentLevel = run.level;
    clock.RemainingTime = run.remaining;
    auto& done = addScreen<game::LevelComplete>(game::SCREEN_NAME::LEVEL_COMPLETE);
    done.totalStars = 7;
    done.object().setActive(true);
    step();
    score += run.remaining >= 180.0f ? 500 : 150;
    EXPECT_EQ(store().getInt(game::levelStarsKey(run.level)), run.expectedStars);
    EXPECT_EQ(store().getInt(AppConstants::LEVEL), run.expectedLevel);
    EXPECT_EQ(store().getInt(AppConstants::TOTAL_SCORE), score);
    EXPECT_EQ(store().getInt(AppConstants::TOTAL_STARS), 7);
  }
}

}  // namespace
