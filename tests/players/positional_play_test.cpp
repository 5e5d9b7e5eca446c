// The game-driven states: positional play by distance bands, going back to the spot,
// chasing, the attacking opponent, and stamina's rise and fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

struct SupportCase {
  const char* where;  // where the support point lies, seen by the footballer
  float ballX;
  float ballZ;
  float turnsAtLeast;  // degrees in the first frame
  float turnsAtMost;
};
void PrintTo(const SupportCase& c, std::ostream* out) {
  *out << c.where;
}

class SupportPoint : public PositionalPlayTest,
                     public ::testing::WithParamInterface<SupportCase> {};

// Inside his area and away from the ball he heads for the edge of the area toward the
// ball: he turns toward it, right or left, and comes about for a point behind him. (He
// once turned only right and ran straight on for a point on his left, off the pitch.)
TEST_P(SupportPoint, TheFootballerTurnsTowardItEitherWayOrAboutAndRunsWhenRested) {
  const SupportCase c = GetParam();
  game::Player_Script& player = addPlayer("player", true, {0.0f, 0.0f, -20.0f});  // spot at 0
  kickOffWithoutLocks();
  player.timeToBeSelectable = 100.0f;  // out of the user's hands
  player.transform().setPosition(Vec3(0.0f));
  player.state = Player_State::MOVE_AUTOMATIC;
  player.timeToRemove = 2.0f;  // rested: he sets off
  placeBall({c.ballX, 0.22f, c.ballZ});
  ballBody().setKinematic(true);
  step();
  const Vec3 facing = player.transform().forward();
  const float turned = glm::degrees(std::acos(std::clamp(facing.z, -1.0f, 1.0f)));
  EXPECT_GE(turned, c.turnsAtLeast) << c.where;
  EXPECT_LE(turned, c.turnsAtMost) << c.where;
  // And he runs, at 5.5 a second, whichever way he now faces.
  EXPECT_NEAR(platform::length(player.transform().position()), 5.5f / 60.0f, 2e-3f) << c.where;
}

INSTANTIATE_TEST_SUITE_P(Sides, SupportPoint,
                         ::testing::Values(SupportCase{"ahead", 0.0f, 30.0f, 0.0f, 0.01f},
                                           SupportCase{"right", 30.0f, 0.0f, 19.9f, 20.1f},
                                           SupportCase{"left", -30.0f, 0.0f, 19.9f, 20.1f},
                                           SupportCase{"behind", 0.0f, -30.0f, 159.9f, 160.1f}),
                         [](const auto& info) { return std::string(info.param.where); });

TEST_F(PositionalPlayTest, AFootballerWhoHasJustSettledWaitsASecondBeforeRunningOff) {
  game::Player_Script& player = addPlayer("player", true, {0.0f, 0.0f, -20.0f});  // spot at 0
  kickOffWithoutLocks();
  player.timeToBeSelectable = 100.0f;
  player.transform().setPosition(Vec3(0.0f));
  player.state = Player_State::MOVE_AUTOMATIC;
  player.timeToRemove = 0.0f;
  placeBall({0.0f, 0.22f, 30.0f});
  ballBody().setKinematic(true);
  stepSeconds(0.9);
  EXPECT_EQ(player.transform().position(), Vec3(0.0f));
  stepSeconds(0.2);
  EXPECT_GT(player.transform().position().z, 0.0f);
}

TEST_F(PositionalPlayTest, AFootballerFarFromItsSpotAlwaysRunsBack) {
  game::Player_Script& player = addPlayer("player", true, {0.0f, 0.0f, -20.0f});
  kickOffWithoutLocks();
  player.transform().setPosition({30.0f, 0.0f, 0.0f});  // 30 from the spot at 0, on his right
  player.state = Player_State::MOVE_AUTOMATIC;
  placeBall({31.0f, 0.22f, 1.0f});
  ballBody().setKinematic(true);
  step();
  // The spot lies straight to his left: the full turn of 20 degrees that way.
  EXPECT_NEAR(player.transform().forward().x, -std::sin(glm::radians(20.0f)), 1e-3f);
  stepSeconds(1.0);
  EXPECT_LT(player.transform().position().x, 28.0f);
}

