// The whole game as a player goes through it, headless: splash, menus, a team bought
// with points, a level chosen, loading, kick-off, the match won, the result stored.
#include <gtest/gtest.h>

#include "automation/screen_elements.h"
#include "ball/sphere.h"
#include "content/game_fixture.h"
#include "match/in_game_state_script.h"
#include "match/pitch_triggers.h"
#include "platform/ads/advert_display.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/scenes.h"
#include "platform/settings_store.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "shell/app_constants.h"
#include "shell/screens/end_screens.h"
#include "shell/screens/level_selection.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/team_selection.h"
#include "support/dying_store.h"

namespace {

using game::SCREEN_NAME;

class GameFlowTest : public testing_support::GameFixture {
 protected:
  GameFlowTest() : GameFixture(3) {}
  explicit GameFlowTest(platform::EngineConfig config) : GameFixture(std::move(config)) {}
  // A label of the screen of type T.
  template <class T>
  std::string screenText(platform::Ref<platform::Text> T::*label) {
    T* shown = world().findComponent<T>();
    return shown && (shown->*label) ? (shown->*label)->text : std::string("(none)");
  }
  // Shown meshes that lie well inside the drawing camera's view and not far off.
  int meshesInView() {
    const platform::Transform& eye = platform::drawingCamera(engine())->transform();
    int count = 0;
    world().forEachComponent<platform::MeshRenderer>([&](platform::MeshRenderer& mesh) {
      const platform::Vec3 toward = mesh.transform().position() - eye.position();
      const float distance = glm::length(toward);
      if (!mesh.isActiveAndEnabled() || distance > 150.0f) return;
      count += glm::dot(toward, eye.forward()) > 0.8f * distance ? 1 : 0;
    });
    return count;
  }
  // The ball dropped into the goal at z = +-50 (the away keeper's at +50), then back out.

