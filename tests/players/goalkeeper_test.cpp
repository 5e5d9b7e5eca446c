// The goalkeeper: guarding, chasing, catching only low balls in open play, the lift, the
// hold and the throw, and the dive test of the dive volumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/animation/animation.h"
#include "platform/component_hooks.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "support/match_fixture.h"

namespace {

using game::GoalKeeper_State;
using platform::Vec3;

class GoalkeeperTest : public testing_support::MatchFixture {
 protected:
  GoalkeeperTest() : keeper(addKeeper(true, {0.0f, 0.0f, -40.0f})) {}

  // Puts the ball low in front of the keeper and lets it touch him.
  void catchLowBall() {
    placeBall({0.0f, 0.22f, -39.4f});
    touchBall(keeper);
  }
  bool playing(const char* clip) {
    return keeper.object().getComponent<platform::Animation>()->isPlaying(clip);
  }
  // Steps while `going` holds, for at most ten seconds.
  template <class F>
  void stepWhile(F going) {
    for (int frame = 0; frame < 600 && going(); ++frame)
      step();
  }

  game::GoalKeeper_Script& keeper;
};

TEST_F(GoalkeeperTest, GuardsItsSpotFacingTheBallAndRunsAtItWithinTen) {
  placeBall({5.0f, 0.22f, -20.0f});
  step();
  EXPECT_EQ(keeper.initial_Position, Vec3(0.0f, 0.0f, -40.0f));
  EXPECT_EQ(keeper.state, GoalKeeper_State::RESTING);
  EXPECT_TRUE(playing("portero_guardia_reposo"));
  EXPECT_GT(keeper.transform().forward().x, 0.2f);  // turned toward the ball
  placeBall({0.0f, 0.22f, -31.0f});
  ballBody().setKinematic(true);
  step();
  EXPECT_EQ(keeper.state, GoalKeeper_State::STOLE_BALL);
  const float before = keeper.transform().position().z;
  stepSeconds(0.5);
  EXPECT_NEAR(keeper.transform().position().z - before, 3.0f, 0.15f);  // 6 units a second
}

TEST_F(GoalkeeperTest, CatchesALowBallInOpenPlayEvenFromADribbler) {
  game::Player_Script& dribbler = addPlayer("dribbler", false, {0.0f, 0.0f, -38.0f});
  kickOffWithoutLocks();
  ball().owner = &dribbler.object();
  catchLowBall();
  EXPECT_FALSE(ball().owner);
  EXPECT_EQ(referee().lastTouched, &keeper.object());
  EXPECT_EQ(keeper.state, GoalKeeper_State::GET_BALL_DOWN);
  EXPECT_TRUE(playing("portero_parada_frontal_rasa"));
}

TEST_F(GoalkeeperTest, AHighBallIsOnlyTouchedAndOutsideOpenPlayNothingHappens) {
  step();
  placeBall({0.0f, 0.4f, -39.4f});
  touchBall(keeper);
  EXPECT_EQ(keeper.state, GoalKeeper_State::RESTING);
  EXPECT_EQ(referee().lastTouched, &keeper.object());

  referee().lastTouched.reset();
  referee().state = game::InGameState::SAQUE_BANDA;
  catchLowBall();
  EXPECT_FALSE(referee().lastTouched);
  EXPECT_EQ(keeper.state, GoalKeeper_State::RESTING);
}

TEST_F(GoalkeeperTest, AKeeperBusyWithTheBallOrDivingIgnoresContacts) {
  step();
  for (GoalKeeper_State busy : {GoalKeeper_State::UP_WITH_BALL, GoalKeeper_State::PASS_HAND,
                                GoalKeeper_State::JUMP_LEFT, GoalKeeper_State::JUMP_RIGHT_RASO}) {
    keeper.state = busy;
    catchLowBall();
    EXPECT_EQ(keeper.state, busy);
    EXPECT_FALSE(referee().lastTouched);
  }
}

TEST_F(GoalkeeperTest, TheFirstThrowComesASecondAfterTheLiftAndLaterOnesTwoToFive) {
  step();
  catchLowBall();
  auto stepUntil = [&](auto done) {
    int frames = 0;
    while (!done() && frames < 600) {
      step();
      ++frames;
    }
    return frames / 60.0;
  };
  EXPECT_NEAR(stepUntil([&] { return keeper.state == GoalKeeper_State::UP_WITH_BALL; }), 0.8, 0.05);
  EXPECT_NEAR(stepUntil([&] { return !playing("portero_levanta_balon"); }), 0.8, 0.05);
  step();
  EXPECT_TRUE(ballBody().isKinematic());  // held still in the hand
  EXPECT_EQ(ball().transform().position(), keeper.hand_bone->transform().position());
  EXPECT_NEAR(stepUntil([&] { return keeper.state == GoalKeeper_State::PASS_HAND; }), 1.0, 0.05);
  EXPECT_GE(keeper.timeToSacar, 2.0f);
  EXPECT_LE(keeper.timeToSacar, 5.0f);

  // Released once past 65 % of the 1.2 s throw, forward and up; then back to the spot.
  EXPECT_NEAR(stepUntil([&] { return !ballBody().isKinematic(); }), 0.78, 0.05);
  stepUntil([&] { return ballBody().velocity() != Vec3(0.0f); });
  // The push over one step, less a step of gravity: 5000 along his facing, 1300 up.
  const Vec3 expected = keeper.transform().forward() * (5000.0f * 0.02f / 6.0f) +
                        Vec3(0.0f, 1300.0f * 0.02f / 6.0f - 9.81f * 0.02f, 0.0f);
  EXPECT_NEAR(platform::distance(ballBody().velocity(), expected), 0.0f, 0.05f);
  stepUntil([&] { return keeper.state != GoalKeeper_State::PASS_HAND; });
  EXPECT_EQ(keeper.state, GoalKeeper_State::GO_ORIGIN);
}

TEST_F(GoalkeeperTest, AKeeperWithHisSpotBehindHimComesAboutAndRunsStraightBack) {
  game::GoalKeeper_Script& away = addKeeper(false, {0.0f, 0.0f, 48.0f});
  placeBall({0.0f, 0.22f, 0.0f});
  ballBody().setKinematic(true);
  step();
  // After a goal kick: out in front of his spot and facing the field, the spot behind him.
  for (game::GoalKeeper_Script* k : {&keeper, &away}) {
    const Vec3 out = k->initial_Position + k->transform().forward() * 6.0f;
    k->transform().setPosition(out);
    k->state = GoalKeeper_State::GO_ORIGIN;
  }
  float farthest = 0.0f;
  std::map<game::GoalKeeper_Script*, float> stoppedAt;  // how far from his spot each stops
  for (int frame = 0; frame < 120; ++frame) {
    step();
    for (game::GoalKeeper_Script* k : {&keeper, &away}) {
      const float d = platform::distance(k->transform().position(), k->initial_Position);
      farthest = std::max(farthest, d);
      if (k->state == GoalKeeper_State::RESTING) stoppedAt.try_emplace(k, d);
    }
  }
  EXPECT_LT(farthest, 6.5f);
  EXPECT_EQ(keeper.state, GoalKeeper_State::RESTING);
  EXPECT_EQ(away.state, GoalKeeper_State::RESTING);
  // Within a unit of it, one running step (a tenth of a unit) short of that.
  for (const auto& [k, d] : stoppedAt) {
    EXPECT_LT(d, 1.0f) << k->object().name();
    EXPECT_GT(d, 0.8f) << k->object().name();
  }
}

class DiveTest : public GoalkeeperTest {
 protected:
  DiveTest() {
    platform::SceneObject& left = spawn("dive left", "GoalKeeper_Jump_Left");
    platform::SceneObject& right = spawn("dive right", "GoalKeeper_Jump_Right");
    lowLeft = &left.addComponent<game::GoalKeeperJump_Down>();
    highRight = &right.addComponent<game::GoalKeeperJump>();
    lowLeft->goalKeeper = &keeper;
    highRight->goalKeeper = &keeper;
  }
  void ballEnters(game::GoalKeeperJump& volume, Vec3 velocity) {
    ballBody().setVelocity(velocity);
    platform::ComponentHooks::triggerEnter(
        volume, *ball().object().getComponent<platform::SphereCollider>());
  }

