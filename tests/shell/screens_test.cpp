// The screen manager, the persistent singleton, the level controller, the clock, and the
// settings and team-selection screens' own rules.
#include <gtest/gtest.h>

#include "match/in_game_state_script.h"
#include "platform/audio/audio.h"
#include "platform/component_hooks.h"
#include "platform/physics/collider.h"
#include "platform/settings_store.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "shell/app_constants.h"
#include "shell/level_flow.h"
#include "shell/player_settings.h"
#include "shell/screens/end_screens.h"
#include "shell/screens/level_selection.h"
#include "shell/screens/match_hud.h"
#include "shell/screens/settings.h"
#include "shell/screens/team_selection.h"
#include "shell/timer.h"
#include "shell_fixture.h"

namespace {

using game::SCREEN_NAME;

// Each test starts with three plain screens: the main menu, the team selection and the pause
// screen. A test that needs another adds it itself, and the missing ones let a failed Show be
// tried.
class ScreensTest : public testing_support::ShellFixture {
 protected:
  ScreensTest() {
    for (SCREEN_NAME name :
         {SCREEN_NAME::MAIN_MENU, SCREEN_NAME::SELECTION_MENU, SCREEN_NAME::PAUSE})
      screens[static_cast<int>(name)] = &addScreen<game::UIScreen>(name);
  }
  // Indexed by the SCREEN_NAME value: below, 0 is the main menu, 1 the team selection and 3 the
  // pause screen. Slots of screens not added stay null, so don't dereference them.
  game::UIScreen* screens[9] = {};
};

// Counts how often its screen is shown.
class ShownCounter : public platform::Component {
 public:
  int shown = 0;

 protected:
  void onEnabled() override { ++shown; }
};

TEST_F(ScreensTest, ShowHidesTheCurrentScreenAndTheFirstShowHidesTheTeamSelection) {
  // No Show has run yet, so the team selection is switched on by hand. The first Show must still
  // hide it, because it counts as the current screen from the start, as LastScreen then confirms.
  screens[1]->object().setActive(true);
  ui().Show(SCREEN_NAME::MAIN_MENU);
  EXPECT_FALSE(screens[1]->object().activeSelf());
  EXPECT_TRUE(screens[0]->object().activeSelf());
  EXPECT_EQ(ui().LastScreen(), SCREEN_NAME::SELECTION_MENU);

  // Adding the counter to an object already active enables it, which counts 1; showing the same
  // screen again switches it off and on, which makes 2.
  auto& counter = screens[0]->object().addComponent<ShownCounter>();
  ui().Show(SCREEN_NAME::MAIN_MENU);  // showing the current one runs its enabling again
  EXPECT_TRUE(screens[0]->object().activeSelf());
  EXPECT_EQ(counter.shown, 2);

  // A failed Show leaves the current screen as it was and logs a warning, so the user is not left
  // with nothing on view.
  ui().Show(SCREEN_NAME::SETTINGS);  // no such screen here
  EXPECT_EQ(ui().CurrentScreen(), SCREEN_NAME::MAIN_MENU);
  EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "No screen SETTINGS to show"));
}

TEST_F(ScreensTest, AReloadedScenesGameManagerCopyRemovesItselfAndTheFirstKeepsItsValues) {
  manager().currentLevel = 4;
  manager().gameStatus = game::GAME_STATUS::GAME_PLAY;
  // The second manager must give way to the first, or the level and status set above would be lost
  // with each reload. The step gives the copy a frame in which to go.
  build([&] { spawn("another").addComponent<game::GameManager>(); });
  step();
  EXPECT_EQ(world().findComponents<game::GameManager>().size(), 1u);
  EXPECT_EQ(game::GameManager::Instance(engine())->currentLevel, 4);
  EXPECT_EQ(log.count("Singelton Created..."), 1);
  EXPECT_TRUE(manager().object().keptAcrossLoads());
}