  void ballIntoGoal(float end) {
    auto* ball = world().findComponent<game::Sphere>();
    ASSERT_NE(ball, nullptr);
    for (float z : {end * 51.2f, 0.0f}) {
      ball->owner.reset();
      ball->transform().setPosition({0.0f, 1.0f, z});
      ball->body()->setVelocity(platform::Vec3(0.0f));
      step(3);
    }
  }
};

TEST_F(GameFlowTest, TheSplashFillsForTwoSecondsThenTheMainMenuShowsTheFirstRunTotals) {
  engine().start();
  stepSeconds(1.5);
  EXPECT_EQ(engine().scenes().currentIndex(), 0);
  stepSeconds(0.6);
  step(2);
  EXPECT_EQ(engine().scenes().currentIndex(), 1);
  EXPECT_EQ(screen(), SCREEN_NAME::MAIN_MENU);
  EXPECT_EQ(engine().store().getInt(game::AppConstants::LEVEL), 1);
  EXPECT_EQ(engine().store().getInt("LEVEL_STARS10"), 0);
  EXPECT_TRUE(game::readBool(engine().store(), game::AppConstants::IS_FIRST_TIME));
  // The totals: the points a win earns are "Points", never "Score" (a match's goals).
  const platform::SceneObject* totals = world().findByName("Totals");
  ASSERT_NE(totals, nullptr);
  std::vector<std::string> labels;
  for (const platform::SceneObject* child : totals->children()) {
    if (const auto* text = child->getComponent<platform::Text>()) labels.push_back(text->text);
  }

  EXPECT_NE(std::find(labels.begin(), labels.end(), "Points"), labels.end());
  EXPECT_EQ(std::find(labels.begin(), labels.end(), "Score"), labels.end());
}

// A browser's page cannot close itself: its menu has no Exit that would do nothing.
TEST_F(GameFlowTest, TheMainMenuOffersExitOnlyWhereTheGameCanQuit) {
  for (const bool canQuit : {true, false}) {
    engine().scenes().setCanQuit(canQuit);
    engine().start();
    stepSeconds(2.2);
    ASSERT_EQ(screen(), SCREEN_NAME::MAIN_MENU);
    EXPECT_EQ(canTap("Exit"), canQuit);
    EXPECT_TRUE(canTap("Settings"));
  }
}

TEST_F(GameFlowTest, ATeamIsBoughtWithPointsAndALockedOneCannotBePlayed) {
  content::startAt(engine(), "menu");
  step(2);
  engine().store().setInt(game::AppConstants::TOTAL_SCORE, 1500);
  tap("Play");
  EXPECT_EQ(screen(), SCREEN_NAME::SELECTION_MENU);
  waitForAdverts();
  tap(">");
  tap(">");  // team index 2 costs 2000: locked and too dear
  game::SelectionMenu& menu = *game::SelectionMenu::Instance(engine());
  EXPECT_EQ(menu.vehicleIndex, 2);
  EXPECT_EQ(menu.Players_Price->text, "2000 Score to Unlock");
  tap("Play");
  EXPECT_EQ(screen(), SCREEN_NAME::SELECTION_MENU);
  // Play on a locked team says why it will not start.
  ASSERT_TRUE(menu.TeamLocked->activeSelf());
  EXPECT_EQ(menu.TeamLockedText->text,
            "This team is locked: buy it for 2000 points,\nor watch a video for 200 points");
  tap("OK");
  tap("Buy");
  EXPECT_TRUE(menu.NotEnoughtCoins->activeSelf());
  tap("OK");
  tap("<");
  tap("Buy");
  EXPECT_TRUE(game::readBool(engine().store(), "IS_LOCKED_CAR2"));
  EXPECT_EQ(engine().store().getInt(game::AppConstants::TOTAL_SCORE), 500);
  tap("OK");
  tap("Play");
  EXPECT_EQ(screen(), SCREEN_NAME::LEVEL_SELECTION);
  EXPECT_EQ(manager().selectedTeam, 2);

  EXPECT_EQ(screenText<game::LevelSelection>(&game::LevelSelection::totalScoreText), "500");

  // 200 more for a video watched to its end; every screen shows the balance as it is.
  tap("Back");
  waitForAdverts();
  tap(">");
  tap(">");
  stepSeconds(1.0);  // the networks have a video ready by now
  tap("Video +200");
  waitForAdverts();
  EXPECT_EQ(engine().store().getInt(game::AppConstants::TOTAL_SCORE), 700);
  tap("<");
  tap("<");
  tap("Play");
  EXPECT_EQ(screenText<game::LevelSelection>(&game::LevelSelection::totalScoreText), "700");
  tap("Back");
  waitForAdverts();
  tap("Back");
  waitForAdverts();
  ASSERT_EQ(screen(), SCREEN_NAME::MAIN_MENU);
  EXPECT_EQ(screenText<game::MainMenu>(&game::MainMenu::totalScoreText), "700");
}

TEST_F(GameFlowTest, FromLevelSelectionThroughLoadingToAWonMatchAndItsStoredStars) {
  content::startAt(engine(), "menu");
  step(2);
  tap("Play");
  waitForAdverts();
  auto shown = [&](const char* name) {
    const platform::SceneObject* object = world().findByName(name);
    return object && object->activeInHierarchy();
  };
  EXPECT_TRUE(shown("Team Stage"));
  tap("Play");
  ASSERT_EQ(screen(), SCREEN_NAME::LEVEL_SELECTION);
  // The team's figure stays on its own screen, out of the level grid; the pitch stays under
  // every menu.
  EXPECT_FALSE(shown("Team Stage"));
  EXPECT_TRUE(shown("Menu Pitch"));
  // Locked: not usable in the state report, and a tap says why for a moment.
  auto usable = [&](const char* label) {
    for (const automation::ScreenElement& element : automation::visibleElements(engine()))
      if (element.text == label) return element.usable;
    return false;
  };
  EXPECT_TRUE(usable("1"));
  EXPECT_FALSE(usable("2"));
  tap("2");
  step();
  EXPECT_EQ(screen(), SCREEN_NAME::LEVEL_SELECTION);
  const platform::SceneObject* message = world().findByName("Locked Message");
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->activeInHierarchy());
  EXPECT_EQ(message->getComponent<platform::Text>()->text,
            "Level 2 is locked: win the levels before it first");
  stepSeconds(2.6);
  EXPECT_FALSE(message->activeInHierarchy());