  game::GoalKeeperJump_Down* lowLeft = nullptr;
  game::GoalKeeperJump* highRight = nullptr;
};

TEST_F(DiveTest, AFastShotComingAtTheKeeperSendsHimDivingToTheVolumesSide) {
  step();
  ballEnters(*lowLeft, {0.0f, 0.0f, -20.0f});
  EXPECT_EQ(keeper.state, GoalKeeper_State::JUMP_LEFT_RASO);
  EXPECT_TRUE(playing("portero_despeje_lateral_izquierdo_raso"));
  EXPECT_TRUE(log.contains(platform::LogLevel::Debug, "det 179.07079 speed 20"));
  EXPECT_TRUE(log.contains(platform::LogLevel::Debug, "Left"));

  // Facing +z, his left is -x; low dives move 4 units a second for the first 45 %.
  stepSeconds(0.3);
  EXPECT_NEAR(keeper.transform().position().x, -1.2f, 0.1f);
  EXPECT_EQ(keeper.capsuleCollider->direction(), platform::CapsuleCollider::AlongX);
  stepSeconds(0.8);
  EXPECT_EQ(keeper.state, GoalKeeper_State::STOLE_BALL);
  EXPECT_EQ(keeper.capsuleCollider->direction(), platform::CapsuleCollider::AlongY);

  ballEnters(*highRight, {1.0f, 2.0f, -15.0f});
  EXPECT_EQ(keeper.state, GoalKeeper_State::JUMP_RIGHT);
  EXPECT_TRUE(log.contains(platform::LogLevel::Debug, "Right"));
}

struct DiveAngleCase {
  const char* name;
  float degrees;  // between his facing and the ball's flight
  bool dives;
};
void PrintTo(const DiveAngleCase& c, std::ostream* out) {
  *out << c.degrees << " degrees";
}

class DiveAngle : public DiveTest, public ::testing::WithParamInterface<DiveAngleCase> {};

// Only a ball coming back at him sends him down: more than 90 of the dive test's degrees,
// which are radians times 57, so a flight up to 90.47 true degrees off his facing is not.
TEST_P(DiveAngle, AFastShotDivesHimOnlyWhenMoreThanNinetyDegreesOffHisFacing) {
  const DiveAngleCase& c = GetParam();
  step();
  const float off = platform::radians(c.degrees);
  ballEnters(*lowLeft, Vec3(std::sin(off), 0.0f, std::cos(off)) * 20.0f);
  EXPECT_EQ(keeper.state >= GoalKeeper_State::JUMP_LEFT, c.dives)
      << "state " << static_cast<int>(keeper.state);
}

INSTANTIATE_TEST_SUITE_P(Flights, DiveAngle,
                         ::testing::Values(DiveAngleCase{"Across89", 89.0f, false},
                                           DiveAngleCase{"Across90_3", 90.3f, false},
                                           DiveAngleCase{"Back90_7", 90.7f, true},
                                           DiveAngleCase{"Back95", 95.0f, true},
                                           DiveAngleCase{"Back100", 100.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiveTest, ACaughtBallStaysInTheKeepersHandsUntilHisThrowLeaves) {
  game::Player_Script& striker = addPlayer("striker", false, {3.0f, 0.0f, -39.0f});
  kickOffWithoutLocks();
  catchLowBall();
  ASSERT_EQ(keeper.state, GoalKeeper_State::GET_BALL_DOWN);
  auto expectStillHis = [&](const char* when) {
    ballEnters(*lowLeft, {0.0f, 0.0f, -20.0f});  // a shot-like entry into his dive volume
    touchBall(striker);
    EXPECT_LT(keeper.state, GoalKeeper_State::JUMP_LEFT) << when;  // no dive
    EXPECT_FALSE(ball().owner) << when;
    EXPECT_TRUE(ballBody().isKinematic()) << when;
    EXPECT_EQ(referee().lastTouched, &keeper.object()) << when;
  };
  expectStillHis("saving");
  step(10);
  EXPECT_EQ(ball().transform().position(), keeper.hand_bone->transform().position());
  stepWhile([&] { return keeper.state == GoalKeeper_State::GET_BALL_DOWN; });
  expectStillHis("lifting");
  stepWhile([&] { return keeper.state != GoalKeeper_State::PASS_HAND; });
  expectStillHis("about to throw");

  // Whoever had the ball at his feet meanwhile, the throw leaves the keeper's hand for good.
  ball().owner = &striker.object();
  striker.state = game::Player_State::RESTING;
  stepWhile([&] { return ballBody().isKinematic(); });
  EXPECT_FALSE(ball().owner);
  step(3);
  EXPECT_GT(ballBody().velocity().z, 5.0f);
  EXPECT_GT(platform::distance(ball().transform().position(), striker.transform().position()),
            1.0f);
}

TEST_F(GoalkeeperTest, AKeeperSentHomeWithTheBallInHisHandsDropsIt) {
  step();
  catchLowBall();
  stepWhile([&] { return keeper.state != GoalKeeper_State::UP_WITH_BALL; });
  ASSERT_TRUE(ballBody().isKinematic());
  keeper.state = GoalKeeper_State::GO_ORIGIN;  // as leaving his area does
  step();
  EXPECT_FALSE(ballBody().isKinematic());
}

TEST_F(DiveTest, SlowBallsBallsGoingAwayAndHeldBallsStartNoDive) {
  step();
  ballEnters(*lowLeft, {0.0f, 0.0f, -5.0f});
  ballEnters(*lowLeft, {0.0f, 0.0f, 20.0f});
  ballBody().setKinematic(true);
  platform::ComponentHooks::triggerEnter(*lowLeft,
                                         *ball().object().getComponent<platform::SphereCollider>());
  EXPECT_EQ(keeper.state, GoalKeeper_State::RESTING);
  EXPECT_EQ(log.count("Left"), 0);
  EXPECT_TRUE(log.contains("det 179.07079 speed 5"));
  EXPECT_TRUE(log.contains("det 0 speed 20"));
}

}  // namespace