// (The reload they ask for is seen through the real game scene in the game flow tests.)
TEST_F(ScreensTest, TheCommonButtonsSetTheStatusAndTheTimeScale) {
  // Time is stopped first, so that a scale of 1 afterwards can have come from the menu button
  // alone.
  engine().time().setTimeScale(0.0f);
  screens[3]->OnMenuButton();
  EXPECT_EQ(manager().gameStatus, game::GAME_STATUS::BEGIN);
  EXPECT_EQ(engine().time().timeScale(), 1.0f);

  // Added before the press because resuming shows this screen. The freeze checked below comes from
  // its being shown, and lasts until Ins starts time again.
  auto& hud = addScreen<game::GamePlayUI>(SCREEN_NAME::GAME_PLAY);
  screens[3]->OnResumeButton();
  EXPECT_EQ(manager().gameStatus, game::GAME_STATUS::GAME_PLAY);
  EXPECT_EQ(engine().time().timeScale(), 0.0f);  // the match screen freezes time when shown
  hud.Ins();
  EXPECT_EQ(engine().time().timeScale(), 1.0f);
}

TEST_F(ScreensTest, TheLevelControllerShowsTheMenuOnBeginAndNothingOnOtherStatuses) {
  for (auto [status, expected] : {std::pair{game::GAME_STATUS::BEGIN, SCREEN_NAME::MAIN_MENU},
                                  {game::GAME_STATUS::SUCCESS, SCREEN_NAME::SELECTION_MENU}}) {
    // Put back on each pass, so the main menu shown for BEGIN cannot leak into the SUCCESS case,
    // where an unchanged SELECTION_MENU is the proof that nothing was shown.
    ui().setCurrentScreen(SCREEN_NAME::SELECTION_MENU);
    manager().gameStatus = status;
    // Stars left from an earlier level, which the controller must clear whichever status it starts
    // with.
    manager().levelStars = 2;
    build([&] { spawn("controller").addComponent<game::GameController>(); });
    step();
    EXPECT_EQ(ui().CurrentScreen(), expected);
    EXPECT_EQ(manager().levelStars, 0);
  }
}

TEST(ClockText, ShowsMinutesAndSecondsWithHoursDropped) {
  EXPECT_EQ(game::Timer::clockText(90.0f), "01:30");
  EXPECT_EQ(game::Timer::clockText(5.0f), "00:05");
  EXPECT_EQ(game::Timer::clockText(0.0f), "00:00");
  // 3725 s is 1 h, 2 min and 5 s; the hour is dropped and not carried into the minutes, so the
  // text is not 62:05.
  EXPECT_EQ(game::Timer::clockText(3725.0f), "02:05");
}

TEST(ResultLine, SaysWonLostOrADrawWithTheScoreAndAnyPoints) {
  // Points of 0 drop the whole tail, spaces and plus sign included, as the next two results show.
  EXPECT_EQ(game::resultLine(true, 3, 1, 500), "You won 3 - 1   +500 points");
  EXPECT_EQ(game::resultLine(false, 1, 3, 0), "You lost 1 - 3");
  // A level is lost on a draw when the clock runs out, but the match was not lost.
  EXPECT_EQ(game::resultLine(false, 2, 2, 0), "A draw, 2 - 2");
}

// A match in play with its clock. The text and the timer share one object, the referee holds the
// score that decides what happens at zero, and both time-up objects start hidden so that a test
// can see the clock bring them up. The LEVEL_COMPLETE screen is there because a win on time shows
// it.
class ClockTest : public ScreensTest {
 protected:
  ClockTest() {
    auto& done = addScreen<game::UIScreen>(SCREEN_NAME::LEVEL_COMPLETE);
    (void)done;
    build([&] {
      platform::SceneObject& object = spawn("clock");
      label = &object.addComponent<platform::Text>();
      clock = &object.addComponent<game::Timer>();
      referee = &spawn("referee").addComponent<game::InGameState_Script>();
      clock->ingame = referee;
      clock->TimesUp = &spawn("times up");
      clock->WatchVideoButton = &spawn("watch video");
      clock->TimesUp->setActive(false);
      clock->WatchVideoButton->setActive(false);
    });
    // The clock stops counting once the match has ended, so the status must be GAME_PLAY before a
    // run.
    manager().gameStatus = game::GAME_STATUS::GAME_PLAY;
  }
  // Starts the countdown as a routine on the clock itself; it advances as the test steps time.
  // RemainingTime is set first because the routine counts down from it.
  void run(float seconds) {
    clock->RemainingTime = seconds;
    clock->startRoutine(clock->StartTime());
  }
  platform::Text* label = nullptr;
  game::Timer* clock = nullptr;
  game::InGameState_Script* referee = nullptr;
};

