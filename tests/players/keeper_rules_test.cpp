// The keeper's rules with the ball: no frozen ball in open play from a catch he is sent
// away from, no run at his own team-mate's ball, a contest for a dribbler's ball, the parry
// of a dive, and the height below which he holds what touches him.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "match/pitch_triggers.h"
#include "platform/component_hooks.h"
#include "platform/physics/collider.h"
#include "support/match_fixture.h"

namespace {

using game::GoalKeeper_State;
using platform::Vec3;

class KeeperRulesTest : public testing_support::MatchFixture {
 protected:
  KeeperRulesTest() : keeper(addKeeper(true, {0.0f, 0.0f, -40.0f})) {}

  bool holding() const {
    return keeper.state == GoalKeeper_State::GET_BALL_DOWN ||
           keeper.state == GoalKeeper_State::UP_WITH_BALL ||
           keeper.state == GoalKeeper_State::PASS_HAND;
  }

  game::GoalKeeper_Script& keeper;
};

// His penalty area sends him home in the very step he catches the ball, before or after
// the catch: either he holds it, or it is free; it is never left frozen with nobody.
class SentAway : public KeeperRulesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SentAway, AKeeperSentAwayInTheStepOfHisCatchNeverLeavesTheBallFrozen) {
  const bool catchFirst = GetParam();
  platform::SceneObject& areaObject = spawn("penalty area");
  auto& area = areaObject.addComponent<game::Area_Script>();
  kickOffWithoutLocks();
  placeBall({0.0f, 0.22f, -39.4f});
  auto leavesArea = [&] {
    platform::ComponentHooks::triggerExit(area,
                                          *keeper.object().getComponent<platform::Collider>());
  };
  if (!catchFirst) leavesArea();
  touchBall(keeper);
  if (catchFirst) leavesArea();
  ASSERT_TRUE(ballBody().isKinematic()) << "the catch freezes it";
  for (int frame = 0; frame < 60 * 4; ++frame) {
    step();
    ASSERT_TRUE(!ballBody().isKinematic() || holding())
        << "frozen in open play, keeper state " << static_cast<int>(keeper.state) << ", frame "
        << frame;
  }
  if (catchFirst) {
    EXPECT_FALSE(ballBody().isKinematic());
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, SentAway, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "CaughtThenSentAway" : "SentAwayThenCaught");
});

struct OwnerCase {
  const char* what;
  bool homeKeeper;
  bool homeOwner;  // the side of the footballer with the ball at his feet
  bool runsAtIt;
};

class BallNearKeeper : public KeeperRulesTest, public ::testing::WithParamInterface<OwnerCase> {};

// With the ball at a footballer's feet six units in front of him, a keeper runs at an
// opponent's ball but leaves his team-mate's alone, and turns back if a team-mate takes it
// while he runs.
TEST_P(BallNearKeeper, RunsAtAnOpponentsBallButNotAtATeamMates) {
  const OwnerCase& c = GetParam();
  game::GoalKeeper_Script& guard = c.homeKeeper ? keeper : addKeeper(false, {0.0f, 0.0f, 40.0f});
  const Vec3 spot = guard.transform().position() + guard.transform().forward() * 6.0f;
  game::Player_Script& owner = addPlayer("owner", c.homeOwner, spot);
  kickOffWithoutLocks();
  owner.state = game::Player_State::RESTING;  // he stands with it
  ball().owner = &owner.object();
  for (int frame = 0; frame < 60; ++frame) {
    step();
    owner.transform().setPosition(spot);
  }
  EXPECT_EQ(guard.state, c.runsAtIt ? GoalKeeper_State::STOLE_BALL : GoalKeeper_State::RESTING);
  if (!c.runsAtIt) {
    guard.state = GoalKeeper_State::STOLE_BALL;  // he set off before the team-mate had it
    step();
    EXPECT_EQ(guard.state, GoalKeeper_State::GO_ORIGIN);
  }
}

