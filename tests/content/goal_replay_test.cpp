// After a goal the match shows its last seconds again while everything stands still, under
// a "Replay" label, then puts everything back; a key or a tap skips it; a headless run,
// which nobody watches, shows none.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/real_pitch.h"
#include "match/goal_replay.h"
#include "platform/input.h"
#include "platform/time.h"

namespace {

using game::InGameState;
using testing_support::kHalfLength;
using testing_support::kOnGrass;

class GoalReplayTest : public testing_support::RealPitch {
 protected:
  explicit GoalReplayTest(bool shown = true) : RealPitch(shown) {}
  game::GoalReplay& replay() { return *world().findComponent<game::GoalReplay>(); }
  platform::SceneObject& label() { return *replay().label; }
  // A shot rolled in from 12 out, then frames until the replay starts (or 4 s pass).
  void scoreAndWait() {
    keepersAside();
    putBall({0.0f, kOnGrass, kHalfLength - 12.0f}, {0.0f, 0.0f, 14.0f});
    for (int frame = 0; frame < 240 && !replay().playing(); ++frame)
      step();
  }
};

class HeadlessGoal : public GoalReplayTest {
 protected:
  HeadlessGoal() : GoalReplayTest(false) {}
};

TEST_F(GoalReplayTest, TheGoalIsShownAgainWhileTheGameStandsStillThenAllIsPutBack) {
  scoreAndWait();
  ASSERT_TRUE(replay().playing());
  EXPECT_EQ(referee().state, InGameState::GOAL);
  EXPECT_TRUE(label().activeInHierarchy());
  const double frozenAt = engine().time().gameTime();
  // It shows the ball before it went in and going in, the game's own clock standing.
  float nearest = 1e9f;
  float furthest = -1e9f;
  int frames = 0;
  for (; replay().playing() && frames < 60 * 10; ++frames) {
    nearest = std::min(nearest, ball().transform().position().z);
    furthest = std::max(furthest, ball().transform().position().z);
    step();
  }
  EXPECT_LT(nearest, kHalfLength - 10.0f);
  EXPECT_GT(furthest, kHalfLength);
  EXPECT_EQ(engine().time().gameTime(), frozenAt);
  EXPECT_GT(frames, 60 * 6);  // slowed near the goal: longer than the 6 s it shows
  EXPECT_FALSE(replay().playing());

  EXPECT_FALSE(label().activeInHierarchy());
  EXPECT_GT(ball().transform().position().z, kHalfLength);  // back in the net, where it lies

  stepSeconds(4.5);
  EXPECT_EQ(referee().state, InGameState::PLAYING);  // the kick-off came after it
}

TEST_F(GoalReplayTest, AKeyOrATapSkipsIt) {
  for (const bool tap : {false, true}) {
    scoreAndWait();
    ASSERT_TRUE(replay().playing()) << (tap ? "tap" : "key");
    if (tap) {
      engine().input().fingerDown(7, {640.0f, 360.0f});
    } else {
      engine().input().pressKey(platform::Key::Enter);
    }
    step();
    EXPECT_FALSE(replay().playing());
    EXPECT_FALSE(engine().time().held());
    tap ? engine().input().fingerUp(7, {640.0f, 360.0f})
        : engine().input().releaseKey(platform::Key::Enter);
    stepSeconds(5.0);  // the kick-off
    ASSERT_EQ(referee().state, InGameState::PLAYING);
  }
}

// The end screens' "Watch the goals" shows every goal again, one after another.
TEST_F(GoalReplayTest, TheMatchsGoalsCanBeWatchedAgainOneAfterAnother) {
  ASSERT_FALSE(replay().watchButtons.empty());
  step();
  EXPECT_FALSE(replay().watchButtons.front()->activeSelf());  // nothing to watch yet
  for (int goal = 0; goal < 2; ++goal) {
    scoreAndWait();
    replay().skip();
    stepSeconds(5.0);  // the kick-off
  }
  ASSERT_EQ(replay().goalsKept(), 2);
  EXPECT_TRUE(replay().watchButtons.front()->activeSelf());
  int done = 0;
  int replays = 0;
  replay().watchTheGoals([&done] { ++done; });
  bool wasPlaying = false;
  int frames = 0;
  for (; frames < 60 * 30 && done == 0; ++frames) {
    if (replay().playing() && !wasPlaying) ++replays;
    wasPlaying = replay().playing();
    step();
  }
  EXPECT_EQ(done, 1);
  EXPECT_GT(frames, 60 * 9);  // two goals of over four and a half seconds each

  EXPECT_EQ(replays, 1);  // one showing: the second goal follows the first at once
  EXPECT_FALSE(engine().time().held());

  replay().watchTheGoals([&done] { ++done; });
  step();
  engine().input().pressKey(platform::Key::Space);  // ends it all, not only this goal
  step();
  EXPECT_FALSE(replay().playing());
  EXPECT_EQ(done, 2);
}

TEST_F(HeadlessGoal, NobodyWatchesSoNoReplayHoldsTheMatch) {
  scoreAndWait();
  EXPECT_FALSE(replay().playing());
  stepSeconds(5.0);
  EXPECT_EQ(referee().state, InGameState::PLAYING);
}

}  // namespace
