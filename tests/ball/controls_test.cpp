// The on-screen pass and shoot buttons as the ball and the controlled footballer see them.
#include <gtest/gtest.h>

#include "ball/action_buttons.h"
#include "support/match_fixture.h"

namespace {

using game::Player_State;

class ControlsTest : public testing_support::MatchFixture {
 protected:
  ControlsTest() {
    platform::SceneObject& buttons = spawn("buttons");
    pass = &buttons.addComponent<game::Pass_Script>();
    shoot = &buttons.addComponent<game::Shoot_Script>();
    pass->sphere = &ball().object();
    shoot->sphere = &ball().object();
  }
  // A controlled home footballer with the ball at his feet.
  game::Player_Script& dribbler() {
    game::Player_Script& player = addPlayer("dribbler", true, {0.0f, 0.0f, -1.0f});
    kickOffWithoutLocks();
    stepSeconds(0.6);
    ball().owner = &player.object();
    return player;
  }

  game::Pass_Script* pass = nullptr;
  game::Shoot_Script* shoot = nullptr;
};

TEST_F(ControlsTest, ButtonsRaiseAndLowerTheBallsFlags) {
  pass->Down();
  shoot->Down();
  step();
  EXPECT_TRUE(ball().bPassButton);
  EXPECT_TRUE(ball().bShootButton);
  pass->Up();
  shoot->Up();
  step();
  EXPECT_FALSE(ball().bPassButton);
  EXPECT_FALSE(ball().pressiPhoneShootButton);
  EXPECT_TRUE(ball().bShootButtonFinished);
}

TEST_F(ControlsTest, HoldingPassStartsOnePassOnly) {
  game::Player_Script& player = dribbler();
  pass->Down();
  step();
  EXPECT_EQ(player.state, Player_State::PASSING);
  EXPECT_FALSE(ball().pressiPhonePassButton);
  stepSeconds(1.0);
  ball().owner = &player.object();  // back on the ball, the button still held down
  stepSeconds(0.6);
  EXPECT_NE(player.state, Player_State::PASSING);
}

TEST_F(ControlsTest, AShootReleaseWithoutTheBallWaitsForTheNextFootballerOnIt) {
  game::Player_Script& receiver = addPlayer("receiver", true, {0.0f, 0.0f, -30.0f});
  kickOffWithoutLocks();
  receiver.timeToBeSelectable = 100.0f;  // nobody to control yet
  shoot->Down();
  step();
  shoot->Up();
  stepSeconds(1.0);
  EXPECT_TRUE(ball().bShootButtonFinished);

  receiver.transform().setPosition({0.0f, 0.0f, -1.0f});
  unlock(receiver);
  stepSeconds(0.6);
  ASSERT_EQ(ball().inputPlayer, &receiver.object());
  ball().owner = &receiver.object();
  step();
  EXPECT_EQ(receiver.state, Player_State::SHOOTING);
  EXPECT_FALSE(ball().bShootButtonFinished);
}

TEST_F(ControlsTest, PassingWithoutTheBallStartsNoPass) {
  game::Player_Script& player = addPlayer("player", true, {0.0f, 0.0f, -5.0f});
  kickOffWithoutLocks();
  stepSeconds(0.6);
  pass->Down();
  stepSeconds(0.2);
  EXPECT_NE(player.state, Player_State::PASSING);
}

}  // namespace
