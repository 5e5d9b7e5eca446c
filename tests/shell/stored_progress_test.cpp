// The stored progress: first-run values, the boolean encoding, the star total, what
// completing a level and buying a team write, and what the game makes of stored numbers it
// cannot use as they are.
#include <gtest/gtest.h>

#include <limits>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/ui/graphic.h"
#include "shell/app_constants.h"
#include "shell/init_preferences.h"
#include "shell/screens/end_screens.h"
#include "shell/screens/level_selection.h"
#include "shell/screens/team_selection.h"
#include "shell/timer.h"
#include "shell_fixture.h"
#include "support/dying_store.h"

namespace {

using game::AppConstants;

// Works on the store the engine itself opened, so what a test writes here is what the shell's
// screens read, and what a screen saves can be checked directly.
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

  // Both numbers differ from the first-run values of 1 and 0, so a second run that wrote the
  // defaults again would show.
  store().setInt(AppConstants::LEVEL, 4);
  store().setInt(AppConstants::TOTAL_SCORE, 900);
  game::initialisePreferences(store(), engine().log());
  EXPECT_EQ(store().getInt(AppConstants::LEVEL), 4);
  EXPECT_EQ(store().getInt(AppConstants::TOTAL_SCORE), 900);
}

TEST_F(StoredProgressTest, OnlyAStoredOneIsTrueAndTheStarTotalSkipsNegatives) {
  // Despite the IS_LOCKED name, a stored 1 means the team is unlocked. Any other number, such as 2
  // or -1, reads as false, just like a key that was never written.
  for (auto [stored, unlocked] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
    store().setInt(AppConstants::IS_LOCKED_CAR3, stored);
    EXPECT_EQ(game::readBool(store(), AppConstants::IS_LOCKED_CAR3), unlocked) << stored;
  }
  EXPECT_FALSE(game::readBool(store(), "NEVER_WRITTEN"));
  // Level 1 gives 3, the -2 of level 2 counts as 0 and level 10 gives 1, which makes 4. Counting
  // the negative would give 2, and counting level 11 would give 7.
  store().setInt("LEVEL_STARS1", 3);
  store().setInt("LEVEL_STARS2", -2);
  store().setInt("LEVEL_STARS10", 1);
  store().setInt("LEVEL_STARS11", 3);  // beyond the ten levels
  EXPECT_EQ(game::storedStarTotal(store()), 4);
  // Teams are numbered from 0 but the keys from 1, so team 1 is stored under the key ending in 2.
  EXPECT_EQ(game::teamKey(1), "IS_LOCKED_CAR2");
  EXPECT_EQ(game::teamKey(0), "");
}

