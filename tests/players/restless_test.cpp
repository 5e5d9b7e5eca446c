// Nobody stands rooted for long in positional play: settled a while within a unit of one
// place, a footballer jogs a few steps across the pitch, the other way the next time, and
// towards the middle when near a touchline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/match_fixture.h"

namespace {

using game::Player_State;
using platform::Vec3;

class RestlessTest : public testing_support::MatchFixture {
 protected:
  // A footballer settled on his spot at `x`, facing the ball 3 ahead of him; out of the
  // user's hands.
  game::Player_Script& settled(float x, float restlessAfter) {
    game::Player_Script& player = addPlayer("player", true, {x, 0.0f, -20.0f});
    kickOffWithoutLocks();
    player.timeToBeSelectable = 1000.0f;
    player.temporallyUnselectable = true;
    player.transform().setPosition({x, 0.0f, 0.0f});
    player.state = Player_State::MOVE_AUTOMATIC;
    player.restlessAfter = restlessAfter;
    placeBall({x, 0.22f, 3.0f});
    ballBody().setKinematic(true);
    return player;
  }
  // How far across the pitch he goes in the next `seconds`: the farthest he gets from
  // where he stands, with its sign.
  float jogAcross(game::Player_Script& player, double seconds) {
    const float from = player.transform().position().x;
    float farthest = 0.0f;
    for (int frame = 0; frame < std::lround(seconds * 60.0); ++frame) {
      step();
      const float off = player.transform().position().x - from;
      if (std::abs(off) > std::abs(farthest)) farthest = off;
    }
    return farthest;
  }
};

struct JogCase {
  const char* name;
  float x;
  float firstWay;
  float secondWay;
};

class JogWhenRooted : public RestlessTest, public ::testing::WithParamInterface<JogCase> {};

TEST_P(JogWhenRooted, AFewStepsAcrossAndTheOtherWayNextTimeTowardsTheMiddleNearALine) {
  const JogCase c = GetParam();
  game::Player_Script& player = settled(c.x, 1.0f);
  EXPECT_NEAR(jogAcross(player, 0.9), 0.0f, 1e-4f);  // not yet restless
  const float first = jogAcross(player, 1.8);
  EXPECT_GT(first * c.firstWay, 2.5f) << first;
  EXPECT_LT(first * c.firstWay, 3.6f) << first;
  EXPECT_NEAR(player.transform().position().z, 0.0f, 0.05f);  // across, not along
  const float second = jogAcross(player, 2.5);
  EXPECT_GT(second * c.secondWay, 2.5f) << second;
  EXPECT_EQ(player.state, Player_State::MOVE_AUTOMATIC);
}

INSTANTIATE_TEST_SUITE_P(Spots, JogWhenRooted,
                         ::testing::Values(JogCase{"Middle", 0.0f, -1.0f, 1.0f},
                                           JogCase{"NearTheRightTouchline", 25.0f, -1.0f, -1.0f},
                                           JogCase{"NearTheLeftTouchline", -25.0f, 1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestlessTest, WithNoRestlessnessHeStaysRooted) {
  game::Player_Script& player = settled(0.0f, 0.0f);
  stepSeconds(5.0);
  EXPECT_EQ(player.transform().position(), Vec3(0.0f));
}

}  // namespace
