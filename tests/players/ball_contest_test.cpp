// Who touched the ball last and who may go in for it: a pass or shot leaving the foot is
// the kicker's touch; the user's tackle is a timed press; the computer's tackles wait their
// cooldown; a fresh possession is shielded; a chaser reaches for a ball near his feet.
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/animation.h"
#include "support/match_fixture.h"

namespace {

using game::Player_State;
using platform::Vec3;

// Stages contests for the ball between footballers put at exact spots, then reads who owns it and
// who touched it last. The usual path is to add players, kick off without locks, hand the ball
// over with give(), set the tackling values, and bring on the contest with touchBall() or a plain
// step. Ownership is set directly, so no contest decides the starting holder. Strengths are set
// far apart or high, so the result depends on timing and distance and not on who is stronger.
class BallContestTest : public testing_support::MatchFixture {
 protected:
  // `owner` has the ball at his feet.
  void give(game::Player_Script& owner) {
    const platform::Transform& feet = owner.transform();
    // Two thirds of a unit ahead of him and a fifth of a unit up. The ball is moved before the
    // owner is set.
    placeBall(feet.position() + feet.forward() / 1.5f + feet.up() / 5.0f);
    ball().owner = &owner.object();
  }
  // Out of play's way: he neither moves nor is chosen, until unlocked.
  void standAside(game::Player_Script& player) {
    // Far longer than any wait in these tests, so the lock can't run out by itself while time is
    // stepped.
    player.timeToBeSelectable = 100.0f;
    player.temporallyUnselectable = true;
    player.state = Player_State::RESTING;
  }
};

// One kick: which side takes it and whether it is a shot or a pass. Both sides are covered with
// both kicks.
struct KickCase {
  const char* name;
  bool kickerHome;
  bool shot;
};

class KickIsATouch : public BallContestTest, public ::testing::WithParamInterface<KickCase> {};

// An opponent touches the ball during the wind-up, but the kick is what leaves it.
TEST_P(KickIsATouch, TheKickerIsTheLastToTouchTheBallAsItLeavesHisFoot) {
  const KickCase c = GetParam();
  game::Player_Script& kicker = addPlayer("kicker", c.kickerHome, {0.0f, 0.0f, 0.0f});
  game::Player_Script& opponent = addPlayer("opponent", !c.kickerHome, {3.0f, 0.0f, 0.0f});
  kickOffWithoutLocks();
  kicker.shieldTime = 10.0f;  // the opponent's touch takes nothing
  give(kicker);
  const char* clip = c.shot ? "tiro" : "pase";
  // The clip and the state have to be set together: the state chooses the kick, and the ball
  // leaves at a point in the clip.
  kicker.object().getComponent<platform::Animation>()->play(clip);
  kicker.state = c.shot ? Player_State::SHOOTING : Player_State::PASSING;
  step();
  touchBall(opponent);
  // Both checks set the scene: the opponent really was the last to touch it, so the final check
  // can't pass on an older value, and the kicker still has the ball to kick.
  ASSERT_EQ(referee().lastTouched, &opponent.object());
  ASSERT_EQ(ball().owner, &kicker.object());
  // Stops as soon as the ball is free, or after 60 frames; the check that follows tells the two
  // apart.
  for (int frame = 0; frame < 60 && ball().owner; ++frame)
    step();
  ASSERT_FALSE(ball().owner);
  EXPECT_EQ(referee().lastTouched, &kicker.object());
}

INSTANTIATE_TEST_SUITE_P(Kicks, KickIsATouch,
                         ::testing::Values(KickCase{"HomePass", true, false},
                                           KickCase{"HomeShot", true, true},
                                           KickCase{"AwayPass", false, false},
                                           KickCase{"AwayShot", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The user's footballer touches an opponent's ball `pressedAgo` seconds after pressing
// pass (let go, unless held).
struct TackleTimingCase {
  // A window above zero judges the age of the press, and holding the key does not keep it fresh. A
  // window of zero asks instead whether the key is down at the touch, so there a press just let go
  // fails and an old one still held wins.
  const char* name;
  float tackleWindow;
  float pressedAgo;
  bool held;
  bool tackles;
};

class UserTackleTiming : public BallContestTest,
                         public ::testing::WithParamInterface<TackleTimingCase> {};

TEST_P(UserTackleTiming, GoesInOnlyForAPressWithinTheWindow) {
  const TackleTimingCase c = GetParam();
  game::Player_Script& mine = addPlayer("mine", true, {0.0f, 0.0f, -1.0f});
  game::Player_Script& owner = addPlayer("owner", false, {0.0f, 0.0f, 1.0f});
  kickOffWithoutLocks();
  // Keeps the opponent where he is, so that he doesn't carry the ball off while the press grows
  // old.
  owner.state = Player_State::RESTING;
  give(owner);
  stepSeconds(0.6);
  mine.tackleWindow = c.tackleWindow;
  mine.Strong = 5.0f;  // any tackle he makes, he wins
  input().pressKey(platform::Key::Space);
  step();
  if (!c.held) input().releaseKey(platform::Key::Space);
  // The press is one frame older than this wait. "JustInTime" touches at about 0.35 + 0.017 =
  // 0.367 s, still inside 0.4.
  stepSeconds(c.pressedAgo);
  touchBall(mine);
  // Checks both outcomes: the ball changes hands when a tackle is due and must not when it isn't.
  EXPECT_EQ(ball().owner == &mine.object(), c.tackles);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, UserTackleTiming,
    ::testing::Values(TackleTimingCase{"Fresh", 0.4f, 0.2f, false, true},
                      TackleTimingCase{"JustInTime", 0.4f, 0.35f, false, true},
                      TackleTimingCase{"TooEarly", 0.4f, 0.6f, false, false},
                      TackleTimingCase{"HeldButTooEarly", 0.4f, 0.6f, true, false},
                      TackleTimingCase{"PlainRuleHeld", 0.0f, 0.6f, true, true},
                      TackleTimingCase{"PlainRuleLetGo", 0.0f, 0.1f, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallContestTest, OnePressOfPassIsOneTackle) {
  game::Player_Script& mine = addPlayer("mine", true, {0.0f, 0.0f, -1.0f});
  game::Player_Script& owner = addPlayer("owner", false, {0.0f, 0.0f, 1.0f});
  kickOffWithoutLocks();
  owner.state = Player_State::RESTING;
  give(owner);
  stepSeconds(0.6);
  mine.tackleWindow = 0.4f;
  mine.Strong = 5.0f;
  tapKey(platform::Key::Space);
  touchBall(mine);
  ASSERT_EQ(ball().owner, &mine.object());

  give(owner);  // he has it back within the same press's window
  // Frees him of any lock, so that keeping the ball next time is down to the spent press and not
  // to his own state.
  unlock(owner);
  touchBall(mine);
  // Much less than 0.4 s has passed since the press, so its age alone would allow this tackle; it
  // fails because the first one used the press up.
  EXPECT_EQ(ball().owner, &owner.object());
  step();
  tapKey(platform::Key::Space);
  touchBall(mine);
  EXPECT_EQ(ball().owner, &mine.object());
}

TEST_F(BallContestTest, TheComputersTacklerWaitsItsCooldownBetweenTries) {
  game::Player_Script& tackler = addPlayer("tackler", false, {0.0f, 0.0f, 1.0f});
  game::Player_Script& owner = addPlayer("owner", true, {0.0f, 0.0f, -1.0f});
  kickOffWithoutLocks();
  // The cooldown holds back a second try, not the first, which is why the touch below succeeds
  // straight away.
  tackler.tackleCooldown = 2.0f;
  tackler.Strong = 5.0f;
  owner.Strong = 0.0f;
  give(owner);
  touchBall(tackler);  // the first try, at once
  ASSERT_EQ(ball().owner, &tackler.object());

  // The waits add up: 1.0 s after the first tackle is too soon, and 1.0 + 1.1 = 2.1 s is past the
  // cooldown of 2. A refused touch must not restart the cooldown, or the second wait of 1.1 s
  // would fail as well.
  for (auto [wait, tackles] : {std::pair{1.0, false}, {1.1, true}}) {
    // Out of the way during the wait, so he can't win the ball by chasing it before the touch
    // being tested.
    standAside(tackler);
    unlock(owner);
    give(owner);
    stepSeconds(wait);
    unlock(tackler);
    touchBall(tackler);
    EXPECT_EQ(ball().owner == &tackler.object(), tackles) << wait;
  }
}

// The shield runs from the moment the ball is gained: 0.5 s into a shield of 1 s still protects,
// 1.2 s doesn't, and a shield of zero protects nobody, even at once.
struct ShieldCase {
  const char* name;
  float shieldTime;
  float heldFor;
  bool shielded;
};

class FreshPossession : public BallContestTest, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(FreshPossession, IsSafeFromATackleForTheShieldTime) {
  const ShieldCase c = GetParam();
  game::Player_Script& tackler = addPlayer("tackler", false, {0.0f, 0.0f, 1.0f});
  game::Player_Script& owner = addPlayer("owner", true, {0.0f, 0.0f, -1.0f});
  kickOffWithoutLocks();
  tackler.Strong = 5.0f;
  owner.Strong = 0.0f;
  owner.shieldTime = c.shieldTime;
  // Has to come before the ball is given, as a free tackler could reach the owner while heldFor
  // runs.
  standAside(tackler);
  give(owner);
  stepSeconds(c.heldFor);
  unlock(tackler);
  touchBall(tackler);
  EXPECT_EQ(ball().owner == &owner.object(), c.shielded);
}

INSTANTIATE_TEST_SUITE_P(Possessions, FreshPossession,
                         ::testing::Values(ShieldCase{"JustTaken", 1.0f, 0.5f, true},
                                           ShieldCase{"HeldAWhile", 1.0f, 1.2f, false},
                                           ShieldCase{"NoShield", 0.0f, 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A chaser `gap` from the ball at an opponent's feet, out of the ball's touch.
struct ReachCase {
  const char* name;
  bool chaserHome;
  float tackleReach;
  float gap;
  bool passPressed;
  bool reaches;
};

class ReachForTheBall : public BallContestTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachForTheBall, AChaserGoesInForABallWithinHisReach) {
  const ReachCase c = GetParam();
  game::Player_Script& owner = addPlayer("owner", !c.chaserHome, {0.0f, 0.0f, 0.0f});
  // Starts 20 units away so that he settles into chasing or being controlled without getting to
  // the ball first.
  game::Player_Script& chaser = addPlayer("chaser", c.chaserHome, {20.0f, 0.0f, 0.0f});
  kickOffWithoutLocks();
  owner.state = Player_State::RESTING;
  owner.Strong = 0.0f;
  give(owner);
  stepSeconds(0.6);
  // The test means nothing unless the chaser is in the state from which he goes in: CONTROLLING
  // for the user's man, STOLE_BALL for the computer's.
  ASSERT_EQ(chaser.state, c.chaserHome ? Player_State::CONTROLLING : Player_State::STOLE_BALL);
  chaser.tackleReach = c.tackleReach;
  chaser.tackleWindow = 0.4f;
  chaser.Strong = 5.0f;
  // Pressed after the long wait and just before the step that decides, so the press is well inside
  // the 0.4 s window.
  if (c.passPressed) tapKey(platform::Key::Space);
  // Level with the ball, facing it.
  const Vec3 at = ball().transform().position();
  chaser.transform().setPosition({at.x + c.gap, 0.0f, at.z});
  chaser.transform().setEulerAngles({0.0f, -90.0f, 0.0f});
  // One frame and no touchBall(): reaching has to win the ball by itself, before the chaser can
  // run any closer.
  step();
  EXPECT_EQ(ball().owner == &chaser.object(), c.reaches);
  if (c.reaches) {
    // Taking the ball by reach must count as a touch too, or the referee would still name someone
    // else.
    EXPECT_EQ(referee().lastTouched, &chaser.object());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chasers, ReachForTheBall,
    ::testing::Values(ReachCase{"ComputerWithinReach", false, 1.5f, 1.2f, false, true},
                      ReachCase{"ComputerOutOfReach", false, 1.5f, 1.9f, false, false},
                      ReachCase{"ComputerWithoutReach", false, 0.0f, 1.2f, false, false},
                      ReachCase{"UserWithPassPressed", true, 1.5f, 1.2f, true, true},
                      ReachCase{"UserWithoutAPress", true, 1.5f, 1.2f, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
