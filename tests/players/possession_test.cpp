// Touching the ball: who takes it, who becomes the last toucher, and the tackle contest.
#include <gtest/gtest.h>

#include "support/match_fixture.h"

namespace {

using game::Player_State;
using platform::Vec3;

class PossessionTest : public testing_support::MatchFixture {};

TEST_F(PossessionTest, ALooseBallAtFootHeightIsTakenButNotOneInTheAir) {
  game::Player_Script& home = addPlayer("home", true, {0.0f, 0.0f, -1.0f});
  game::Player_Script& away = addPlayer("away", false, {0.0f, 0.0f, 1.0f});
  kickOffWithoutLocks();

  // The two heights bracket the limit for taking a loose ball: 0.36 is refused and 0.3 is taken.
  // Even the refused touch makes him the last toucher.
  placeBall({0.0f, 0.36f, -0.5f});
  touchBall(home);
  EXPECT_FALSE(ball().owner);
  EXPECT_EQ(referee().lastTouched, &home.object());

  placeBall({0.0f, 0.3f, -0.5f});
  // Tilted first, so that the identity check below shows that taking the ball resets its rotation.
  ballBody().setRotation(platform::rotationFromEuler({40.0f, 10.0f, 0.0f}));
  touchBall(home);
  EXPECT_EQ(ball().owner, &home.object());
  EXPECT_EQ(ballBody().rotation(), platform::identityRotation());
  EXPECT_NE(home.state, Player_State::OPONENT_ATTACK);

  // With the owner cleared, the away touch takes a loose ball and is no tackle. No frame has run,
  // so the ball is still low enough. Only the away side goes into the attacking state on taking
  // it.
  ball().owner.reset();
  touchBall(away);
  EXPECT_EQ(ball().owner, &away.object());
  EXPECT_EQ(away.state, Player_State::OPONENT_ATTACK);
}

TEST_F(PossessionTest, ALockedFootballerIgnoresTheBallEntirely) {
  game::Player_Script& home = addPlayer("home", true, {0.0f, 0.0f, -1.0f});
  step();  // still inside the first second's lock
  ASSERT_TRUE(home.temporallyUnselectable);
  // Low enough to be taken, so only the lock can refuse it. Unlike a ball that is too high, a
  // locked touch does not change the last toucher either.
  placeBall({0.0f, 0.2f, -0.5f});
  touchBall(home);
  EXPECT_FALSE(ball().owner);
  EXPECT_FALSE(referee().lastTouched);
}

TEST_F(PossessionTest, ATeamMateTakesTheBallOver) {
  game::Player_Script& first = addPlayer("first", true, {0.0f, 0.0f, -1.0f});
  game::Player_Script& second = addPlayer("second", true, {1.0f, 0.0f, -1.0f});
  kickOffWithoutLocks();
  // The owner is on the same side, so the ball changes feet with no pass button held and no
  // contest of strength.
  ball().owner = &first.object();
  placeBall({0.5f, 0.2f, -0.5f});
  touchBall(second);
  EXPECT_EQ(ball().owner, &second.object());
}

TEST_F(PossessionTest, AHomeFootballerTacklesOnlyWithThePassButtonHeld) {
  game::Player_Script& home = addPlayer("home", true, {0.0f, 0.0f, -1.0f});
  game::Player_Script& away = addPlayer("away", false, {0.0f, 0.0f, 1.0f});
  kickOffWithoutLocks();
  home.Strong = 5.0f;  // he wins any tackle he makes
  ball().owner = &away.object();
  touchBall(home);
  EXPECT_EQ(ball().owner, &away.object());
  EXPECT_EQ(referee().lastTouched, &home.object());

  input().pressKey(platform::Key::Space);
  // The key reaches bPassButton only through a frame. The owner is set again afterwards, so that
  // the touch meets an opponent's ball whatever that frame did.
  step();
  ASSERT_TRUE(ball().bPassButton);
  ball().owner = &away.object();
  touchBall(home);
  EXPECT_EQ(ball().owner, &home.object());
  EXPECT_EQ(home.state, Player_State::PICK_BALL);
  EXPECT_EQ(away.state, Player_State::ONE_STEP_BACK);
}

struct TackleCase {
  float tacklerStrong;
  float ownerStrong;
  bool tacklerWins;
};

class TackleTable : public testing_support::MatchFixture,
                    public ::testing::WithParamInterface<TackleCase> {};

// With strengths more than the rolls' range apart, the stronger side always wins.
TEST_P(TackleTable, TheStrongerSideWins) {
  const TackleCase c = GetParam();
  // The tackler is from the away side, which needs no pass button to tackle.
  game::Player_Script& tackler = addPlayer("tackler", false, {0.0f, 0.0f, 1.0f});
  game::Player_Script& owner = addPlayer("owner", true, {0.0f, 0.0f, -1.0f});
  kickOffWithoutLocks();
  tackler.Strong = c.tacklerStrong;
  owner.Strong = c.ownerStrong;
  ball().owner = &owner.object();
  touchBall(tackler);
  if (c.tacklerWins) {
    EXPECT_EQ(ball().owner, &tackler.object());
    EXPECT_EQ(tackler.state, Player_State::PICK_BALL);
    EXPECT_EQ(owner.state, Player_State::ONE_STEP_BACK);
    // An owner who loses the ball is locked for 2 s, a beaten tackler for only 0.5 s. No frame
    // runs after the touch, so both timers still hold their full value.
    EXPECT_FLOAT_EQ(owner.timeToBeSelectable, 2.0f);
    EXPECT_TRUE(owner.temporallyUnselectable);
    EXPECT_FALSE(tackler.temporallyUnselectable);
  } else {
    EXPECT_EQ(ball().owner, &owner.object());
    EXPECT_EQ(tackler.state, Player_State::ONE_STEP_BACK);
    EXPECT_FLOAT_EQ(tackler.timeToBeSelectable, 0.5f);
    EXPECT_TRUE(tackler.temporallyUnselectable);
  }
}

INSTANTIATE_TEST_SUITE_P(Strengths, TackleTable,
                         ::testing::Values(TackleCase{2.5f, 1.0f, true},
                                           TackleCase{1.0f, 2.5f, false},
                                           TackleCase{3.0f, 1.9f, true}));

TEST_F(PossessionTest, EqualStrengthsSplitTacklesRoughlyInHalf) {
  game::Player_Script& tackler = addPlayer("tackler", false, {0.0f, 0.0f, 1.0f});
  game::Player_Script& owner = addPlayer("owner", true, {0.0f, 0.0f, -1.0f});
  kickOffWithoutLocks();
  int won = 0;
  for (int attempt = 0; attempt < 400; ++attempt) {
    // A lost tackle locks him, and a locked footballer ignores the ball, so without this each
    // attempt after his first defeat would count as lost.
    unlock(tackler);
    ball().owner = &owner.object();
    touchBall(tackler);
    won += ball().owner == &tackler.object() ? 1 : 0;
  }
  // A fair contest wins 200 of 400 on average with a standard deviation of 10, so these bounds lie
  // five deviations out and chance alone hardly ever crosses them.
  EXPECT_GT(won, 150);
  EXPECT_LT(won, 250);
}

TEST_F(PossessionTest, ABeatenTacklerStepsBackAndComesBackToPositionalPlay) {
  game::Player_Script& tackler = addPlayer("tackler", false, {0.0f, 0.0f, 1.0f});
  game::Player_Script& owner = addPlayer("owner", true, {0.0f, 0.0f, -1.0f});
  kickOffWithoutLocks();
  // A gap of 5 is far beyond the 1.1 that already decides a tackle in the table above, so this
  // touch is sure to lose.
  tackler.Strong = 0.0f;
  owner.Strong = 5.0f;
  ball().owner = &owner.object();
  owner.state = Player_State::RESTING;
  const Vec3 before = tackler.transform().position();
  touchBall(tackler);
  stepSeconds(0.2);
  // Facing -z, a step back moves it toward +z.
  EXPECT_GT(tackler.transform().position().z, before.z);
  // That makes 0.6 s since the touch, just past the 0.5 s lock of a beaten tackler; the first
  // check, at 0.2 s, fell inside it.
  stepSeconds(0.4);
  EXPECT_NE(tackler.state, Player_State::ONE_STEP_BACK);
}

}  // namespace