TEST_F(ClockTest, CountsWholeSecondsOfGameTime) {
  run(90.0f);
  // Just short of the first whole second; the 0.1 s that follows carries the total to 1.05 s and
  // takes one second off.
  stepSeconds(0.95);
  EXPECT_EQ(label->text, "01:30");  // the time to play, shown from the start

  stepSeconds(0.1);
  EXPECT_EQ(label->text, "01:29");
  // At a scale of 0 the five stepped seconds add no game time, so a paused match loses none of its
  // clock.
  engine().time().setTimeScale(0.0f);
  stepSeconds(5.0);
  EXPECT_EQ(label->text, "01:29");
}

TEST_F(ClockTest, AtZeroALeadWinsThreeSecondsLaterAndALevelScoreSlowsPlayAndOffersAVideo) {
  referee->score_Player = 2;
  referee->score_Opponent = 1;
  run(2.0f);
  stepSeconds(2.05);
  EXPECT_EQ(label->text, "00:00");
  EXPECT_TRUE(clock->TimesUp->activeSelf());
  // Zero comes at 2 s and the win at 5 s. This step ends at 4.95 s, just before it, and the next
  // at 5.15 s, just after.
  stepSeconds(2.9);
  EXPECT_NE(manager().gameStatus, game::GAME_STATUS::SUCCESS);
  stepSeconds(0.2);
  EXPECT_EQ(manager().gameStatus, game::GAME_STATUS::SUCCESS);
  EXPECT_EQ(ui().CurrentScreen(), SCREEN_NAME::LEVEL_COMPLETE);
  EXPECT_FALSE(clock->TimesUp->activeSelf());

  // The win left the status at SUCCESS, which would hold the clock still, so play is restored
  // before the second run. One goal each then makes the score level.
  manager().gameStatus = game::GAME_STATUS::GAME_PLAY;
  referee->score_Player = 1;
  run(1.0f);
  stepSeconds(1.05);
  EXPECT_TRUE(clock->WatchVideoButton->activeSelf());
  // Play is slowed, not stopped, while the video is on offer; taking the offer has to bring the
  // scale back to 1.
  EXPECT_FLOAT_EQ(engine().time().timeScale(), 0.2f);
  clock->OnRewardedVideoCompleteTime();
  EXPECT_EQ(engine().time().timeScale(), 1.0f);
  EXPECT_EQ(clock->RemainingTime, 120.0f);
  EXPECT_EQ(label->text, "02:00");
  // Counting goes on from the 120 s just given, without another call to run.
  stepSeconds(1.05);
  EXPECT_EQ(label->text, "01:59");       // the extra time counts down
  clock->OnRewardedVideoCompleteTime();  // more time is given once an offer
  // Still 119: the second call neither sets the time back to 120 nor adds to it.
  EXPECT_EQ(clock->RemainingTime, 119.0f);
}

TEST_F(ClockTest, ExtraTimeEarnedAfterTheMatchEndedChangesNothing) {
  // Neither side has scored, so zero leads to the video offer; the scale of 0.2 confirms that the
  // offer stands before the match is ended.
  run(1.0f);
  stepSeconds(1.05);
  ASSERT_FLOAT_EQ(engine().time().timeScale(), 0.2f);
  manager().gameStatus = game::GAME_STATUS::GAME_OVER;  // a third goal against, mid-video
  // The reward can arrive after the match is over, so it has to look at the status first;
  // otherwise it would put 120 s on a finished match and hide the time-up sign.
  clock->OnRewardedVideoCompleteTime();
  EXPECT_EQ(clock->RemainingTime, 0.0f);
  EXPECT_TRUE(clock->TimesUp->activeSelf());
}

TEST_F(ClockTest, AWinOnTimeDoesNotOverturnAMatchThatEndedMeanwhile) {
  referee->score_Player = 2;
  run(1.0f);
  stepSeconds(1.05);
  manager().gameStatus = game::GAME_STATUS::GAME_OVER;  // three goals against, in the 3 s
  // The lead has started the three-second wait for the win, due at 4 s; this step ends at 4.15 s.
  // The status has to be looked at again after the wait, or the loss would turn into a win.
  stepSeconds(3.1);
  EXPECT_EQ(manager().gameStatus, game::GAME_STATUS::GAME_OVER);
  EXPECT_NE(ui().CurrentScreen(), SCREEN_NAME::LEVEL_COMPLETE);
}

