// The built-in players on the match's own screens, headless: what each does with the offer
// of more time when the clock runs out, by the score, and the video that buys it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "automation/built_in_player.h"
#include "content/game_fixture.h"
#include "match/in_game_state_script.h"
#include "platform/ui/graphic.h"

namespace {

using game::SCREEN_NAME;

class TimeUpTest : public testing_support::GameFixture {
 protected:
  TimeUpTest() : GameFixture(7) { content::startAt(engine(), "match", {1, 1}); }

  void play(automation::BuiltInPlayer& player, double seconds) {
    for (double t = 0.0; t < seconds; t += kFrameTime) {
      player.beforeFrame(engine());
      step();
    }
  }
  // The score as the referee keeps it and as the screen shows it.
  void score(int home, int away) {
    game::InGameState_Script& referee = *game::referee(engine());
    referee.score_Player = home;
    referee.score_Opponent = away;
    referee.PlayerScore->text = std::to_string(home);
    referee.OpponentScore->text = std::to_string(away);
  }
};

TEST_F(TimeUpTest, OfferedMoreTimeALeaderWaitsForHisWinAndAnyoneElseDeclinesIt) {
  struct Case {
    const char* what;
    int home, away;
    SCREEN_NAME after;
  };
  // The offer comes at zero for a side that is not ahead; one that goes ahead while it is
  // up (a goal in the slow motion) has a win to wait for, not a defeat to take.
  const Case cases[] = {
      {"gone ahead", 2, 1, SCREEN_NAME::GAME_PLAY},
      {"level", 1, 1, SCREEN_NAME::GAME_OVER},
      {"behind", 0, 2, SCREEN_NAME::GAME_OVER},
  };
  for (const char* name : {"expert", "newcomer-keys"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + ", " + c.what);
      content::startAt(engine(), "match", {1, 1});
      const std::unique_ptr<automation::BuiltInPlayer> player =
          automation::makeBuiltInPlayer(name, false, 3);
      play(*player, 3.0);
      ASSERT_EQ(screen(), SCREEN_NAME::GAME_PLAY);
      score(1, 1);
      clock().RemainingTime = 1.0f;
      for (int frame = 0; frame < 120 && !canTap("No thanks"); ++frame)
        play(*player, kFrameTime);
      ASSERT_TRUE(canTap("No thanks"));
      score(c.home, c.away);
      // Time enough for the slowest newcomer's look and reaction, and the tap.
      play(*player, 2.5);
      EXPECT_EQ(screen(), c.after);
      if (c.after == SCREEN_NAME::GAME_PLAY) {
        EXPECT_TRUE(canTap("No thanks")) << "the offer still up";
      }
    }
  }
}

// A video he asked for is one he wants the reward of: he lets it run to its end, where he
// closes any other advert as soon as it may be closed.
TEST_F(TimeUpTest, ABuiltInPlayerWatchesARewardedVideoToItsEndForTheMoreTime) {
  for (const char* name : {"expert", "newcomer-keys", "newcomer-touch"}) {
    SCOPED_TRACE(name);
    content::startAt(engine(), "match", {1, 1});
    const std::unique_ptr<automation::BuiltInPlayer> player =
        automation::makeBuiltInPlayer(name, false, 3);
    play(*player, 3.0);
    score(0, 1);
    clock().RemainingTime = 1.0f;
    for (int frame = 0; frame < 120 && !canTap("No thanks"); ++frame)
      play(*player, kFrameTime);
    ASSERT_TRUE(canTap("No thanks"));
    clock().WatchVideo();
    ASSERT_TRUE(engine().adverts().showing());
    play(*player, 8.0);
    EXPECT_FALSE(engine().adverts().showing());
    EXPECT_EQ(screen(), SCREEN_NAME::GAME_PLAY);
    EXPECT_GT(clock().RemainingTime, 100.0f) << "the two more minutes";
  }
}

}  // namespace
