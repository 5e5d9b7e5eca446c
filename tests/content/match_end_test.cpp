// How a match ends, through the real match screen and its buttons: the clock at zero with
// the player ahead or not, the extra-time video, pausing at every point of it (with the
// pause button, Escape), the last seconds' sound and pulse, and what follows the last
// level.
#include <gtest/gtest.h>

#include "content/game_fixture.h"
#include "effects/selection_vehicle.h"
#include "match/in_game_state_script.h"
#include "platform/ads/advert_display.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "shell/screens/team_selection.h"

namespace {

using game::GAME_STATUS;
using game::SCREEN_NAME;

constexpr const char* kOffer = "Watch a video for 2 more minutes";
constexpr const char* kDecline = "No thanks";

class MatchEndTest : public testing_support::GameFixture {
 protected:
  MatchEndTest() : GameFixture(7) {
    content::startAt(engine(), "match");
    stepSeconds(1.0);
    EXPECT_EQ(screen(), SCREEN_NAME::GAME_PLAY);
    waitForAdverts();
  }
  game::InGameState_Script& referee() { return *game::referee(engine()); }
  // The clock a few seconds from zero, with this score.
  void nearTheEnd(float seconds, int home, int away) {
    clock().RemainingTime = seconds;
    referee().score_Player = home;
    referee().score_Opponent = away;
  }
  bool timesUpShown() { return clock().TimesUp->activeInHierarchy(); }
  std::string clockFace() { return clock().GUITimer->text; }
  void pauseAndResume(const char* pause, const char* resume) {
    tap(pause);
    ASSERT_EQ(screen(), SCREEN_NAME::PAUSE);
    waitForAdverts();  // the pause brings an advert
    stepSeconds(2.0);
    tap(resume);
    ASSERT_EQ(screen(), SCREEN_NAME::GAME_PLAY);
  }
};

TEST_F(MatchEndTest, ALeadingPlayerWhoPausesAfterTheWhistleStillWins) {
  nearTheEnd(2.0f, 1, 0);
  stepSeconds(2.05);
  ASSERT_TRUE(timesUpShown());
  EXPECT_FALSE(canTap(kOffer));  // nothing to buy, nothing to decline: the win comes
  EXPECT_FALSE(canTap(kDecline));
  pauseAndResume("II", "Resume");
  EXPECT_TRUE(timesUpShown());
  stepSeconds(3.1);
  EXPECT_EQ(screen(), SCREEN_NAME::LEVEL_COMPLETE);
  EXPECT_EQ(manager().gameStatus, GAME_STATUS::SUCCESS);
}

TEST_F(MatchEndTest, ALevelScoreOffersMoreTimeInSlowMotionThatAPauseKeepsAndDeclineLoses) {
  nearTheEnd(1.0f, 1, 1);
  stepSeconds(1.05);
  ASSERT_TRUE(canTap(kOffer));
  ASSERT_TRUE(canTap(kDecline));
  EXPECT_FLOAT_EQ(engine().time().timeScale(), 0.2f);

  tapKey(platform::Key::Escape);
  ASSERT_EQ(screen(), SCREEN_NAME::PAUSE);
  EXPECT_EQ(engine().time().timeScale(), 0.0f);
  waitForAdverts();
  tapKey(platform::Key::Escape);
  ASSERT_EQ(screen(), SCREEN_NAME::GAME_PLAY);
  EXPECT_FLOAT_EQ(engine().time().timeScale(), 0.2f);  // back to the slow motion, not full speed
  EXPECT_TRUE(canTap(kDecline));

  tap(kDecline);
  EXPECT_EQ(screen(), SCREEN_NAME::GAME_OVER);
  EXPECT_EQ(manager().gameStatus, GAME_STATUS::GAME_OVER);
  EXPECT_EQ(engine().time().timeScale(), 1.0f);
}

TEST_F(MatchEndTest, ExtraTimeBoughtWithAVideoRunsOnAfterAPauseAndALeadThenWinsWithNoOffer) {
  nearTheEnd(1.0f, 0, 0);
  stepSeconds(1.05);
  tap(kOffer);
  ASSERT_TRUE(engine().adverts().showing());
  EXPECT_FALSE(canTap(kOffer));  // one video an offer
  waitForAdverts();              // watched to its end
  EXPECT_FALSE(timesUpShown());
  EXPECT_EQ(clockFace(), "02:00");
  EXPECT_EQ(engine().time().timeScale(), 1.0f);

  pauseAndResume("II", "Resume");
  stepSeconds(5.0);
  EXPECT_LE(clock().RemainingTime, 115.0f);  // the extra time counts down through the pause
  EXPECT_EQ(clockFace(), game::Timer::clockText(clock().RemainingTime));

  nearTheEnd(1.0f, 2, 1);
  stepSeconds(1.05);
  EXPECT_TRUE(timesUpShown());
  EXPECT_FALSE(canTap(kOffer));  // a leading player is not sold a video
  stepSeconds(3.1);
  EXPECT_EQ(screen(), SCREEN_NAME::LEVEL_COMPLETE);
}

TEST_F(MatchEndTest, AVideoNotWatchedToItsEndBringsTheOfferBack) {
  nearTheEnd(1.0f, 0, 2);
  stepSeconds(1.05);
  tap(kOffer);
  ASSERT_TRUE(engine().adverts().showing());
  stepSeconds(3.1);
  engine().adverts().tap();  // closed once it may be: skipped
  step();
  EXPECT_TRUE(timesUpShown());
  EXPECT_TRUE(canTap(kOffer));
  EXPECT_TRUE(canTap(kDecline));
  EXPECT_FLOAT_EQ(engine().time().timeScale(), 0.2f);
}

TEST_F(MatchEndTest, TheLastThirtySecondsSoundAndPulseOnTheMatchScreensClock) {
  nearTheEnd(31.0f, 0, 0);
  platform::SceneObject& face = clock().object();
  EXPECT_FALSE(face.getComponent<platform::AudioSource>()->enabled());
  for (int frame = 0; frame < 120 && clock().RemainingTime > 30.0f; ++frame)
    step();
  EXPECT_EQ(clockFace(), "00:30");
  EXPECT_TRUE(face.getComponent<platform::AudioSource>()->isPlaying());
  EXPECT_TRUE(face.getComponent<platform::Animator>()->enabled());
}

TEST_F(MatchEndTest, NextAfterTheLastLevelLeadsToMenusThatRun) {
  manager().currentLevel = 10;
  manager().gameStatus = GAME_STATUS::SUCCESS;
  game::screens(engine())->Show(SCREEN_NAME::LEVEL_COMPLETE);
  step();
  waitForAdverts();
  tap("Next");
  step();
  EXPECT_EQ(screen(), SCREEN_NAME::MAIN_MENU);
  EXPECT_EQ(manager().gameStatus, GAME_STATUS::BEGIN);
  EXPECT_EQ(manager().currentLevel, 10);
  EXPECT_EQ(engine().time().timeScale(), 1.0f);
  EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "There is no level 11; back to the menu"));

  tap("Play");
  waitForAdverts();
  platform::SceneObject& team = *game::SelectionMenu::Instance(engine())->selectionPlayers[0];
  const float before = team.transform().eulerAngles().y;
  stepSeconds(0.5);
  EXPECT_GT(std::abs(team.transform().eulerAngles().y - before), 5.0f);  // the turntable turns
}

}  // namespace
