// The controlled footballer as the ball comes to him: a first touch, or being handed to the
// user, is no change of direction, while a reversal on the run still is; and what the user
// pressed just before the ball arrived is carried out then, within the controls' buffers.
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/animation.h"
#include "support/match_fixture.h"

namespace {

using game::Player_State;
using platform::Vec3;

class FirstTouchTest : public testing_support::MatchFixture {
 protected:
  // The only home footballer, in the user's hands, the ball loose far from him.
  game::Player_Script& controlled() {
    game::Player_Script& player = addPlayer("player", true, {0.0f, 0.0f, -10.0f});
    kickOffWithoutLocks();
    placeBall({-20.0f, 0.22f, 20.0f});
    stepSeconds(0.6);
    EXPECT_EQ(player.state, Player_State::CONTROLLING);
    return player;
  }
  // The ball comes to his feet and he takes it.
  void takes(game::Player_Script& player) {
    const platform::Transform& feet = player.transform();
    placeBall(feet.position() + feet.forward() / 1.5f + feet.up() / 5.0f);
    ballBody().setVelocity(Vec3(0.0f));
    touchBall(player);
    ASSERT_EQ(ball().owner, &player.object());
  }
  // The stick along the pitch: +1 runs him towards +z, -1 back.
  void stick(float along) { input().setAxis("Horizontal", along); }
  bool turnedAndLostIt(const game::Player_Script& player) {
    return player.state == Player_State::CHANGE_DIRECTION || ball().owner != &player.object();
  }
};

// He runs one way, takes the ball, and the stick goes back the other way `after` seconds
// later: only a turn once the ball has been his a while is a change of direction.
struct ReverseCase {
  const char* name;
  float after;
  bool turns;
};

class ReverseAfterTheTake : public FirstTouchTest,
                            public ::testing::WithParamInterface<ReverseCase> {};

TEST_P(ReverseAfterTheTake, LosesTheBallOnlyOnceItHasBeenHisAWhile) {
  const ReverseCase c = GetParam();
  game::Player_Script& player = controlled();
  stick(1.0f);
  stepSeconds(0.5);
  takes(player);
  stepSeconds(c.after);
  ASSERT_FALSE(turnedAndLostIt(player));
  stick(-1.0f);
  step();
  EXPECT_EQ(player.state == Player_State::CHANGE_DIRECTION, c.turns);
  EXPECT_EQ(ball().owner == &player.object(), !c.turns);
}

INSTANTIATE_TEST_SUITE_P(Delays, ReverseAfterTheTake,
                         ::testing::Values(ReverseCase{"AtOnce", 0.0f, false},
                                           ReverseCase{"WithinHisFirstTouch", 0.2f, false},
                                           ReverseCase{"OnTheRun", 0.4f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstTouchTest, HavingStoppedToTakeTheBallHeMayRunBackTheWayHeCame) {
  game::Player_Script& player = controlled();
  stick(1.0f);
  stepSeconds(0.5);
  stick(0.0f);
  step();
  takes(player);
  stepSeconds(0.6);  // standing with it, long past his first touch
  stick(-1.0f);
  stepSeconds(0.3);
  EXPECT_FALSE(turnedAndLostIt(player));
  EXPECT_LT(player.transform().forward().z, -0.99f);
}

TEST_F(FirstTouchTest, HandedBackToTheUserWithTheBallHeMayRunAnyWay) {
  game::Player_Script& player = controlled();
  takes(player);
  stick(1.0f);
  stepSeconds(0.5);
  // Out of the user's hands for a lunge that keeps the ball at his feet.
  player.object().getComponent<platform::Animation>()->play("entrada");
  player.state = Player_State::PICK_BALL;
  stick(-1.0f);
  for (int frame = 0; frame < 120 && player.state != Player_State::CONTROLLING; ++frame)
    step();
  ASSERT_EQ(player.state, Player_State::CONTROLLING);
  ASSERT_EQ(ball().owner, &player.object());
  stepSeconds(0.3);
  EXPECT_FALSE(turnedAndLostIt(player));
}

// Pass pressed (and let go unless held) `pressedAgo` seconds before the ball reaches him.
struct PassPressCase {
  const char* name;
  float actionBuffer;
  float pressedAgo;
  bool held;
  bool passes;
};

class PassPressedBeforeTheBall : public FirstTouchTest,
                                 public ::testing::WithParamInterface<PassPressCase> {};

TEST_P(PassPressedBeforeTheBall, IsPlayedWhenHeGetsItOnlyWithinTheBuffer) {
  const PassPressCase c = GetParam();
  game::Player_Script& player = controlled();
  player.actionBuffer = c.actionBuffer;
  input().pressKey(platform::Key::Space);
  step();
  if (!c.held) input().releaseKey(platform::Key::Space);
  stepSeconds(c.pressedAgo);
  takes(player);
  step();
  EXPECT_EQ(player.state == Player_State::PASSING, c.passes);
}

INSTANTIATE_TEST_SUITE_P(Presses, PassPressedBeforeTheBall,
                         ::testing::Values(PassPressCase{"JustBefore", 0.5f, 0.3f, false, true},
                                           PassPressCase{"LongBefore", 0.5f, 0.8f, false, false},
                                           PassPressCase{"HeldAllAlong", 0.5f, 0.8f, true, true},
                                           PassPressCase{"PlainRuleHeld", 0.0f, 0.8f, true, true},
                                           PassPressCase{"PlainRuleLetGo", 0.0f, 0.1f, false,
                                                         false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstTouchTest, OnePressPlaysOnePass) {
  game::Player_Script& player = controlled();
  player.actionBuffer = 0.5f;
  tapKey(platform::Key::Space);
  takes(player);
  step();
  ASSERT_EQ(player.state, Player_State::PASSING);
  for (int frame = 0; frame < 60 && player.state == Player_State::PASSING; ++frame)
    step();
  ASSERT_FALSE(ball().owner);
  // Back at his feet while the press is still fresh: it has been played already.
  unlock(player);
  ASSERT_LT(ball().passPressedAgo, player.actionBuffer);
  takes(player);
  step();
  EXPECT_EQ(player.state, Player_State::CONTROLLING);
  EXPECT_EQ(ball().owner, &player.object());
}

// Shoot let go `releasedAgo` seconds before the ball reaches him.
struct ShotPressCase {
  const char* name;
  float shotBuffer;
  float releasedAgo;
  bool shoots;
};

class ShotLetGoBeforeTheBall : public FirstTouchTest,
                               public ::testing::WithParamInterface<ShotPressCase> {};

TEST_P(ShotLetGoBeforeTheBall, IsStruckWithinTheBufferAndForgottenAfterIt) {
  const ShotPressCase c = GetParam();
  game::Player_Script& player = controlled();
  player.shotBuffer = c.shotBuffer;
  tapKey(platform::Key::LeftControl);
  step();
  ASSERT_TRUE(ball().bShootButtonFinished);
  stepSeconds(c.releasedAgo);
  // Forgotten once too old: nothing of it is left for a later ball.
  EXPECT_EQ(ball().bShootButtonFinished, c.shoots);
  takes(player);
  step();
  EXPECT_EQ(player.state == Player_State::SHOOTING, c.shoots);
}

INSTANTIATE_TEST_SUITE_P(Releases, ShotLetGoBeforeTheBall,
                         ::testing::Values(ShotPressCase{"JustBefore", 0.6f, 0.3f, true},
                                           ShotPressCase{"LongBefore", 0.6f, 1.0f, false},
                                           ShotPressCase{"AMinuteBefore", 0.6f, 60.0f, false},
                                           ShotPressCase{"PlainRuleAMinuteBefore", 0.0f, 60.0f,
                                                         true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