TEST(LevelResult, StarsAndPointsComeFromTheTimeLeft) {
  struct Case {
    float remaining;
    int stars;
    int points;
  };
  // Both limits belong to the better result: exactly 180 seconds still earns 3 stars and exactly
  // 120 earns 2. Below 120 there are no stars, yet finishing is still worth 150 points.
  for (const Case& c : {Case{185, 3, 500}, Case{180, 3, 500}, Case{150, 2, 250}, Case{120, 2, 250},
                        Case{119, 0, 150}, Case{0, 0, 150}}) {
    // No case expects -1, so a result that leaves either output unwritten fails.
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
  // The first run replays level 2 with 100 seconds left: it earns 0 stars, so the stored 2 stay,
  // and the highest level stays 3. The second finishes level 3 with 200 seconds left, which stores
  // 3 stars and opens level 4. The score goes from 0 to 150 and then to 650.
  for (const Run& run : {Run{2, 100.0f, 2, 3}, Run{3, 200.0f, 3, 4}}) {
    manager().currentLevel = run.level;
    clock.RemainingTime = run.remaining;
    auto& done = addScreen<game::LevelComplete>(game::SCREEN_NAME::LEVEL_COMPLETE);
    // The stars stored per level add up to 2 and then 5 here, so finding 7 in TOTAL_STARS shows
    // that it comes from this field and not from a sum over the levels.
    done.totalStars = 7;
    done.object().setActive(true);
    // The screen has to be active and a frame has to pass before the saved values are checked.
    step();
    // Two outcomes are enough because neither run ends between 120 and 180 seconds, where the
    // points would be 250.
    score += run.remaining >= 180.0f ? 500 : 150;
    EXPECT_EQ(store().getInt(game::levelStarsKey(run.level)), run.expectedStars);
    EXPECT_EQ(store().getInt(AppConstants::LEVEL), run.expectedLevel);
    EXPECT_EQ(store().getInt(AppConstants::TOTAL_SCORE), score);
    EXPECT_EQ(store().getInt(AppConstants::TOTAL_STARS), 7);
  }
}

// The largest int, 2147483647: adding even one point to it without a check would overflow, which
// is undefined for a signed number.
constexpr int kMost = std::numeric_limits<int>::max();

// Turns the file of one store into the list that seed() takes, so that a second store can start
// from what the first one left behind.
std::vector<platform::Setting> entriesOf(const std::map<std::string, std::int32_t>& values) {
  std::vector<platform::Setting> entries;
  for (const auto& [key, value] : values)
    entries.push_back({key, value});
  return entries;
}

TEST_F(StoredProgressTest, AFirstRunCutShortAtAnyWriteLeavesAllOrNoneAndTheNextRunFillsIn) {
  const std::size_t everyKey = game::firstRunDefaults().size();
  // Tries each cut from no write at all up to one write per key. Defaults saved key by key would
  // leave a partly filled file for some of these counts, while a single batch leaves either
  // nothing or everything.
  for (int writes = 0; writes <= static_cast<int>(everyKey); ++writes) {
    testing_support::DyingStore killed(writes);
    game::initialisePreferences(killed, engine().log());
    EXPECT_TRUE(killed.file.empty() || killed.file.size() == everyKey)
        << killed.file.size() << " keys after " << writes << " writes";

    // The next run gets a single write, so whatever is still absent has to be filled in as one
    // batch.
    testing_support::DyingStore next(1);
    next.seed(entriesOf(killed.file));
    game::initialisePreferences(next, engine().log());
    EXPECT_EQ(next.file.size(), everyKey);
    EXPECT_EQ(next.file[AppConstants::LEVEL], 1);
  }
}

TEST_F(StoredProgressTest, ProgressWithAMissingOrOddFirstRunMarkIsKeptAndOnlyTheGapsFilled) {
  struct Case {
    std::optional<int> mark;  // IS_FIRST_TIME, or nothing for a missing one
    bool alsoMissingStars;
  };
  // A missing mark is filled in as 1, while a stored 2 or 0 stays as it is. In none of the cases
  // may the mark cause the played level, score or team to be reset.
  for (const Case c : {Case{std::nullopt, false}, Case{2, false}, Case{0, true}}) {
    platform::MemorySettingsStore played;
    played.setInts({{AppConstants::LEVEL, 5},
                    {AppConstants::TOTAL_SCORE, 4321},
                    {AppConstants::IS_LOCKED_CAR2, 1}});
    if (c.mark) played.setInt(AppConstants::IS_FIRST_TIME, *c.mark);
    // The log is shared by all the cases, so it is emptied to make the count of one line below
    // apply to this case alone.
    log.clear();
    game::initialisePreferences(played, engine().log());
    EXPECT_EQ(played.getInt(AppConstants::LEVEL), 5);
    EXPECT_EQ(played.getInt(AppConstants::TOTAL_SCORE), 4321);
    EXPECT_TRUE(game::readBool(played, AppConstants::IS_LOCKED_CAR2));
    EXPECT_EQ(played.getInt(AppConstants::IS_FIRST_TIME), c.mark.value_or(1));
    EXPECT_EQ(played.getInt("LEVEL_STARS4"), 0);
    // All the gaps are reported together in one line. It names IS_FIRST_TIME just when the mark
    // was missing, and LEVEL_STARS4 each time because no case stores it.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text.find("IS_FIRST_TIME") != std::string::npos, !c.mark);
    EXPECT_NE(log.lines()[0].text.find("LEVEL_STARS4"), std::string::npos);
  }
  // A true first run is nothing to report.
  log.clear();
  game::initialisePreferences(store(), engine().log());
  EXPECT_TRUE(log.lines().empty());
}

TEST(StoredNumbers, AreReadWithinWhatTheGameCanUseAndAddedWithoutWrappingRound) {
  struct Case {
    const char* key;
    int stored;
    int read;
  };
  // A level is read within 1 to 11, one past the tenth level, and stars within 0 to 3. A score has
  // no upper limit but the int itself, so just the negative one changes.
  const Case cases[] = {
      {"LEVEL", -3, 1},        {"LEVEL", 0, 1},
      {"LEVEL", 5, 5},         {"LEVEL", 11, 11},
      {"LEVEL", kMost, 11},    {"LEVEL_STARS3", -1, 0},
      {"LEVEL_STARS3", 2, 2},  {"LEVEL_STARS3", kMost, 3},
      {"TOTAL_SCORE", -50, 0}, {"TOTAL_SCORE", kMost, kMost},
  };
  for (const Case& c : cases) {
    platform::MemorySettingsStore store;
    store.setInt(c.key, c.stored);
    const std::string key = c.key;
    // Any key other than LEVEL and TOTAL_SCORE is read as the stars of level 3, so a new case for
    // another key needs its own branch here.
    const int read = key == "LEVEL"         ? game::storedLevel(store)
                     : key == "TOTAL_SCORE" ? game::storedScore(store)
                                            : game::storedStars(store, 3);
    EXPECT_EQ(read, c.read) << key << " " << c.stored;
  }
  // A sum that would pass the largest int stops there: 200 points on top of kMost - 100 give
  // kMost, not a negative score.
  EXPECT_EQ(game::addPoints(kMost, 500), kMost);
  EXPECT_EQ(game::addPoints(kMost - 100, 200), kMost);
  EXPECT_EQ(game::addPoints(100, 200), 300);

  platform::MemorySettingsStore odd;
  odd.setInts({{"LEVEL", -3}, {"LEVEL_STARS3", kMost}, {"LEVEL_STARS4", 30}, {"TOTAL_SCORE", 9}});
  // Levels 3 and 4 each count as 3 after limiting, which makes 6.
  EXPECT_EQ(game::storedStarTotal(odd), 6);
  // Just the values that had to be changed are listed; the score of 9 is usable as it stands and
  // is left out.
  EXPECT_EQ(game::oddStoredProgress(odd),
            "LEVEL -3 read as 1, LEVEL_STARS3 2147483647 read as 3, LEVEL_STARS4 30 read as 3");
}

TEST_F(StoredProgressTest, HugeStoredNumbersNeitherFreezeTheScreensNorWrapThePoints) {
  // The score lies 100 below the largest int, so the 500 points earned further down must run into
  // the limit.
  store().setInts({{AppConstants::LEVEL, 1},
                   {"LEVEL_STARS1", kMost},
                   {AppConstants::TOTAL_SCORE, kMost - 100}});
  game::LevelSelection* levels = nullptr;
  // Builds the layout this screen works on: a level button with a label and a "Stars" child
  // holding three stars. These start hidden, so finding the third one active later shows that the
  // screen lit it.
  build([&] {
    levels = &spawn("levels").addComponent<game::LevelSelection>();
    platform::SceneObject& button = spawn("button");
    spawn("label", "", &button);
    platform::SceneObject& stars = spawn("Stars", "", &button);
    for (int s = 0; s < 3; ++s)
      spawn("star", "", &stars).setActive(false);
    levels->locks.emplace_back(&button);
    levels->totalStarsText = &spawn("stars").addComponent<platform::Text>();
    spawn("Init Preferences").addComponent<game::InitPreferences>();
    // Two of these start in the same frame, yet the log count below allows the out-of-range
    // message just once.
    spawn("Init Preferences again").addComponent<game::InitPreferences>();
  });
  step();
  EXPECT_EQ(levels->totalStarsText->text, "3");
  EXPECT_TRUE(levels->locks[0]->findChild("Stars")->child(2)->activeSelf());
  EXPECT_EQ(log.count("Stored progress out of range: LEVEL_STARS1 2147483647 read as 3"), 1);

  manager().currentLevel = 1;
  auto& clock = spawn("clock").addComponent<game::Timer>();
  // 200 seconds left is worth 3 stars and 500 points. The stored star number is larger than 3, so
  // it counts as the better result and stays.
  clock.RemainingTime = 200.0f;
  addScreen<game::LevelComplete>(game::SCREEN_NAME::LEVEL_COMPLETE).object().setActive(true);
  step();
  EXPECT_EQ(store().getInt(AppConstants::TOTAL_SCORE), kMost);
  EXPECT_EQ(store().getInt(AppConstants::LEVEL), 2);
  EXPECT_EQ(store().getInt("LEVEL_STARS1"), kMost);  // never lowered
}

// The team-selection screen buying team 1 for its 1000 points on a store that dies after
// GetParam() writes.
class PurchaseCutShort : public testing_support::ShellFixture,
                         public ::testing::WithParamInterface<int> {
 protected:
  PurchaseCutShort() : ShellFixture(dyingAfter(GetParam())) {
    // Seeding fills the file and the memory without using up a write, so the whole allowance is
    // left for what runs afterwards.
    dying().seed({{AppConstants::TOTAL_SCORE, 1000}, {AppConstants::IS_LOCKED_CAR2, 0}});
    build([&] {
      menu = &spawn("selection").addComponent<game::SelectionMenu>();
      menu->Lock = &spawn("lock");
      menu->NotEnoughtCoins = &spawn("not enough");
      menu->PurchasedSucceed = &spawn("bought");
      menu->PurchaseFailed = &spawn("not saved");
      menu->totalScoreText = &spawn("score").addComponent<platform::Text>();
      menu->Players_Price = &spawn("price").addComponent<platform::Text>();
      for (platform::ObjectRef* shown : {&menu->PurchasedSucceed, &menu->PurchaseFailed})
        (*shown)->setActive(false);
    });
    // Gives the menu a frame with all its references set before a test presses its buttons.
    step();
  }
  // Static because it runs while the base class is still being constructed, when no member may be
  // used. The lambda copies the count, as the engine calls it after this function's parameter is
  // gone.
  static platform::EngineConfig dyingAfter(int writes) {
    platform::EngineConfig config;
    config.openStore = [writes](platform::Log&) {
      return std::make_unique<testing_support::DyingStore>(writes);
    };
    return config;
  }
  testing_support::DyingStore& dying() {
    // Casting to a reference throws if the engine holds another kind of store, instead of handing
    // back a null pointer.
    return dynamic_cast<testing_support::DyingStore&>(engine().store());
  }

  game::SelectionMenu* menu = nullptr;
};

TEST_P(PurchaseCutShort, TakesThePointsOnlyWithTheTeamAndTellsThePlayerWhenItFailed) {
  // Moves the selection on to team 1, the one priced at 1000 points.
  menu->OnNavigateNextButton();
  menu->Buy();
  // The outcome is read from the file and not worked out from the parameter. Whichever write was
  // cut, team and points must agree: owned with 0 left, or not owned with all 1000.
  const bool bought = dying().file[AppConstants::IS_LOCKED_CAR2] == 1;
  EXPECT_EQ(dying().file[AppConstants::TOTAL_SCORE], bought ? 0 : 1000);
  // What the screen shows is what was saved.
  EXPECT_EQ(game::readBool(engine().store(), AppConstants::IS_LOCKED_CAR2), bought);
  // This reads through the store's memory, not its file. A commit() that fails leaves the memory
  // alone, so the game goes on with the old score.
  EXPECT_EQ(game::storedScore(engine().store()), bought ? 0 : 1000);
  EXPECT_EQ(menu->totalScoreText->text, bought ? "0" : "1000");
  EXPECT_EQ(menu->Lock->activeSelf(), !bought);
  EXPECT_EQ(menu->PurchasedSucceed->activeSelf(), bought);
  EXPECT_EQ(menu->PurchaseFailed->activeSelf(), !bought);
}

// One write is the telling case: a purchase saved in two separate steps would leave just the first
// of them in the file.
INSTANTIATE_TEST_SUITE_P(WritesBeforeTheCut, PurchaseCutShort, ::testing::Values(0, 1, 2));

}  // namespace
