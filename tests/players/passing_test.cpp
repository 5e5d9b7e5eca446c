// Where passes go: to a team-mate in an open lane before a blocked one; with Easy controls
// to one beside or behind, the passer turning so that the ball leaves in front of him; the
// user's receiver running to meet it; and when the computer's attacker passes at all.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "platform/animation/animation.h"
#include "support/match_fixture.h"

namespace {

using game::Player_State;
using platform::Vec3;

class PassingTest : public testing_support::MatchFixture {
 protected:
  // He neither moves nor is chosen, nor chases: he only stands in the way.
  void standStill(game::Player_Script& player) {
    player.timeToBeSelectable = 100.0f;
    player.temporallyUnselectable = true;
    player.state = Player_State::RESTING;
  }
  // `passer` has the ball at his feet and starts a pass; the ball as it leaves his foot.
  void pass(game::Player_Script& passer) {
    const platform::Transform& feet = passer.transform();
    placeBall(feet.position() + feet.forward() / 1.5f + feet.up() / 5.0f);
    ball().owner = &passer.object();
    passer.object().getComponent<platform::Animation>()->play("pase");
    passer.state = Player_State::PASSING;
    for (int frame = 0; frame < 60 && ball().owner; ++frame)
      step();
    ASSERT_FALSE(ball().owner);
  }
  // The ball leaves along the line from `from` to `to`, across the ground.
  bool goesTowards(const game::Player_Script& from, const game::Player_Script& to) {
    const Vec3 v = ballBody().velocity();
    const Vec3 way = to.transform().position() - from.transform().position();
    return glm::dot(platform::safeNormalize(Vec3(v.x, 0.0f, v.z)),
                    platform::safeNormalize(Vec3(way.x, 0.0f, way.z))) > 0.999f;
  }
};

// The passer at the origin, facing his team's way: "straight" 10 ahead, which the plain
// rule prefers, and "wide" 8 ahead and 4 to the side. Positions are in his frame.
struct LaneCase {
  const char* name;
  bool home;
  float laneWidth;
  bool wideBlocked;
  bool toWide;
};

class OpenLanes : public PassingTest, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(OpenLanes, APassGoesToATeamMateInAnOpenLaneBeforeABlockedOne) {
  const LaneCase c = GetParam();
  const float ahead = c.home ? 1.0f : -1.0f;  // his frame to the world: away faces -z
  auto at = [&](float x, float z) { return Vec3(x * ahead, 0.0f, z * ahead); };
  game::Player_Script& passer = addPlayer("passer", c.home, at(0.0f, 0.0f));
  game::Player_Script& straight = addPlayer("straight", c.home, at(0.0f, 10.0f));
  game::Player_Script& wide = addPlayer("wide", c.home, at(4.0f, 8.0f));
  game::Player_Script& inStraightsLane = addPlayer("blocker", !c.home, at(0.0f, 5.0f));
  game::Player_Script& inWidesLane =
      addPlayer("other", !c.home, at(c.wideBlocked ? 3.0f : -6.0f, c.wideBlocked ? 6.0f : 2.0f));
  kickOffWithoutLocks();
  for (game::Player_Script* p : {&straight, &wide, &inStraightsLane, &inWidesLane})
    standStill(*p);
  passer.laneWidth = c.laneWidth;
  pass(passer);
  EXPECT_TRUE(goesTowards(passer, c.toWide ? wide : straight));
}

INSTANTIATE_TEST_SUITE_P(
    Lanes, OpenLanes,
    ::testing::Values(LaneCase{"PlainRule", true, 0.0f, false, false},
                      LaneCase{"OpenLaneFirst", true, 1.6f, false, true},
                      LaneCase{"BothBlockedStillSomeone", true, 1.6f, true, false},
                      LaneCase{"ComputersOpenLaneFirst", false, 1.6f, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The user's passer at the origin facing +z, and one team-mate at `mate`, out of the plain
// rule's lane ahead.
struct ConeCase {
  const char* name;
  float passCone;
  Vec3 mate;
  bool found;
};

class PassCone : public PassingTest, public ::testing::WithParamInterface<ConeCase> {};

TEST_P(PassCone, FindsATeamMateBesideOrBehindAndTurnsThePasserToHim) {
  const ConeCase c = GetParam();
  game::Player_Script& passer = addPlayer("passer", true, Vec3(0.0f));
  game::Player_Script& mate = addPlayer("mate", true, c.mate);
  kickOffWithoutLocks();
  standStill(mate);
  passer.passCone = c.passCone;
  pass(passer);
  if (!c.found) {
    // Straight on into space, as ever.
    EXPECT_NEAR(ballBody().velocity().z, 20.0f, 0.3f);
    EXPECT_EQ(ball().inputPlayer, &passer.object());
    return;
  }
  EXPECT_TRUE(goesTowards(passer, mate));
  EXPECT_EQ(ball().inputPlayer, &mate.object());
  // He faces the pass, and the ball leaves from in front of his feet, not behind them.
  const Vec3 way = platform::safeNormalize(mate.transform().position());
  EXPECT_GT(glm::dot(passer.transform().forward(), way), 0.999f);
  const Vec3 ballAt = ball().transform().position() - passer.transform().position();
  EXPECT_GT(glm::dot(Vec3(ballAt.x, 0.0f, ballAt.z), way), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cones, PassCone,
    ::testing::Values(ConeCase{"Behind", 180.0f, {0.0f, 0.0f, -8.0f}, true},
                      ConeCase{"Beside", 180.0f, {-8.0f, 0.0f, 1.0f}, true},
                      ConeCase{"FarOffTheFacingWithinTheCone", 60.0f, {-12.0f, 0.0f, 10.0f}, true},
                      ConeCase{"BesideOutsideTheCone", 60.0f, {-8.0f, 0.0f, 1.0f}, false},
                      ConeCase{"TooNear", 180.0f, {0.0f, 0.0f, -3.0f}, false},
                      ConeCase{"NoCone", 0.0f, {0.0f, 0.0f, -8.0f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PassingTest, TheComputersPassKnowsNoCone) {
  game::Player_Script& passer = addPlayer("passer", false, Vec3(0.0f));
  game::Player_Script& behind = addPlayer("behind", false, {0.0f, 0.0f, 8.0f});
  kickOffWithoutLocks();
  standStill(behind);
  passer.passCone = 180.0f;
  pass(passer);
  EXPECT_NEAR(ballBody().velocity().z, -20.0f, 0.3f);
}

class MeetingPasses : public PassingTest {
 protected:
  // A pass to the user's receiver 14 ahead, his stick left alone; where he stands as the
  // pass leaves and 0.3 s later, the ball still on its way.
  std::pair<Vec3, Vec3> passTo(float meetPass) {
    game::Player_Script& passer = addPlayer("passer", true, Vec3(0.0f));
    game::Player_Script& receiver = addPlayer("receiver", true, {0.0f, 0.0f, 14.0f});
    kickOffWithoutLocks();
    receiver.state = Player_State::RESTING;
    receiver.meetPass = meetPass;
    pass(passer);
    EXPECT_EQ(ball().inputPlayer, &receiver.object());
    const Vec3 before = receiver.transform().position();
    stepSeconds(0.3);
    EXPECT_FALSE(ball().owner);
    return {before, receiver.transform().position()};
  }
};

class MeetThePass : public MeetingPasses, public ::testing::WithParamInterface<float> {};

TEST_P(MeetThePass, TheReceiverRunsOnHisOwnForUpToMeetPass) {
  const float meetPass = GetParam();
  const auto [before, after] = passTo(meetPass);
  EXPECT_NEAR(platform::distance(before, after), 5.0f * std::min(meetPass, 0.3f), 0.15f);
}

INSTANTIATE_TEST_SUITE_P(MeetPass, MeetThePass, ::testing::Values(0.0f, 0.15f, 1.5f));

// Not for where the ball will be a second on, which lies beyond him.
TEST_F(MeetingPasses, TheReceiverRunsTowardsTheBallNotAwayFromIt) {
  const auto [before, after] = passTo(1.5f);
  EXPECT_LT(after.z, before.z - 1.0f);
}

// The computer's attacker at the origin facing +z, far from the goal ahead, a team-mate
// at (10, 8) and maybe a home footballer in his way or at him.
struct AttackerPassCase {
  const char* name;
  float laneWidth;
  float pressureRange;
  float timeToPass;
  bool mateBlocked;
  bool pressed;
  Vec3 presser;
  bool passes;
};

class AttackerPasses : public PassingTest,
                       public ::testing::WithParamInterface<AttackerPassCase> {};

TEST_P(AttackerPasses, OnlyToAnOpenTeamMateAndAtOnceWhenClosedDown) {
  const AttackerPassCase c = GetParam();
  game::Player_Script& attacker = addPlayer("attacker", false, Vec3(0.0f), 0.0f);
  game::Player_Script& mate = addPlayer("mate", false, {10.0f, 0.0f, 8.0f});
  game::Player_Script& blocker = addPlayer("blocker", true, {-20.0f, 0.0f, 0.0f});
  game::Player_Script& presser = addPlayer("presser", true, {20.0f, 0.0f, 0.0f});
  kickOffWithoutLocks();
  for (game::Player_Script* p : {&mate, &blocker, &presser})
    standStill(*p);
  if (c.mateBlocked) blocker.transform().setPosition({5.0f, 0.0f, 4.0f});
  if (c.pressed) presser.transform().setPosition(c.presser);
  attacker.laneWidth = c.laneWidth;
  attacker.pressureRange = c.pressureRange;
  attacker.timeToPass = c.timeToPass;
  const platform::Transform& feet = attacker.transform();
  placeBall(feet.position() + feet.forward() / 1.5f + feet.up() / 5.0f);
  ball().owner = &attacker.object();
  attacker.state = Player_State::OPONENT_ATTACK;
  step();
  EXPECT_EQ(attacker.state == Player_State::PASSING, c.passes);
}

const Vec3 kInFront{0.0f, 0.0f, 3.0f};
const Vec3 kFurther{0.0f, 0.0f, 5.0f};
const Vec3 kBehind{0.0f, 0.0f, -3.0f};

INSTANTIATE_TEST_SUITE_P(
    Choices, AttackerPasses,
    ::testing::Values(
        AttackerPassCase{"DueAndOpen", 1.6f, 0.0f, -1.0f, false, false, {}, true},
        AttackerPassCase{"DueButBlocked", 1.6f, 0.0f, -1.0f, true, false, {}, false},
        AttackerPassCase{"DueBlockedPlainRule", 0.0f, 0.0f, -1.0f, true, false, {}, true},
        AttackerPassCase{"ClosedDown", 1.6f, 4.0f, 5.0f, false, true, kInFront, true},
        AttackerPassCase{"PresserFurther", 1.6f, 4.0f, 5.0f, false, true, kFurther, false},
        AttackerPassCase{"PresserBehind", 1.6f, 4.0f, 5.0f, false, true, kBehind, false},
        AttackerPassCase{"ClosedDownNobodyOpen", 1.6f, 4.0f, 5.0f, true, true, kInFront, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