TEST_F(ScreensTest, TheFinishTriggerWinsForAPlayerObjectDuringPlayOnly) {
  addScreen<game::UIScreen>(SCREEN_NAME::LEVEL_COMPLETE);
  game::levelComplete* finish = nullptr;
  platform::Collider* player = nullptr;
  platform::Collider* footballer = nullptr;
  // "Player" and "PlayerTeam1" begin alike, so the footballer shows that the match is on the whole
  // string: a test of the beginning would let him end the level.
  build([&] {
    finish = &spawn("finish").addComponent<game::levelComplete>();
    player = &spawn("car", "Player").addComponent<platform::BoxCollider>();
    footballer = &spawn("footballer", "PlayerTeam1").addComponent<platform::BoxCollider>();
  });
  manager().gameStatus = game::GAME_STATUS::PAUSE;
  // Calls the trigger handler directly, without a physics step. The three calls take the right
  // object out of play, the wrong one in play, and then the right one in play.
  platform::ComponentHooks::triggerEnter(*finish, *player);
  EXPECT_EQ(manager().gameStatus, game::GAME_STATUS::PAUSE);
  manager().gameStatus = game::GAME_STATUS::GAME_PLAY;
  platform::ComponentHooks::triggerEnter(*finish, *footballer);
  EXPECT_EQ(manager().gameStatus, game::GAME_STATUS::GAME_PLAY);
  platform::ComponentHooks::triggerEnter(*finish, *player);
  EXPECT_EQ(manager().gameStatus, game::GAME_STATUS::SUCCESS);
  EXPECT_EQ(ui().CurrentScreen(), SCREEN_NAME::LEVEL_COMPLETE);
}

TEST(SettingsChoices, CycleEasyNormalHard) {
  EXPECT_STREQ(game::SettingsMenu::choiceLabel(1), "Easy");
  EXPECT_STREQ(game::SettingsMenu::choiceLabel(3), "Hard");
  // A choice outside 1 to 3 gives an empty string, not null, which EXPECT_STREQ would tell apart.
  EXPECT_STREQ(game::SettingsMenu::choiceLabel(4), "");
}

TEST_F(ScreensTest, TheSettingsButtonsCycleFromTheChoicesAsTheyStandAndKeepThem) {
  // Set before the screen is built and different from each other, so a screen that began at a
  // fixed choice, or mixed the two up, would show the wrong labels.
  manager().mode = 2;
  manager().controls = 3;
  game::SettingsMenu* settings = nullptr;
  build([&] {
    platform::SceneObject& object = spawn("settings");
    settings = &object.addComponent<game::SettingsMenu>();
    settings->modeText = &spawn("mode").addComponent<platform::Text>();
    settings->controllerText = &spawn("controls").addComponent<platform::Text>();
    settings->soundText = &spawn("sound").addComponent<platform::Text>();
    settings->musicText = &spawn("music").addComponent<platform::Text>();
  });
  step();
  EXPECT_EQ(settings->modeText->text, "Normal");
  EXPECT_EQ(settings->controllerText->text, "Hard");
  std::vector<std::string> modes, controls;
  // Four presses go once round the three choices and one further: the mode runs 2, 3, 1, 2, 3 and
  // the controls 3, 1, 2, 3, 1.
  for (int press = 0; press < 4; ++press) {
    settings->OnModeButton();
    settings->OnControlsButton();
    modes.push_back(settings->modeText->text);
    controls.push_back(settings->controllerText->text);
  }
  EXPECT_EQ(modes, (std::vector<std::string>{"Hard", "Easy", "Normal", "Hard"}));
  EXPECT_EQ(controls, (std::vector<std::string>{"Easy", "Normal", "Hard", "Easy"}));
  EXPECT_EQ(manager().mode, 3);
  EXPECT_EQ(engine().store().getInt(game::SettingsKeys::DIFFICULTY), 3);
  EXPECT_EQ(engine().store().getInt(game::SettingsKeys::CONTROLS), 1);

  // Sound covers the effects channel alone, so the music must still be heard until its own button
  // is pressed.
  settings->OnSoundButton();
  EXPECT_EQ(settings->soundText->text, "OFF");
  EXPECT_TRUE(engine().audio().muted(platform::AudioChannel::Effects));
  EXPECT_FALSE(engine().audio().muted(platform::AudioChannel::Music));
  settings->OnMusicButton();
  EXPECT_EQ(settings->musicText->text, "OFF");
  EXPECT_TRUE(engine().audio().muted(platform::AudioChannel::Music));
  // Muting both channels is not the same as pausing the audio, which stays running.
  EXPECT_FALSE(engine().audio().paused());
  EXPECT_EQ(engine().store().getInt(game::SettingsKeys::SOUND), 0);
  EXPECT_EQ(engine().store().getInt(game::SettingsKeys::MUSIC), 0);
}