  tap("1");  // the scene reloads with the level set up
  step();
  EXPECT_EQ(screen(), SCREEN_NAME::LOADING);
  EXPECT_EQ(platform::drawingCamera(engine())->object().name(), "Overview Camera");
  EXPECT_GE(meshesInView(), 1) << "the loading view shows a flat colour";
  EXPECT_EQ(manager().gameStatus, game::GAME_STATUS::GAME_PLAY);
  EXPECT_EQ(engine().time().timeScale(), 0.0f);  // level 1 waits on its instructions
  waitForAdverts();
  tap("OK");
  stepSeconds(2.1);
  EXPECT_EQ(screen(), SCREEN_NAME::GAME_PLAY);
  EXPECT_EQ(engine().time().timeScale(), 0.0f);
  EXPECT_EQ(platform::drawingCamera(engine())->object().name(), "Main Camera");
  tap("Tap to kick off");
  EXPECT_EQ(engine().time().timeScale(), 1.0f);

  // Three goals for the home team with plenty of time left: three stars.
  game::InGameState_Script* referee = game::referee(engine());
  ASSERT_NE(referee, nullptr);
  stepSeconds(5.0);
  referee->score_Player = 2;
  game::Timer* clock = game::GameManager::shared(engine()).TIMER.get();
  ASSERT_NE(clock, nullptr);
  EXPECT_LT(clock->RemainingTime, 300.0f);
  game::GameManager& gm = manager();
  gm.gameStatus = game::GAME_STATUS::SUCCESS;
  game::screens(engine())->Show(SCREEN_NAME::LEVEL_COMPLETE);
  step();
  EXPECT_EQ(gm.levelStars, 3);
  EXPECT_EQ(engine().store().getInt("LEVEL_STARS1"), 3);
  EXPECT_EQ(engine().store().getInt(game::AppConstants::TOTAL_SCORE), 500);
  EXPECT_EQ(engine().store().getInt(game::AppConstants::LEVEL), 2);
  waitForAdverts();
  tap("Next");
  step();
  EXPECT_EQ(gm.currentLevel, 2);
  EXPECT_EQ(screen(), SCREEN_NAME::LOADING);
  EXPECT_EQ(engine().time().timeScale(), 1.0f);  // no instructions after level 1
}

TEST_F(GameFlowTest, AWonMatchKeepsItsResultStoredOnceWhateverHappensBehindTheEndScreen) {
  content::startAt(engine(), "match");
  stepSeconds(3.0);
  game::InGameState_Script& referee = *game::referee(engine());
  referee.score_Player = 2;
  ballIntoGoal(1.0f);
  ASSERT_EQ(manager().gameStatus, game::GAME_STATUS::SUCCESS);
  stepSeconds(game::Goal_Script::kResultDelay + 1.0);
  waitForAdverts();
  const int total = engine().store().getInt(game::AppConstants::TOTAL_SCORE);
  const int adverts = engine().adverts().shownCount();
  EXPECT_EQ(total, 500);

  for (int goal = 0; goal < 4; ++goal) {
    referee.state = game::InGameState::PLAYING;
    ballIntoGoal(-1.0f);
    stepSeconds(2.0);
    waitForAdverts();
  }
  EXPECT_EQ(referee.score_Player, 3);
  EXPECT_EQ(referee.score_Opponent, 0);
  EXPECT_EQ(manager().gameStatus, game::GAME_STATUS::SUCCESS);
  EXPECT_EQ(screen(), SCREEN_NAME::LEVEL_COMPLETE);
  EXPECT_EQ(engine().store().getInt(game::AppConstants::TOTAL_SCORE), total);
  EXPECT_EQ(engine().store().getInt("LEVEL_STARS1"), 3);
  EXPECT_EQ(engine().adverts().shownCount(), adverts);
}

