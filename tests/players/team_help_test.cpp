// The user's team-mates help him defend: while an opponent has the ball, the nearest one
// within reach (never the user's own footballer) closes the carrier down and goes in for
// the ball as the computer's chaser would; the others keep their positions.
#include <gtest/gtest.h>

#include <string>

#include "players/team_help.h"
#include "support/match_fixture.h"

namespace {

using game::Player_State;
using platform::Vec3;

class TeamHelpTest : public testing_support::MatchFixture {
 protected:
  // The carrier stands at the origin with the ball at his feet; the user steers "mine",
  // 2 from it; "near" and "far" stand 6 and 9 from it.
  void SetUp() override {
    carrier = &addPlayer("carrier", false, Vec3(0.0f));
    mine = &addPlayer("mine", true, {2.0f, 0.0f, -0.67f});
    near = &addPlayer("near", true, {-6.0f, 0.0f, -0.67f});
    far = &addPlayer("far", true, {0.0f, 0.0f, -9.67f});
    help = &camera().addComponent<game::TeamHelp>();
    kickOffWithoutLocks();
    carrier->state = Player_State::RESTING;
    placeBall({0.0f, 0.2f, -0.67f});
    ball().owner = &carrier->object();
    // The others wait where they are while the user's footballer is chosen.
    for (game::Player_Script* mate : {near, far}) {
      mate->timeToBeSelectable = 0.6f;
      mate->temporallyUnselectable = true;
      mate->state = Player_State::RESTING;
    }
    stepSeconds(0.6);
    ASSERT_EQ(ball().inputPlayer, &mine->object());
    for (game::Player_Script* mate : {near, far}) {
      unlock(*mate);
      mate->state = Player_State::MOVE_AUTOMATIC;
    }
  }

  game::Player_Script* carrier = nullptr;
  game::Player_Script* mine = nullptr;
  game::Player_Script* near = nullptr;
  game::Player_Script* far = nullptr;
  game::TeamHelp* help = nullptr;
};

struct HelpCase {
  const char* name;
  float helpRange;
  bool nearLocked;
  const char* helper;  // or null
};

class WhoHelps : public TeamHelpTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(WhoHelps, TheNearestFreeTeamMateWithinRangeButNeverTheUsersOwn) {
  const HelpCase c = GetParam();
  help->helpRange = c.helpRange;
  if (c.nearLocked) {
    near->timeToBeSelectable = 100.0f;
    near->temporallyUnselectable = true;
  }
  step();
  for (game::Player_Script* mate : {near, far}) {
    const bool helps = c.helper && mate->object().name() == c.helper;
    EXPECT_EQ(mate->state == Player_State::STOLE_BALL, helps) << mate->object().name();
  }
  EXPECT_EQ(mine->state, Player_State::CONTROLLING);
}

INSTANTIATE_TEST_SUITE_P(Ranges, WhoHelps,
                         ::testing::Values(HelpCase{"Nearest", 12.0f, false, "near"},
                                           HelpCase{"NextWhenTheNearestIsOut", 12.0f, true, "far"},
                                           HelpCase{"NoneOutOfRange", 5.0f, false, nullptr},
                                           HelpCase{"NoneWithoutHelp", 0.0f, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeamHelpTest, TheHelperClosesTheCarrierDownAndGoesBackWhenTheBallIsOurs) {
  help->helpRange = 12.0f;
  const float before = platform::distance(near->transform().position(), Vec3(0.0f));
  stepSeconds(0.5);
  ASSERT_EQ(near->state, Player_State::STOLE_BALL);
  EXPECT_LT(platform::distance(near->transform().position(), Vec3(0.0f)), before - 2.0f);

  ball().owner = &mine->object();
  step();
  EXPECT_EQ(near->state, Player_State::MOVE_AUTOMATIC);
  EXPECT_EQ(far->state, Player_State::MOVE_AUTOMATIC);
}

TEST_F(TeamHelpTest, TheHelperTacklesWithoutThePassButtonAsTheComputersChaserDoes) {
  help->helpRange = 12.0f;
  near->Strong = 5.0f;  // any tackle he makes, he wins
  far->Strong = 5.0f;
  carrier->Strong = 0.0f;
  step();
  ASSERT_EQ(far->state, Player_State::MOVE_AUTOMATIC);
  touchBall(*far);  // no help, no press: no tackle
  EXPECT_EQ(ball().owner, &carrier->object());
  ASSERT_EQ(near->state, Player_State::STOLE_BALL);
  touchBall(*near);
  EXPECT_EQ(ball().owner, &near->object());
}

}  // namespace
