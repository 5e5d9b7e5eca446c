// What the settings and the team ratings set on a footballer does in play: kick power,
// aim assistance, the pass lane's reach, the opponents' shooting range and how soon they
// are back in play.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/animation.h"
#include "support/match_fixture.h"

namespace {

using game::Player_State;
using platform::Vec3;

class TuningTest : public testing_support::MatchFixture {
 protected:
  // Steps until the ball leaves its owner's foot (at most a second).
  void stepUntilReleased() {
    for (int frame = 0; frame < 60 && ball().owner; ++frame)
      step();
  }
  // A home shot by `shooter`, who has the ball; the ball's velocity as it leaves.
  Vec3 shoot(game::Player_Script& shooter) {
    ball().owner = &shooter.object();
    ball().bShootButtonFinished = true;
    step();
    stepUntilReleased();
    return ballBody().velocity();
  }
  // `passer` has the ball and starts a pass: who receives it.
  platform::ObjectRef pass(game::Player_Script& passer) {
    for (auto* p : world().findComponents<game::Player_Script>())
      p->state = Player_State::RESTING;
    ball().owner = &passer.object();
    passer.object().getComponent<platform::Animation>()->play("pase");
    passer.state = Player_State::PASSING;
    const platform::ObjectRef before = ball().inputPlayer;
    stepUntilReleased();
    return ball().inputPlayer == before ? platform::ObjectRef() : ball().inputPlayer;
  }
};

struct ShotCase {
  float kickPower;
  float aimAssist;
  float speed;  // horizontal, as it leaves
  float angle;  // degrees from the goal's direction
};

class HomeShots : public TuningTest, public ::testing::WithParamInterface<ShotCase> {};

// The shooter faces 40 degrees away from the goal straight ahead of him.
TEST_P(HomeShots, KickPowerSpeedsThemAndAimAssistTurnsThemTowardsTheGoal) {
  const ShotCase c = GetParam();
  game::Player_Script& shooter = addPlayer("shooter", true, {0.0f, 0.0f, 20.0f}, 40.0f);
  kickOffWithoutLocks();
  stepSeconds(0.6);
  shooter.transform().setEulerAngles({0.0f, 40.0f, 0.0f});
  shooter.KickPower = c.kickPower;
  shooter.AimAssist = c.aimAssist;
  const Vec3 v = shoot(shooter);
  EXPECT_NEAR(std::hypot(v.x, v.z), c.speed, 0.05f);
  EXPECT_NEAR(glm::degrees(std::atan2(v.x, v.z)), c.angle, 0.5f);
  EXPECT_NEAR(v.y, 5.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Shots, HomeShots,
                         ::testing::Values(ShotCase{1.0f, 0.0f, 30.0f, 40.0f},
                                           ShotCase{1.1f, 0.0f, 33.0f, 40.0f},
                                           ShotCase{1.0f, 1.0f, 30.0f, 0.0f},
                                           ShotCase{1.0f, 0.5f, 30.0f, 20.0f}));

TEST_F(TuningTest, AShotFacingAwayFromTheGoalIsNotTurnedRound) {
  game::Player_Script& shooter = addPlayer("shooter", true, {0.0f, 0.0f, 20.0f}, 180.0f);
  kickOffWithoutLocks();
  stepSeconds(0.6);
  shooter.transform().setEulerAngles({0.0f, 180.0f, 0.0f});
  shooter.AimAssist = 1.0f;
  EXPECT_NEAR(shoot(shooter).z, -30.0f, 0.05f);
}

class PassPower : public TuningTest, public ::testing::WithParamInterface<bool> {};

// A pass to the mate five ahead leaves at 15, one into space at 20, both times the power.
TEST_P(PassPower, KickPowerSpeedsPassesToo) {
  const bool toMate = GetParam();
  game::Player_Script& passer = addPlayer("passer", true, {0.0f, 0.0f, 0.0f});
  addPlayer("mate", true, toMate ? Vec3(0.0f, 0.0f, 5.0f) : Vec3(0.0f, 0.0f, -5.0f));
  kickOffWithoutLocks();
  passer.KickPower = 1.2f;
  pass(passer);
  const Vec3 v = ballBody().velocity();
  EXPECT_NEAR(std::hypot(v.x, v.z), (toMate ? 15.0f : 20.0f) * 1.2f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Receivers, PassPower, ::testing::Bool());

TEST_F(TuningTest, AnAttackersPassAndShotKeepItOutForItsReactionTime) {
  game::Player_Script& attacker = addPlayer("attacker", false, {0.0f, 0.0f, 40.0f});
  addPlayer("ahead", false, {2.0f, 0.0f, 45.0f});
  kickOffWithoutLocks();
  attacker.transform().setEulerAngles({0.0f, 0.0f, 0.0f});
  attacker.Reaction = 0.6f;
  attacker.ShotRange = 5.0f;  // no shot yet: a pass
  attacker.timeToPass = -1.0f;
  ball().owner = &attacker.object();
  attacker.state = Player_State::OPONENT_ATTACK;
  step();
  ASSERT_EQ(attacker.state, Player_State::PASSING);
  EXPECT_NEAR(attacker.timeToBeSelectable, 0.6f, 0.02f);
  attacker.ShotRange = 20.0f;
  attacker.state = Player_State::OPONENT_ATTACK;
  step();
  ASSERT_EQ(attacker.state, Player_State::SHOOTING);
  EXPECT_NEAR(attacker.timeToBeSelectable, 0.6f, 0.02f);
}

TEST_F(TuningTest, PassReachWidensOrNarrowsTheLaneAHomePassLooksIn) {
  for (auto [reach, found] : {std::pair{1.0f, false}, {1.5f, true}}) {
    game::Player_Script& passer = addPlayer("passer", true, {0.0f, 0.0f, 0.0f});
    game::Player_Script& wide = addPlayer("wide", true, {6.0f, 0.0f, 10.0f});
    kickOffWithoutLocks();
    passer.PassReach = reach;
    EXPECT_EQ(pass(passer) == &wide.object(), found) << reach;
    world().destroy(passer.object());
    world().destroy(wide.object());
    step();
  }
}

struct RangeCase {
  float shotRange;
  float distance;
  bool shoots;
};

class OpponentRange : public TuningTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(OpponentRange, AnAttackerShootsFromWithinItsShotRange) {
  const RangeCase c = GetParam();
  game::Player_Script& attacker = addPlayer("attacker", false, {0.0f, 0.0f, 50.0f - c.distance});
  kickOffWithoutLocks();
  attacker.transform().setEulerAngles({0.0f, 0.0f, 0.0f});
  attacker.ShotRange = c.shotRange;
  attacker.timeToPass = 5.0f;
  ball().owner = &attacker.object();
  attacker.state = Player_State::OPONENT_ATTACK;
  step();
  EXPECT_EQ(attacker.state == Player_State::SHOOTING, c.shoots);
}

INSTANTIATE_TEST_SUITE_P(Ranges, OpponentRange,
                         ::testing::Values(RangeCase{20.0f, 22.0f, false},
                                           RangeCase{24.0f, 22.0f, true},
                                           RangeCase{16.0f, 18.0f, false}));

TEST_F(TuningTest, ReactionScalesHowLongAFootballerIsOutOfPlay) {
  game::Player_Script& away = addPlayer("away", false, {0.0f, 0.0f, 1.0f});
  game::Player_Script& home = addPlayer("home", true, {0.0f, 0.0f, -1.0f});
  kickOffWithoutLocks();
  away.Reaction = 0.5f;
  away.Strong = 0.0f;  // always loses: out for half of the usual half second
  home.Strong = 5.0f;
  ball().owner = &home.object();
  touchBall(away);
  EXPECT_EQ(away.state, Player_State::ONE_STEP_BACK);
  EXPECT_FLOAT_EQ(away.timeToBeSelectable, 0.25f);

  unlock(away);
  away.Strong = 10.0f;  // always wins; the home owner, dispossessed, is out for the usual 2 s
  ball().owner = &home.object();
  touchBall(away);
  EXPECT_FLOAT_EQ(home.timeToBeSelectable, 2.0f);
  home.Reaction = 0.5f;
  unlock(home);
  ball().owner = &home.object();
  unlock(away);
  touchBall(away);
  EXPECT_FLOAT_EQ(home.timeToBeSelectable, 1.0f);
}

}  // namespace