// What the first game manager of a run reads from a store.
class StoredSettings : public testing_support::EngineFixture {
 protected:
  // Fills the store before the manager exists, because the manager takes its settings from there
  // as it starts; values stored later would not be seen by these tests.
  game::GameManager& startWith(std::initializer_list<std::pair<const char*, int>> stored) {
    for (auto [key, value] : stored)
      engine().store().setInt(key, value);
    game::GameManager* manager = nullptr;
    build([&] { manager = &spawn("manager").addComponent<game::GameManager>(); });
    return *manager;
  }
};

TEST_F(StoredSettings, AStoreFromBeforeTheSettingsWereKeptOpensWithTheDefaults) {
  // None of the four settings keys is present, so a missing key must not read as 0, which would
  // mean sound off. The score shows that what was stored is left alone.
  const game::GameManager& manager = startWith({{"LEVEL", 4}, {"TOTAL_SCORE", 900}});
  EXPECT_TRUE(manager.isSound);
  EXPECT_TRUE(manager.isMusic);
  EXPECT_EQ(manager.mode, game::kDefaultDifficulty);
  EXPECT_EQ(manager.controls, game::kDefaultControls);
  EXPECT_FALSE(engine().audio().muted(platform::AudioChannel::Effects));
  EXPECT_EQ(engine().store().getInt("TOTAL_SCORE"), 900);
}

TEST_F(StoredSettings, StoredChoicesComeBackAndUnknownOnesReadAsTheDefaultsUntouched) {
  // 0 is a real choice, off. 7 is neither on nor off, so the music falls back to on; 9 lies
  // outside the difficulties 1 to 3, so the mode falls back to its default.
  const game::GameManager& manager =
      startWith({{"SOUND", 0}, {"MUSIC", 7}, {"CONTROLS", 1}, {"DIFFICULTY", 9}});
  EXPECT_FALSE(manager.isSound);
  EXPECT_TRUE(manager.isMusic);
  EXPECT_EQ(manager.controls, 1);
  EXPECT_EQ(manager.mode, game::kDefaultDifficulty);
  EXPECT_TRUE(engine().audio().muted(platform::AudioChannel::Effects));
  EXPECT_FALSE(engine().audio().muted(platform::AudioChannel::Music));
  EXPECT_EQ(engine().store().getInt("DIFFICULTY"), 9);  // nothing is rewritten behind the player
}

TEST_F(ScreensTest, BrowsingTeamsStopsAtTheEndsAndShowsTheLockOfTeamsNotBought) {
  game::SelectionMenu* menu = nullptr;
  build([&] {
    platform::SceneObject& object = spawn("selection");
    menu = &object.addComponent<game::SelectionMenu>();
    for (int i = 0; i < 4; ++i) {
      menu->selectionPlayers.emplace_back(&spawn("team"));
      menu->PlayersSpecs.emplace_back(&spawn("specs"));
      menu->selectionPlayers.back()->setActive(false);
      menu->PlayersSpecs.back()->setActive(false);
    }
    menu->Lock = &spawn("lock");
    menu->Players_Price = &spawn("price").addComponent<platform::Text>();
  });
  step();
  // The key counts teams from 1 while vehicleIndex counts from 0, so this opens index 2. Despite
  // the key's name, a stored 1 means the team is bought.
  engine().store().setInt("IS_LOCKED_CAR3", 1);
  // Already at the first team, so the index stays 0 and does not wrap round to 3.
  menu->OnNavigatePreviousButton();
  EXPECT_EQ(menu->vehicleIndex, 0);
  menu->OnNavigateNextButton();
  EXPECT_TRUE(menu->Lock->activeSelf());
  EXPECT_EQ(menu->Players_Price->text, "1000 Score to Unlock");
  menu->OnNavigateNextButton();
  EXPECT_FALSE(menu->Lock->activeSelf());
  EXPECT_EQ(menu->Players_Price->text, "");
  // From index 2 the first press reaches 3, the last team, and the second has nowhere to go.
  menu->OnNavigateNextButton();
  menu->OnNavigateNextButton();
  EXPECT_EQ(menu->vehicleIndex, 3);
  EXPECT_TRUE(menu->selectionPlayers[3]->activeSelf());
  EXPECT_FALSE(menu->selectionPlayers[2]->activeSelf());

  // Exactly the fourth team's price: a score equal to the price is enough, and buying leaves 0.
  engine().store().setInt(game::AppConstants::TOTAL_SCORE, 3000);
  menu->Buy();
  EXPECT_EQ(engine().store().getInt(game::AppConstants::TOTAL_SCORE), 0);
  EXPECT_TRUE(menu->teamUnlocked(3));
}