INSTANTIATE_TEST_SUITE_P(Owners, BallNearKeeper,
                         ::testing::Values(OwnerCase{"HomeKeeperHomeMate", true, true, false},
                                           OwnerCase{"HomeKeeperAwayAttacker", true, false, true},
                                           OwnerCase{"AwayKeeperAwayMate", false, false, false},
                                           OwnerCase{"AwayKeeperHomeAttacker", false, true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// A dribbler with the ball a unit in front of a keeper running at it: the keeper held on his
// spot so that the ball stays in his reach.
class Smother : public KeeperRulesTest {
 protected:
  Smother() : dribbler(addPlayer("dribbler", false, {0.0f, 0.0f, -38.5f})) {}
  void setUp(float smother, float strong) {
    kickOffWithoutLocks();
    keeper.smother = smother;
    dribbler.Strong = strong;
    dribbler.state = game::Player_State::RESTING;
  }
  // One frame of a contest from scratch; true when the keeper takes the ball.
  bool contest() {
    keeper.transform().setPosition({0.0f, 0.0f, -40.0f});
    keeper.transform().setEulerAngles({0.0f, 0.0f, 0.0f});
    dribbler.transform().setPosition({0.0f, 0.0f, -38.5f});
    dribbler.transform().setEulerAngles({0.0f, 180.0f, 0.0f});  // facing the keeper
    keeper.state = GoalKeeper_State::STOLE_BALL;
    ballBody().setKinematic(false);
    ball().owner = &dribbler.object();
    placeBall({0.0f, 0.22f, -39.2f});  // at his feet
    step();
    return keeper.state == GoalKeeper_State::GET_BALL_DOWN;
  }

  game::Player_Script& dribbler;
};

TEST_F(Smother, WithoutAContestTheKeeperAlwaysTakesTheBallOffTheFeet) {
  setUp(0.0f, 10.0f);
  ball().owner = &dribbler.object();
  placeBall({0.0f, 0.22f, -39.4f});
  touchBall(keeper);
  EXPECT_EQ(keeper.state, GoalKeeper_State::GET_BALL_DOWN);
  EXPECT_FALSE(ball().owner);
}

TEST_F(Smother, AStrongerKeeperReachingForTheBallWinsIt) {
  setUp(5.0f, 0.5f);
  EXPECT_TRUE(contest());
  EXPECT_FALSE(ball().owner);
  EXPECT_TRUE(ballBody().isKinematic());
  EXPECT_EQ(referee().lastTouched, &keeper.object());
}

// Beaten, he cannot take it for a second, not even by touching it; then he goes again.
TEST_F(Smother, ABeatenKeeperIsPastForASecondThenGoesAgain) {
  setUp(0.5f, 5.0f);
  ASSERT_FALSE(contest());
  EXPECT_EQ(ball().owner, &dribbler.object());
  EXPECT_EQ(referee().lastTouched, &keeper.object());  // he got a touch on it
  touchBall(keeper);
  EXPECT_EQ(ball().owner, &dribbler.object()) << "a touch took it past the contest";
  dribbler.Strong = 0.0f;  // now any contest is his
  int frames = 0;
  for (; frames < 120 && keeper.state != GoalKeeper_State::GET_BALL_DOWN; ++frames) {
    keeper.transform().setPosition({0.0f, 0.0f, -40.0f});
    step();
  }
  EXPECT_NEAR(frames / 60.0, 1.0, 0.05);
}

TEST_F(Smother, AnEvenContestGoesEitherWay) {
  setUp(1.0f, 1.0f);
  int won = 0;
  constexpr int kContests = 60;
  for (int i = 0; i < kContests; ++i) {
    won += contest() ? 1 : 0;
    keeper.state = GoalKeeper_State::SAQUE_PUERTA;  // stands aside while a loss wears off
    step(62);
  }
  EXPECT_GT(won, kContests * 3 / 10);
  EXPECT_LT(won, kContests * 7 / 10);
}

struct ParryCase {
  const char* what;
  bool homeKeeper;
  bool left;
  float parrySpeed;
};

class Parry : public KeeperRulesTest, public ::testing::WithParamInterface<ParryCase> {};

// At full stretch he turns the ball away from his goal, out to the side he dived to, once
// a dive; with no parry speed he leaves it alone.
TEST_P(Parry, ADivingKeeperTurnsTheBallWideAwayFromHisGoal) {
  const ParryCase& c = GetParam();
  game::GoalKeeper_Script& diver = c.homeKeeper ? keeper : addKeeper(false, {0.0f, 0.0f, 40.0f});
  kickOffWithoutLocks();
  diver.parrySpeed = c.parrySpeed;
  diver.dive(c.left, true);
  const platform::Transform& t = diver.transform();
  placeBall(t.position() + t.forward() * 0.4f + Vec3(0.0f, 0.3f, 0.0f));
  const Vec3 shot = -t.forward() * 20.0f;
  ballBody().setVelocity(shot);
  touchBall(diver);
  const Vec3 v = ballBody().velocity();
  if (c.parrySpeed == 0.0f) {
    EXPECT_EQ(v, shot);
    return;
  }
  EXPECT_NEAR(std::hypot(v.x, v.z), c.parrySpeed, 0.01f);
  EXPECT_GT(v.y, 0.0f);
  EXPECT_GT(glm::dot(v, t.forward()), 0.0f) << "towards his own goal";
  EXPECT_GT(glm::dot(v, t.right()) * (c.left ? -1.0f : 1.0f), 0.0f) << "against his dive";
  EXPECT_FALSE(ballBody().isKinematic());
  EXPECT_EQ(referee().lastTouched, &diver.object());

  ballBody().setVelocity(shot);
  touchBall(diver);
  EXPECT_EQ(ballBody().velocity(), shot) << "parried twice in one dive";
}

INSTANTIATE_TEST_SUITE_P(Dives, Parry,
                         ::testing::Values(ParryCase{"HomeLeft", true, true, 9.0f},
                                           ParryCase{"HomeRight", true, false, 9.0f},
                                           ParryCase{"AwayLeft", false, true, 9.0f},
                                           ParryCase{"AwayRight", false, false, 12.0f},
                                           ParryCase{"NoParrySpeed", true, true, 0.0f}),
                         [](const auto& info) { return std::string(info.param.what); });

struct HeightCase {
  float height;  // of the ball's centre, in his frame
  bool held;
};

class CatchHeight : public KeeperRulesTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(CatchHeight, ABallTouchingHimBelowItIsHeldAboveItNot) {
  kickOffWithoutLocks();
  keeper.catchHeight = 1.9f;
  placeBall({0.0f, GetParam().height, -39.6f});
  touchBall(keeper);
  EXPECT_EQ(keeper.state == GoalKeeper_State::GET_BALL_DOWN, GetParam().held);
  EXPECT_EQ(ballBody().isKinematic(), GetParam().held);
  EXPECT_EQ(referee().lastTouched, &keeper.object());
}

INSTANTIATE_TEST_SUITE_P(Heights, CatchHeight,
                         ::testing::Values(HeightCase{0.22f, true}, HeightCase{1.8f, true},
                                           HeightCase{2.0f, false}, HeightCase{2.5f, false}),
                         [](const auto& info) {
                           return std::to_string(std::lround(info.param.height * 100)) + "cm";
                         });

}  // namespace
