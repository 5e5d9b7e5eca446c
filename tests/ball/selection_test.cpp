// The ball's every-frame work: controls sampled, the controlled footballer chosen every
// half second, the chasing opponent, and dribbling at the owner's feet.
#include <gtest/gtest.h>

#include "support/match_fixture.h"

namespace {

using game::Player_State;
using platform::Vec3;

class SelectionTest : public testing_support::MatchFixture {};

TEST_F(SelectionTest, NobodyIsControlledUntilASelectionFindsAnUnlockedFootballer) {
  // Three units from the origin against nine, so the first selection that finds anyone should take
  // this one.
  game::Player_Script& near = addPlayer("near", true, {0.0f, 0.0f, -3.0f});
  addPlayer("far", true, {0.0f, 0.0f, -9.0f});
  double firstControlled = -1.0;
  // Stops after 120 frames, two seconds at 60 a second. If nobody is chosen by then, the time
  // stays at -1 and the first check fails.
  for (int frame = 1; frame <= 120 && firstControlled < 0.0; ++frame) {
    step();
    if (ball().inputPlayer) firstControlled = frame / 60.0;
  }
  // Locked for their first second: the selections at 0.5 s and (about) 1 s find nobody.
  EXPECT_GT(firstControlled, 1.0);
  // The selection at 1.5 s is the first after the locks end, and 0.1 s is left for rounding.
  EXPECT_LT(firstControlled, 1.6);
  EXPECT_EQ(ball().inputPlayer, &near.object());
  EXPECT_EQ(near.state, Player_State::CONTROLLING);
}

TEST_F(SelectionTest, TheControlledFootballerChangesOnlyEveryHalfSecond) {
  game::Player_Script& first = addPlayer("first", true, {0.0f, 0.0f, -3.0f});
  game::Player_Script& second = addPlayer("second", true, {0.0f, 0.0f, -9.0f});
  kickOffWithoutLocks();
  // Just past the first selection at 0.5 s.
  stepSeconds(0.6);
  ASSERT_EQ(ball().inputPlayer, &first.object());

  // Let a selection happen, then bring the other one closer straight after it.
  while (ball().timeToSelectAgain != 0.0f)
    step();
  // The timer has just gone back to 0, so 0.45 s from here falls short of the next selection and
  // 0.55 s lies beyond it.
  first.transform().setPosition({0.0f, 0.0f, -20.0f});
  second.transform().setPosition({0.0f, 0.0f, -1.0f});
  second.state = Player_State::RESTING;  // keep both where they are
  first.state = Player_State::RESTING;
  stepSeconds(0.45);
  EXPECT_EQ(ball().inputPlayer, &first.object());
  stepSeconds(0.1);
  EXPECT_EQ(ball().inputPlayer, &second.object());
}

// Even with a team-mate standing nearer the ball, and the half second far from up.
TEST_F(SelectionTest, AHomeFootballerWhoTakesTheBallIsTheUsersAtOnce) {
  game::Player_Script& first = addPlayer("first", true, {0.0f, 0.0f, -3.0f});
  game::Player_Script& taker = addPlayer("taker", true, {8.0f, 0.0f, -3.0f});
  // With the taker facing +z, the ball is put 1 / 1.5 = 0.67 ahead of him, near (8, -2.33). This
  // footballer is then 0.62 from it, so choosing by distance alone would pick him over the taker.
  game::Player_Script& nearer = addPlayer("nearer", true, {8.62f, 0.0f, -2.33f});
  game::Player_Script& away = addPlayer("away", false, {-8.0f, 0.0f, 3.0f});
  kickOffWithoutLocks();
  // Puts the ball two units from the first footballer and over eight from the taker, so the
  // selection takes the first.
  placeBall({0.0f, 0.22f, -1.0f});
  stepSeconds(0.6);
  ASSERT_EQ(ball().inputPlayer, &first.object());
  // Starts the half second afresh. The few single steps that follow cannot reach the next regular
  // selection, so a change of footballer has to come from taking the ball.
  while (ball().timeToSelectAgain != 0.0f)
    step();
  for (game::Player_Script* p : {&taker, &nearer, &away})
    p->state = Player_State::RESTING;

  // An opponent's ball changes nothing before the next selection.
  placeBall(away.transform().position() + away.transform().forward() / 1.5f +
            Vec3(0.0f, 0.2f, 0.0f));
  // The touch is what makes him the owner, as the next line makes sure before the test relies on
  // it.
  touchBall(away);
  ASSERT_EQ(ball().owner, &away.object());
  step();
  EXPECT_EQ(ball().inputPlayer, &first.object());

  ball().owner.reset();  // loose again, it comes to the taker
  placeBall(taker.transform().position() + taker.transform().forward() / 1.5f +
            Vec3(0.0f, 0.2f, 0.0f));
  touchBall(taker);
  ASSERT_EQ(ball().owner, &taker.object());
  step();
  EXPECT_EQ(ball().inputPlayer, &taker.object());
  EXPECT_EQ(taker.state, Player_State::CONTROLLING);
  // The marker has moved to the taker within the same step as the selection.
  EXPECT_NEAR(marker().transform().position().x, taker.transform().position().x, 1e-4f);
  // The other two are checked one step later than the taker.
  step();
  EXPECT_NE(first.state, Player_State::CONTROLLING);
  EXPECT_NE(nearer.state, Player_State::CONTROLLING);
}

TEST_F(SelectionTest, TheNearestUnlockedFootballerWinsAndTiesGoToTheEarlierOne) {
  game::Player_Script& a = addPlayer("a", true, {3.0f, 0.0f, 0.0f});
  game::Player_Script& b = addPlayer("b", true, {-3.0f, 0.0f, 0.0f});
  // The nearest of the three, at 1 against 3, but locked below, so being nearest must not help
  // him. The other two are equally far, and the one added first is expected to win.
  game::Player_Script& c = addPlayer("c", true, {0.0f, 0.0f, 1.0f});
  kickOffWithoutLocks();
  // Five seconds outlast the 0.6 s that the test runs.
  c.timeToBeSelectable = 5.0f;
  c.temporallyUnselectable = true;
  stepSeconds(0.6);
  EXPECT_EQ(ball().inputPlayer, &a.object());
  EXPECT_NE(b.state, Player_State::CONTROLLING);
}

TEST_F(SelectionTest, TheMarkerPointsWhereTheControlledFootballerRuns) {
  game::Player_Script& only = addPlayer("only", true, {0.0f, 0.0f, -3.0f});
  kickOffWithoutLocks();
  stepSeconds(0.6);
  ASSERT_EQ(ball().inputPlayer, &only.object());
  // The camera looks along -x: right on the stick is +z, up on it is -x.
  for (auto [h, v] : {std::pair{1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {0.6f, -0.6f}}) {
    // Taking the axes as the comment above gives them, (1, 0) should run along +z, (0, 1) along
    // -x, and (0.6, -0.6) along the diagonal between +x and +z.
    input().setAxis("Horizontal", h);
    input().setAxis("Vertical", v);
    step(3);
    const Vec3 points = marker().transform().forward();
    const Vec3 runs = only.transform().forward();
    // Only x and z are compared, the directions on the ground.
    EXPECT_NEAR(points.x, runs.x, 1e-3f) << h << ", " << v;
    EXPECT_NEAR(points.z, runs.z, 1e-3f) << h << ", " << v;
  }
}

TEST_F(SelectionTest, WithEveryoneLockedTheSelectionClearsAndTheMarkerStays) {
  game::Player_Script& only = addPlayer("only", true, {0.0f, 0.0f, -3.0f});
  kickOffWithoutLocks();
  stepSeconds(0.6);
  ASSERT_TRUE(ball().inputPlayer);
  const Vec3 markerAt = marker().transform().position();
  EXPECT_NEAR(markerAt.y, only.transform().position().y + 0.1f, 1e-4f);

  // Locks the one footballer there is, so the next selection has nobody to choose.
  only.timeToBeSelectable = 5.0f;
  only.temporallyUnselectable = true;
  stepSeconds(0.6);
  EXPECT_FALSE(ball().inputPlayer);
  // Moves him well away after the selection was cleared. A marker still following him would leave
  // its place on the next step.
  only.transform().setPosition({10.0f, 0.0f, 10.0f});
  step();
  EXPECT_EQ(marker().transform().position(), markerAt);
}

TEST_F(SelectionTest, TheNearestOpponentChasesAndTheOthersKeepPositionUnlessTheyHaveTheBall) {
  addPlayer("home", true, {0.0f, 0.0f, -10.0f});
  game::Player_Script& chaser = addPlayer("chaser", false, {0.0f, 0.0f, 4.0f});
  // Twelve units from the ball against the chaser's four. One step is enough for both to get their
  // states.
  game::Player_Script& other = addPlayer("other", false, {0.0f, 0.0f, 12.0f});
  kickOffWithoutLocks();
  step();
  EXPECT_EQ(chaser.state, Player_State::STOLE_BALL);
  EXPECT_EQ(other.state, Player_State::MOVE_AUTOMATIC);

  // Now the chaser's side has the ball. The other is put in a state of his own, and it must still
  // be there after a step: the order to keep position is not given while a team-mate owns the
  // ball.
  ball().owner = &chaser.object();
  chaser.state = Player_State::OPONENT_ATTACK;
  other.state = Player_State::RESTING;
  step();
  EXPECT_EQ(other.state, Player_State::RESTING);
}

TEST_F(SelectionTest, PhysicalAndVirtualAxesAddUpAndTheShootReleaseIsKept) {
  kickOffWithoutLocks();
  input().setAxis("Horizontal", 1.0f);
  input().setVirtualAxis("Horizontal", 1.0f);
  input().setVirtualAxis("Vertical", -0.5f);
  input().pressKey(platform::Key::LeftControl);
  stepSeconds(0.5);
  // 1 from the stick and 1 from the virtual axis make 2; the sum is not cut back to 1.
  EXPECT_EQ(ball().fHorizontal, 2.0f);
  EXPECT_EQ(ball().fVertical, -0.5f);
  EXPECT_TRUE(ball().bShootButton);
  EXPECT_NEAR(ball().timeShootButtonPressed, 0.5f, 1e-3f);
  EXPECT_FALSE(ball().bShootButtonFinished);

  input().releaseKey(platform::Key::LeftControl);
  step();
  EXPECT_TRUE(ball().bShootButtonFinished);
  // The time held goes back to 0 on the step that sees the release, while the finished flag stays
  // up for the shot to use.
  EXPECT_EQ(ball().timeShootButtonPressed, 0.0f);
  stepSeconds(1.0);
  EXPECT_TRUE(ball().bShootButtonFinished);  // only a shot clears it
}

TEST_F(SelectionTest, TheBallStaysAtTheOwnersFeetAndAHomeOwnerWithNoInputStopsItsSpin) {
  game::Player_Script& owner = addPlayer("owner", true, {2.0f, 0.0f, 0.0f}, 90.0f);
  kickOffWithoutLocks();
  // Keeps him from moving by himself while the ball's place is compared with his.
  owner.state = Player_State::RESTING;
  ball().owner = &owner.object();
  // A spin that only the ball's own step should end. No axis is set in this test, which is the
  // condition for stopping it.
  ballBody().setAngularVelocity({5.0f, 0.0f, 0.0f});
  step();
  // Ahead by 1 / 1.5 = 0.67 and up by 1 / 5 = 0.2, taken after the step so that it uses where the
  // owner now stands.
  const Vec3 feet = owner.transform().position() + owner.transform().forward() / 1.5f +
                    owner.transform().up() / 5.0f;
  const Vec3 at = ball().transform().position();
  EXPECT_NEAR(at.x, feet.x, 0.02f);
  EXPECT_NEAR(at.y, feet.y, 0.02f);
  EXPECT_NEAR(at.z, feet.z, 0.02f);
  EXPECT_EQ(ballBody().angularVelocity(), Vec3(0.0f));
}

}  // namespace