TEST_F(ScreensTest, LevelSelectionUnlocksIconsUpToTheStoredLevelAndLightsEarnedStars) {
  engine().store().setInt(game::AppConstants::LEVEL, 3);
  // Star keys also count levels from 1, so these two stars belong to locks[1].
  engine().store().setInt("LEVEL_STARS2", 2);
  game::LevelSelection* levels = nullptr;
  build([&] {
    platform::SceneObject& object = spawn("levels");
    levels = &object.addComponent<game::LevelSelection>();
    for (int i = 0; i < 10; ++i) {
      platform::SceneObject& button = spawn("button");
      // The order of the children matters: label 0, stars 1, lock 2. lockShown below takes the
      // lock by its place, so a child added before it would break the test.
      spawn("label", "", &button);
      platform::SceneObject& stars = spawn("Stars", "", &button);
      for (int s = 0; s < 3; ++s)
        spawn("star", "", &stars).setActive(false);
      spawn("lock", "", &button);
      levels->locks.emplace_back(&button);
    }
    // The screen brings its icons up to date when it is enabled, so it is switched off here and on
    // again once the buttons are in place.
    object.setActive(false);
  });
  levels->object().setActive(true);
  auto lockShown = [&](int level) {
    return levels->locks[static_cast<std::size_t>(level - 1)]->child(2)->activeSelf();
  };
  EXPECT_FALSE(lockShown(1));  // the first level always plays
  EXPECT_FALSE(lockShown(2));
  EXPECT_FALSE(lockShown(3));
  EXPECT_TRUE(lockShown(4));
  platform::SceneObject* stars = levels->locks[1]->findChild("Stars");
  EXPECT_TRUE(stars->child(0)->activeSelf());
  EXPECT_TRUE(stars->child(1)->activeSelf());
  EXPECT_FALSE(stars->child(2)->activeSelf());

  // A fresh install: the first level open, every other locked.
  engine().store().setInt(game::AppConstants::LEVEL, 1);
  // Switching it off and on makes the open screen read the changed level. Locks hidden earlier, on
  // levels 2 and 3, must come back.
  levels->object().setActive(false);
  levels->object().setActive(true);
  EXPECT_FALSE(lockShown(1));
  for (int level = 2; level <= 10; ++level)
    EXPECT_TRUE(lockShown(level)) << level;
}

TEST(TeamIndex, SelectedTeamsOneToThreeMapDownAndAnythingElseIsTheFourth) {
  // 0 and 9 stand for values below and above the valid range; both give index 3, so the result can
  // be used on a list of four without a further check.
  for (auto [selected, index] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, 3}, {9, 3}})
    EXPECT_EQ(game::GamePlayUI::teamIndex(selected), index) << selected;
}

TEST_F(ClockTest, TheClockStopsAtTheFinalWhistle) {
  run(90.0f);
  // Ten whole seconds are counted, 90 to 80, and the extra 0.05 s makes sure the tenth has passed.
  stepSeconds(10.05);
  ASSERT_EQ(clock->RemainingTime, 80.0f);
  for (const auto end : {game::GAME_STATUS::SUCCESS, game::GAME_STATUS::GAME_OVER}) {
    manager().gameStatus = end;
    // A clock still running would be down to 75 after these five seconds.
    stepSeconds(5.0);
    EXPECT_EQ(clock->RemainingTime, 80.0f) << game::toString(end);
  }
}

}  // namespace
