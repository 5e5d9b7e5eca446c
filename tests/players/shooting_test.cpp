// Where shots go and when the computer takes one: an aimed shot turns towards the side of
// the goal away from the keeper it faces; the computer shoots only with nobody close in
// front to block it, unless it is near enough the goal.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/animation/animation.h"
#include "support/match_fixture.h"

namespace {

using game::Player_State;
using platform::Vec3;

class ShootingTest : public testing_support::MatchFixture {};

// The shooter 30 in front of the fixture's goal (its middle at x = 0, z = 50), fully aimed,
// `yaw` degrees off straight at it; the keeper on his line at `keeperX`, or none.
struct AimCase {
  const char* name;
  bool home;
  float yaw;
  std::optional<float> keeperX;
  float aimedAtX;
};

class AimedShots : public ShootingTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(AimedShots, TurnTowardsTheOpenSideOfTheGoal) {
  const AimCase c = GetParam();
  game::Player_Script& shooter = addPlayer("shooter", c.home, {0.0f, 0.0f, 20.0f}, c.yaw);
  if (c.keeperX) shooter.goalKeeperFaced = &addKeeper(false, {*c.keeperX, 0.0f, 49.0f}).object();
  kickOffWithoutLocks();
  shooter.transform().setEulerAngles({0.0f, c.yaw, 0.0f});
  shooter.AimAssist = 1.0f;
  shooter.aimWidth = 2.4f;
  const platform::Transform& feet = shooter.transform();
  placeBall(feet.position() + feet.forward() / 1.5f + feet.up() / 5.0f);
  ball().owner = &shooter.object();
  shooter.object().getComponent<platform::Animation>()->play("tiro");
  shooter.state = Player_State::SHOOTING;
  for (int frame = 0; frame < 60 && ball().owner; ++frame)
    step();
  ASSERT_FALSE(ball().owner);
  const Vec3 v = ballBody().velocity();
  EXPECT_NEAR(glm::degrees(std::atan2(v.x, v.z)), glm::degrees(std::atan2(c.aimedAtX, 30.0f)),
              0.3f);
}

INSTANTIATE_TEST_SUITE_P(
    Aims, AimedShots,
    ::testing::Values(AimCase{"AwayFromAKeeperOnTheRight", true, 0.0f, 2.0f, -2.4f},
                      AimCase{"AwayFromAKeeperOnTheLeft", true, 0.0f, -2.0f, 2.4f},
                      AimCase{"KeeperOverRulesTheFacing", true, 5.0f, 1.0f, -2.4f},
                      AimCase{"NoKeeperTheSideItFaces", true, 5.0f, std::nullopt, 2.4f},
                      AimCase{"NoKeeperTheOtherSide", true, -5.0f, std::nullopt, -2.4f},
                      AimCase{"TheComputersToo", false, 0.0f, 2.0f, -2.4f}),
    [](const auto& info) { return std::string(info.param.name); });

// The computer's attacker `fromGoal` in front of the goal, facing it, with a home
// footballer at `blocker` from him (in his frame).
struct ShotChoiceCase {
  const char* name;
  float laneWidth;
  float fromGoal;
  Vec3 blocker;
  bool shoots;
};

class AttackerShoots : public ShootingTest, public ::testing::WithParamInterface<ShotChoiceCase> {};

TEST_P(AttackerShoots, OnlyWithNobodyCloseInFrontUnlessNearTheGoal) {
  const ShotChoiceCase c = GetParam();
  const Vec3 at(0.0f, 0.0f, 50.0f - c.fromGoal);
  game::Player_Script& attacker = addPlayer("attacker", false, at, 0.0f);
  game::Player_Script& blocker = addPlayer("blocker", true, at + c.blocker);
  kickOffWithoutLocks();
  blocker.timeToBeSelectable = 100.0f;
  blocker.temporallyUnselectable = true;
  blocker.state = Player_State::RESTING;
  attacker.transform().setPosition(at);
  attacker.transform().setEulerAngles({0.0f, 0.0f, 0.0f});
  attacker.laneWidth = c.laneWidth;
  attacker.ShotRange = 20.0f;
  attacker.timeToPass = 5.0f;
  placeBall(at + Vec3(0.0f, 0.2f, 1.0f / 1.5f));
  ball().owner = &attacker.object();
  attacker.state = Player_State::OPONENT_ATTACK;
  step();
  EXPECT_EQ(attacker.state == Player_State::SHOOTING, c.shoots);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, AttackerShoots,
    ::testing::Values(ShotChoiceCase{"Open", 1.6f, 15.0f, {10.0f, 0.0f, 0.0f}, true},
                      ShotChoiceCase{"BlockedClose", 1.6f, 15.0f, {0.0f, 0.0f, 3.0f}, false},
                      ShotChoiceCase{"BlockerBeyondSix", 1.6f, 15.0f, {0.0f, 0.0f, 8.0f}, true},
                      ShotChoiceCase{"BlockerAside", 1.6f, 15.0f, {2.5f, 0.0f, 3.0f}, true},
                      ShotChoiceCase{"NearEnoughAnyway", 1.6f, 6.5f, {0.0f, 0.0f, 3.0f}, true},
                      ShotChoiceCase{"NotNearEnough", 1.6f, 8.0f, {0.0f, 0.0f, 3.0f}, false},
                      ShotChoiceCase{"PlainRuleBlocked", 0.0f, 15.0f, {0.0f, 0.0f, 3.0f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