// A level won on a store that takes no writes (a full disk, a busy or read-only file) says
// so on its end screen, as a failed purchase does, and in the log; the win still counts
// until the game closes.
class WinOnAStore : public GameFlowTest, public testing::WithParamInterface<bool> {
 protected:
  WinOnAStore() : GameFlowTest(store(GetParam())) {}
  static platform::EngineConfig store(bool saves) {
    platform::EngineConfig config = testing_support::withAssets(3);
    config.openStore = [saves](platform::Log&) {
      return std::make_unique<testing_support::DyingStore>(saves ? 1000 : 0);
    };
    return config;
  }
};

TEST_P(WinOnAStore, SaysNotSavedOnlyWhenTheResultWasNotSaved) {
  const bool saves = GetParam();
  content::startAt(engine(), "match");
  stepSeconds(3.0);
  game::referee(engine())->score_Player = 2;
  ballIntoGoal(1.0f);
  stepSeconds(game::Goal_Script::kResultDelay + 1.0);
  waitForAdverts();
  ASSERT_EQ(screen(), SCREEN_NAME::LEVEL_COMPLETE);
  const auto* done = world().findComponent<game::LevelComplete>();
  ASSERT_NE(done, nullptr);
  const platform::SceneObject* notSaved = done->notSaved.get();
  ASSERT_NE(notSaved, nullptr);
  EXPECT_EQ(notSaved->activeInHierarchy(), !saves);
  EXPECT_EQ(log.contains(platform::LogLevel::Warning,
                         "The result of level 1 was not saved: it counts until the game closes"),
            !saves);
  auto& file = dynamic_cast<testing_support::DyingStore&>(engine().store()).file;
  EXPECT_EQ(file[game::AppConstants::TOTAL_SCORE], saves ? 500 : 0);
  EXPECT_EQ(engine().store().getInt(game::AppConstants::TOTAL_SCORE), 500);
  EXPECT_EQ(engine().store().getInt(game::AppConstants::LEVEL), 2);
}

INSTANTIATE_TEST_SUITE_P(Stores, WinOnAStore, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "saving" : "failing";
                         });

TEST_F(GameFlowTest, PausingFreezesTheMatchAndResumingRunsItAgain) {
  content::startAt(engine(), "match");
  stepSeconds(3.0);
  ASSERT_EQ(screen(), SCREEN_NAME::GAME_PLAY);
  ASSERT_EQ(engine().time().timeScale(), 1.0f);
  tap("II");
  EXPECT_EQ(screen(), SCREEN_NAME::PAUSE);
  EXPECT_EQ(manager().gameStatus, game::GAME_STATUS::PAUSE);
  EXPECT_EQ(engine().time().timeScale(), 0.0f);
  waitForAdverts();
  tap("Resume");
  EXPECT_EQ(screen(), SCREEN_NAME::GAME_PLAY);
  EXPECT_EQ(engine().time().timeScale(), 1.0f);
}

TEST_F(GameFlowTest, TheGameManagerSurvivesReloadsWithItsValues) {
  content::startAt(engine(), "menu");
  step();
  manager().selectedTeam = 3;
  manager().mode = 2;
  for (int reload = 0; reload < 3; ++reload) {
    engine().scenes().requestLoad(engine().scenes().currentIndex());
    step(2);
  }
  EXPECT_EQ(world().findComponents<game::GameManager>().size(), 1u);
  EXPECT_EQ(manager().selectedTeam, 3);
  EXPECT_EQ(manager().mode, 2);
  EXPECT_EQ(log.count("Singelton Created..."),
            2);  // the game manager and the ads manager, once each
}

}  // namespace