TEST_F(PositionalPlayTest, AFootballerReachingItsSupportPointSettlesFacingTheBall) {
  game::Player_Script& player = addPlayer("player", true, {0.0f, 0.0f, -20.0f});  // spot at 0
  kickOffWithoutLocks();
  player.timeToBeSelectable = 100.0f;
  player.transform().setPosition({0.0f, 0.0f, 18.8f});  // 1.2 short of the edge toward the ball
  player.state = Player_State::MOVE_AUTOMATIC;
  player.timeToRemove = 2.0f;
  placeBall({0.0f, 0.22f, 40.0f});
  ballBody().setKinematic(true);
  step();
  EXPECT_EQ(player.timeToRemove, 0.0f);
  EXPECT_TRUE(player.object().getComponent<platform::Animation>()->isPlaying("reposo"));
  EXPECT_EQ(player.transform().position(), Vec3(0.0f, 0.0f, 18.8f));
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
void PrintTo(const BehindCase& c, std::ostream* out) {
  *out << game::toString(c.state) << " facing " << c.yawDegrees << ", " << c.startDistance
       << " out";
}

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

TEST_F(PositionalPlayTest, AnAttackingOpponentWithTheGoalBehindHimDoesNotShoot) {
  game::Player_Script& attacker = addPlayer("attacker", false, {0.0f, 0.0f, 40.0f});
  kickOffWithoutLocks();
  attacker.transform().setEulerAngles({0.0f, 180.0f, 0.0f});  // 10 from the goal, facing away
  attacker.timeToPass = 5.0f;
  ball().owner = &attacker.object();
  attacker.state = Player_State::OPONENT_ATTACK;
  step();
  EXPECT_EQ(attacker.state, Player_State::OPONENT_ATTACK);
}

TEST_F(PositionalPlayTest, AnAttackingOpponentRunsAtTheGoalItAttacks) {
  // The fixture's goal is at (0, 0, 50): straight to the right of one facing +z from x = -30.
  game::Player_Script& attacker = addPlayer("attacker", false, {-30.0f, 0.0f, 50.0f}, 0.0f);
  kickOffWithoutLocks();
  attacker.transform().setEulerAngles({0.0f, 0.0f, 0.0f});
  ball().owner = &attacker.object();
  attacker.state = Player_State::OPONENT_ATTACK;
  attacker.timeToPass = 100.0f;
  const Vec3 before = attacker.transform().position();
  step();
  EXPECT_NEAR(attacker.transform().forward().x, std::sin(glm::radians(10.0f)), 1e-3f);
  EXPECT_NEAR(platform::distance(attacker.transform().position(), before), 4.0f / 60.0f, 1e-3f);
}

TEST_F(PositionalPlayTest, AnAttackingOpponentPassesOnceItsWaitIsOverAndAMateIsAhead) {
  // Far from the goal (at z = 50, ahead of it): no shot.
  game::Player_Script& attacker = addPlayer("attacker", false, {0.0f, 0.0f, 0.0f}, 0.0f);
  game::Player_Script& mate = addPlayer("mate", false, {5.0f, 0.0f, -10.0f});
  kickOffWithoutLocks();
  attacker.transform().setEulerAngles({0.0f, 0.0f, 0.0f});
  ball().owner = &attacker.object();
  attacker.state = Player_State::OPONENT_ATTACK;
  mate.state = Player_State::RESTING;
  attacker.timeToPass = 0.05f;
  stepSeconds(0.5);  // the wait is over, but nobody is ahead of him
  EXPECT_EQ(attacker.state, Player_State::OPONENT_ATTACK);
  EXPECT_LT(attacker.timeToPass, -0.3f);

  mate.transform().setPosition(attacker.transform().position() + Vec3(5.0f, 0.0f, 10.0f));
  attacker.timeToPass = 0.3f;  // a mate ahead, but the wait is not over yet
  stepSeconds(0.25);
  EXPECT_EQ(attacker.state, Player_State::OPONENT_ATTACK);
  stepSeconds(0.1);
  EXPECT_EQ(attacker.state, Player_State::PASSING);
  EXPECT_TRUE(attacker.object().getComponent<platform::Animation>()->isPlaying("pase"));
  EXPECT_TRUE(attacker.temporallyUnselectable);
  EXPECT_GT(attacker.timeToBeSelectable, 0.9f);
  EXPECT_LE(attacker.timeToBeSelectable, 1.0f);

  // The next wait is drawn from 1 to 5 seconds.
  std::vector<float> waits;
  for (int pass = 0; pass < 40; ++pass) {
    attacker.state = Player_State::OPONENT_ATTACK;
    attacker.timeToPass = -1.0f;
    mate.transform().setPosition(attacker.transform().position() +
                                 attacker.transform().forward() * 8.0f);
    step();
    ASSERT_EQ(attacker.state, Player_State::PASSING);
    waits.push_back(attacker.timeToPass);
  }
  const auto [shortest, longest] = std::minmax_element(waits.begin(), waits.end());
  EXPECT_GE(*shortest, 1.0f);
  EXPECT_LE(*longest, 5.0f);
  EXPECT_GT(*longest - *shortest, 2.0f);
}

TEST_F(PositionalPlayTest, WithAShotOnAndAPassDueTheAttackingOpponentShoots) {
  game::Player_Script& attacker = addPlayer("attacker", false, {0.0f, 0.0f, 35.0f}, 0.0f);
  addPlayer("mate", false, {2.0f, 0.0f, 60.0f});  // ahead of him once he turns to the goal
  kickOffWithoutLocks();
  attacker.transform().setEulerAngles({0.0f, 0.0f, 0.0f});
  ball().owner = &attacker.object();
  attacker.state = Player_State::OPONENT_ATTACK;
  attacker.timeToPass = -1.0f;
  step();
  EXPECT_EQ(attacker.state, Player_State::SHOOTING);
  EXPECT_TRUE(attacker.object().getComponent<platform::Animation>()->isPlaying("tiro"));
  EXPECT_GE(attacker.timeToPass, 1.0f);  // the pass was chosen too, and replaced
}

TEST_F(PositionalPlayTest, NoOneInFrontMeansSomeoneIsInFront) {
  game::Player_Script& attacker = addPlayer("attacker", false, {0.0f, 0.0f, 0.0f});
  game::Player_Script& ahead = addPlayer("ahead", false, {3.0f, 0.0f, -8.0f});
  game::Player_Script& behind = addPlayer("behind", false, {0.0f, 0.0f, 8.0f});
  EXPECT_TRUE(attacker.NoOneInFront({&behind.object(), &ahead.object()}));
  EXPECT_FALSE(attacker.NoOneInFront({&behind.object(), &attacker.object()}));
}

}  // namespace
