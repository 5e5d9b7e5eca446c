// The game-driven states: positional play by distance bands, going back to the spot,
// chasing, the attacking opponent, and stamina's rise and fall.
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/animation.h"
#include "support/match_fixture.h"

namespace {

using game::Player_State;
using platform::Vec3;

class PositionalPlayTest : public testing_support::MatchFixture {};

TEST_F(PositionalPlayTest, TheFormationSpotLiesTwentyUnitsAheadInTheTeamsDirection) {
  game::Player_Script& home = addPlayer("home", true, {3.0f, 0.0f, -30.0f});
  game::Player_Script& away = addPlayer("away", false, {-3.0f, 0.0f, 30.0f});
  game::Player_Script& other = addPlayer("other", true, {1.0f, 0.0f, 1.0f});
  other.object().setTag("Referee");
  step();
  EXPECT_EQ(home.initialPosition, Vec3(3.0f, 0.0f, -10.0f));
  EXPECT_EQ(away.initialPosition, Vec3(-3.0f, 0.0f, 10.0f));
  EXPECT_EQ(other.initialPosition, Vec3(0.0f));
}

struct BandCase {
  float ballDistance;
  Player_State expected;
  const char* clip;
};

class DistanceBands : public PositionalPlayTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(DistanceBands, DecideWhatAFootballerInsideItsAreaDoes) {
  const BandCase c = GetParam();
  game::Player_Script& player = addPlayer("player", true, {0.0f, 0.0f, -20.0f});  // spot at 0
  kickOffWithoutLocks();
  player.transform().setPosition({0.0f, 0.0f, 0.0f});
  player.state = Player_State::MOVE_AUTOMATIC;
  player.timeToRemove = 0.5f;
  placeBall({0.0f, 0.0f, c.ballDistance});  // level with the footballer's origin
  ballBody().setKinematic(true);
  step();
  EXPECT_EQ(player.state, c.expected) << c.ballDistance;
  EXPECT_TRUE(player.object().getComponent<platform::Animation>()->isPlaying(c.clip));
  if (c.expected == Player_State::MOVE_AUTOMATIC && std::string(c.clip) == "reposo") {
    EXPECT_EQ(player.timeToRemove, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Bands, DistanceBands,
                         ::testing::Values(BandCase{1.5f, Player_State::ONE_STEP_BACK,
                                                    "retroceder_bucle"},
                                           BandCase{3.5f, Player_State::MOVE_AUTOMATIC, "reposo"},
                                           BandCase{5.0f, Player_State::MOVE_AUTOMATIC, "reposo"}));

TEST_F(PositionalPlayTest, AFootballerFarFromItsSpotAlwaysRunsBack) {
  game::Player_Script& player = addPlayer("player", true, {0.0f, 0.0f, -20.0f});
  kickOffWithoutLocks();
  player.transform().setPosition({0.0f, 0.0f, 30.0f});  // 30 from the spot at z = 0
  player.state = Player_State::MOVE_AUTOMATIC;
  placeBall({0.0f, 0.22f, 31.0f});
  ballBody().setKinematic(true);
  stepSeconds(1.0);
  EXPECT_LT(player.transform().position().z, 28.0f);
}

TEST_F(PositionalPlayTest, GoingBackToTheSpotRunsSixUnitsASecondFreshAndFourAndAHalfTired) {
  struct Case {
    float stamina;
    float speed;
  };
  game::Player_Script& player = addPlayer("player", true, {0.0f, 0.0f, -40.0f});  // spot at -20
  kickOffWithoutLocks();
  player.timeToBeSelectable = 100.0f;  // out of the user's hands
  for (const Case& c : {Case{64.0f, 6.0f}, Case{20.0f, 4.5f}}) {
    player.transform().setPosition({0.0f, 0.0f, 20.0f});
    player.transform().setEulerAngles({0.0f, 180.0f, 0.0f});
    player.state = Player_State::GO_ORIGIN;
    player.stamina = c.stamina;
    const float before = player.transform().position().z;
    step();
    EXPECT_NEAR(before - player.transform().position().z, c.speed / 60.0f, 2e-3f) << c.stamina;
  }
  stepSeconds(15.0);
  EXPECT_EQ(player.state, Player_State::MOVE_AUTOMATIC);
}

struct BehindCase {
  Player_State state;
  float yawDegrees;
  float startDistance;
};

class SpotBehind : public PositionalPlayTest, public ::testing::WithParamInterface<BehindCase> {};

// Exactly behind is a steer of about 1e-7, never exactly 0: he must still come about at
// once, not run on while the error grows.
TEST_P(SpotBehind, TheFootballerComesAboutAtOnceAndRunsBack) {
  const BehindCase c = GetParam();
  game::Player_Script& player = addPlayer("player", true, {0.0f, 0.0f, -40.0f});  // spot at -20
  kickOffWithoutLocks();
  player.timeToBeSelectable = 100.0f;  // out of the user's hands
  placeBall({30.0f, 0.22f, 45.0f});
  ballBody().setKinematic(true);
  const Vec3 spot = player.initialPosition;
  const float yaw = glm::radians(c.yawDegrees);
  player.transform().setPosition(spot + Vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * c.startDistance);
  player.transform().setEulerAngles({0.0f, c.yawDegrees, 0.0f});
  player.state = c.state;
  float farthest = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    step();
    farthest = std::max(farthest, platform::distance(player.transform().position(), spot));
  }
  EXPECT_LT(farthest, c.startDistance + 0.5f);
  EXPECT_LT(platform::distance(player.transform().position(), spot), c.startDistance - 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Facings, SpotBehind,
                         ::testing::Values(BehindCase{Player_State::GO_ORIGIN, 180.0f, 10.0f},
                                           BehindCase{Player_State::GO_ORIGIN, 90.0f, 10.0f},
                                           BehindCase{Player_State::GO_ORIGIN, -63.0f, 10.0f},
                                           BehindCase{Player_State::MOVE_AUTOMATIC, 180.0f, 24.0f},
                                           BehindCase{Player_State::MOVE_AUTOMATIC, -90.0f,
                                                      24.0f}));

TEST_F(PositionalPlayTest, StaminaFactorIsHalfUpToThirtyTwoThenRisesToOne) {
  game::Player_Script& player = addPlayer("player", true, {0.0f, 0.0f, -20.0f});
  for (auto [stamina, factor] :
       {std::pair{1.0f, 0.5f}, {32.0f, 0.5f}, {48.0f, 0.75f}, {64.0f, 1.0f}}) {
    player.stamina = stamina;
    EXPECT_FLOAT_EQ(player.staminaFactor(), factor) << stamina;
  }
}

TEST_F(PositionalPlayTest, TheOwnerLosesOneStaminaASecondAndOthersRegainTwo) {
  game::Player_Script& owner = addPlayer("owner", true, {0.0f, 0.0f, -20.0f});
  game::Player_Script& rested = addPlayer("rested", true, {5.0f, 0.0f, -20.0f});
  kickOffWithoutLocks();
  owner.stamina = 40.0f;
  rested.stamina = 40.0f;
  owner.state = rested.state = Player_State::RESTING;
  ball().owner = &owner.object();
  stepSeconds(2.0);
  EXPECT_NEAR(owner.stamina, 38.0f, 0.1f);
  EXPECT_NEAR(rested.stamina, 44.0f, 0.1f);

  owner.stamina = 1.2f;
  stepSeconds(2.0);
  EXPECT_NEAR(owner.stamina, 1.0f, 0.06f);  // it bottoms out at 1 (less this frame's drain)
}

TEST_F(PositionalPlayTest, TheChaserRunsAtTheBallAtFourAndAHalf) {
  game::Player_Script& chaser = addPlayer("chaser", false, {0.0f, 0.0f, 10.0f});
  kickOffWithoutLocks();
  step();
  ASSERT_EQ(chaser.state, Player_State::STOLE_BALL);
  const float before = chaser.transform().position().z;
  stepSeconds(1.0);
  EXPECT_NEAR(before - chaser.transform().position().z, 4.5f, 0.1f);
}

class AttackDistance : public PositionalPlayTest, public ::testing::WithParamInterface<float> {};

TEST_P(AttackDistance, AnAttackingOpponentShootsOnlyWithinTwentyOfTheGoalAhead) {
  const float distance = GetParam();
  // The fixture's goal is at z = 50; the attacker faces +z toward it.
  game::Player_Script& attacker = addPlayer("attacker", false, {0.0f, 0.0f, 50.0f - distance});
  kickOffWithoutLocks();
  attacker.transform().setEulerAngles({0.0f, 0.0f, 0.0f});
  attacker.timeToPass = 5.0f;
  ball().owner = &attacker.object();
  attacker.state = Player_State::OPONENT_ATTACK;
  step();
  EXPECT_EQ(attacker.state == Player_State::SHOOTING, distance < 20.0f) << distance;
  if (distance < 20.0f) {
    EXPECT_TRUE(attacker.temporallyUnselectable);
  }
}

INSTANTIATE_TEST_SUITE_P(Distances, AttackDistance, ::testing::Values(19.0f, 21.0f));

TEST_F(PositionalPlayTest, NoOneInFrontMeansSomeoneIsInFront) {
  game::Player_Script& attacker = addPlayer("attacker", false, {0.0f, 0.0f, 0.0f});
  game::Player_Script& ahead = addPlayer("ahead", false, {3.0f, 0.0f, -8.0f});
  game::Player_Script& behind = addPlayer("behind", false, {0.0f, 0.0f, 8.0f});
  EXPECT_TRUE(attacker.NoOneInFront({&behind.object(), &ahead.object()}));
  EXPECT_FALSE(attacker.NoOneInFront({&behind.object(), &attacker.object()}));
}

}  // namespace
