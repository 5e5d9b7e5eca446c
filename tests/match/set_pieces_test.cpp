// Throw-ins, corners and goal kicks as the referee runs them, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/animation/animation.h"
#include "platform/physics/collider.h"
#include "support/match_fixture.h"

namespace game {
// Phases print by name in the test names and messages.
static void PrintTo(InGameState state, std::ostream* out) {
  *out << toString(state);
}
}  // namespace game

namespace {

using game::InGameState;
using game::Player_State;
using platform::Vec3;

class SetPiecesTest : public testing_support::MatchFixture {
 protected:
  // Steps until the referee leaves `state` (at most ten seconds); returns the seconds it took.
  double stepWhile(InGameState state) {
    int frames = 0;
    while (referee().state == state && frames < 600) {
      step();
      ++frames;
    }
    return frames / 60.0;
  }
  // Pass held for the two frames the ball and then the referee need to see it.
  void pressPass() {
    input().pressKey(platform::Key::Space);
    step(2);
    input().releaseKey(platform::Key::Space);
  }
  void stop(InGameState state) {
    referee().stopPlay(state);
    referee().timeToChangeState = -0.01f;
  }
  // Steps until the held ball is played and has taken its first physics step, then expects
  // the push `force` on it: Δv = F × 0.02 / 6 on the fixture's ball, less a step of
  // gravity. Returns the seconds it took.
  double expectLaunchedBy(Vec3 force) {
    const double took = stepToLaunch();
    const Vec3 expected = force * (0.02f / 6.0f) + Vec3(0.0f, -9.81f * 0.02f, 0.0f);
    const Vec3 v = ballBody().velocity();
    EXPECT_NEAR(v.x, expected.x, 0.05f);
    EXPECT_NEAR(v.y, expected.y, 0.05f);
    EXPECT_NEAR(v.z, expected.z, 0.05f);
    return took;
  }
  // Steps until the held ball is played and has taken its first physics step; the seconds.
  double stepToLaunch() {
    int frames = 0;
    for (; frames < 600 && ballBody().isKinematic(); ++frames)
      step();
    for (int more = 0; more < 3 && ballBody().velocity() == Vec3(0.0f); ++more, ++frames)
      step();
    return frames / 60.0;
  }
  // Holds the stick over for that long at that frame rate. The referee acts before the
  // ball samples the controls, so it sees them from a frame later to a frame after.
  void holdStick(float horizontal, double seconds, double frameTime = kFrameTime) {
    input().setAxis("Horizontal", horizontal);
    for (int frame = 0; frame < std::lround(seconds / frameTime); ++frame)
      engine().runFrame(frameTime);
    input().setAxis("Horizontal", 0.0f);
    engine().runFrame(frameTime);
  }
  // A home throw-in at z = 2 from the near touchline (or the far one, `side` -1), the
  // thrower facing the centre spot and the home side's `mate` nearest the ball after him.
  game::Player_Script& homeThrowIn(float side = 1.0f) {
    game::Player_Script& thrower = addPlayer("thrower", true, {28.0f * side, 0.0f, 0.0f});
    mate = &addPlayer("mate", true, {20.0f * side, 0.0f, 12.0f});
    addPlayer("far", true, {-20.0f * side, 0.0f, -30.0f});
    kickOffWithoutLocks();
    referee().lastTouched = &addPlayer("toucher", false, {-20.0f, 0.0f, 20.0f}).object();
    referee().postionBanda = Vec3(32.5f * side, 0.22f, 2.0f);
    placeBall(referee().postionBanda);
    stop(InGameState::SAQUE_BANDA);
    step();
    EXPECT_EQ(referee().candidateTosaqueBanda, &thrower.object());
    return thrower;
  }
  static float yaw(Vec3 facing) { return platform::degrees(std::atan2(facing.x, facing.z)); }
  static float yawBetween(Vec3 from, Vec3 to) {
    return std::remainder(yaw(to) - yaw(from), 360.0f);
  }
  static bool faces(const game::Player_Script& who, Vec3 point) {
    const Vec3 to = point - who.transform().position();
    return glm::dot(platform::safeNormalize(Vec3(to.x, 0.0f, to.z)), who.transform().forward()) >
           0.9999f;
  }

  game::Player_Script* mate = nullptr;

  // Back in open play for a second, nobody is left standing by the set piece.
  void expectNobodyLeftResting() {
    for (int frame = 0; frame < 60; ++frame) {
      step();
      for (auto* player : world().findComponents<game::Player_Script>())
        ASSERT_NE(player->state, Player_State::RESTING) << player->object().name();
    }
  }
};

TEST_F(SetPiecesTest, AHomeThrowInWaitsForPassThenReleasesAtHalfTheThrow) {
  game::Player_Script& near = addPlayer("near", true, {28.0f, 0.0f, 0.0f});
  game::Player_Script& far = addPlayer("far", true, {0.0f, 0.0f, -10.0f});
  game::Player_Script& toucher = addPlayer("toucher", false, {20.0f, 0.0f, 20.0f});
  kickOffWithoutLocks();
  referee().lastTouched = &toucher.object();
  placeBall({32.5f, 0.22f, 2.0f});
  referee().postionBanda = Vec3(32.5f, 0.22f, 2.0f);
  stop(InGameState::SAQUE_BANDA);
  step();
  EXPECT_EQ(referee().state, InGameState::SAQUE_BANDA_APUNTANDO);
  EXPECT_EQ(referee().candidateTosaqueBanda, &near.object());
  EXPECT_EQ(near.transform().position(), Vec3(32.5f, 0.0f, 2.0f));
  EXPECT_EQ(far.state, Player_State::RESTING);
  EXPECT_TRUE(ballBody().isKinematic());
  EXPECT_EQ(ball().transform().position(), near.hand_bone->transform().position());

  stepSeconds(4.5);  // left alone, but not yet long enough for him to take it himself
  EXPECT_EQ(referee().state, InGameState::SAQUE_BANDA_APUNTANDO);
  pressPass();
  EXPECT_EQ(referee().state, InGameState::SAQUE_BANDA_SACANDO);
  const double released =
      expectLaunchedBy(near.transform().forward() * 4000.0f + Vec3(0.0f, 1300.0f, 0.0f));
  // Half the 1.2 s clip, which stood at 0.1 s while he aimed: half a second of the throw,
  // give or take the two frames the press and the push take to show.
  EXPECT_NEAR(released, 0.5, 0.05);
  EXPECT_NEAR(released + stepWhile(InGameState::SAQUE_BANDA_SACANDO), 1.1, 0.1);
  step();
  EXPECT_EQ(referee().state, InGameState::PLAYING);
  EXPECT_EQ(near.state, Player_State::MOVE_AUTOMATIC);
  expectNobodyLeftResting();
}

// Right on the stick swings the aim to the right of the screen (+z here), at the same
// rate a second whatever the frame rate.
class AimRate : public SetPiecesTest, public ::testing::WithParamInterface<double> {};

TEST_P(AimRate, TheStickTurnsTheThrowerSixtyDegreesASecond) {
  game::Player_Script& thrower = homeThrowIn();
  const Vec3 before = thrower.transform().forward();
  holdStick(1.0f, 0.5, GetParam());
  const Vec3 after = thrower.transform().forward();
  EXPECT_NEAR(yawBetween(before, after), 30.0f, 0.1f);  // from facing -x towards +z
  EXPECT_GT(after.z, before.z);
  EXPECT_EQ(referee().state, InGameState::SAQUE_BANDA_APUNTANDO);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AimRate, ::testing::Values(1.0 / 60.0, 1.0 / 30.0),
                         [](const auto& info) {
                           return std::to_string(std::lround(1.0 / info.param)) + "fps";
                         });

TEST_F(SetPiecesTest, OnTheFarTouchlineRightStillSwingsTheThrowToTheScreensRight) {
  game::Player_Script& thrower = homeThrowIn(-1.0f);
  const Vec3 before = thrower.transform().forward();
  holdStick(1.0f, 0.5);
  const Vec3 after = thrower.transform().forward();
  EXPECT_NEAR(yawBetween(before, after), -30.0f, 0.1f);  // from facing +x towards +z
  EXPECT_GT(after.z, before.z);
}

TEST_F(SetPiecesTest, LeftAloneFiveSecondsTheHomeThrowerThrowsToTheNearestMate) {
  game::Player_Script& thrower = homeThrowIn();
  EXPECT_NEAR(stepWhile(InGameState::SAQUE_BANDA_APUNTANDO), 5.0, 0.05);
  EXPECT_EQ(referee().state, InGameState::SAQUE_BANDA_SACANDO);
  EXPECT_TRUE(faces(thrower, mate->transform().position()));
  EXPECT_TRUE(thrower.temporallyUnselectable);  // as the computer's thrower, out of reach
  expectLaunchedBy(thrower.transform().forward() * 4000.0f + Vec3(0.0f, 1300.0f, 0.0f));
}

TEST_F(SetPiecesTest, AimingNeverPutsTheTakeOffAndAThrowLeftIsThrownWhereAimed) {
  game::Player_Script& thrower = homeThrowIn();
  stepSeconds(3.0);
  holdStick(-1.0f, 0.25);
  const Vec3 aimed = thrower.transform().forward();
  // Five seconds from the start, the aiming at three notwithstanding.
  EXPECT_NEAR(3.25 + stepWhile(InGameState::SAQUE_BANDA_APUNTANDO), 5.0, 0.1);
  EXPECT_GT(glm::dot(thrower.transform().forward(), aimed), 0.9999f);
  EXPECT_FALSE(thrower.temporallyUnselectable);
}

// The lock a person ran into: holding an arrow to aim while pressing shoot, which used to
// take nothing and put the throw off for as long as the arrow was held.
TEST_F(SetPiecesTest, ShootPressedWhileAimingTakesItAndIsNotAlsoAShotLater) {
  homeThrowIn();
  input().setAxis("Horizontal", 1.0f);
  stepSeconds(0.5);
  input().pressKey(platform::Key::LeftControl);
  step(2);
  input().releaseKey(platform::Key::LeftControl);
  step();
  EXPECT_EQ(referee().state, InGameState::SAQUE_BANDA_SACANDO);
  EXPECT_FALSE(ball().bShootButtonFinished);
}

TEST_F(SetPiecesTest, AnAwayThrowComesThreeSecondsAfterTheThrowerIsInPlace) {
  addPlayer("home toucher", true, {0.0f, 0.0f, -10.0f});
  game::Player_Script& thrower = addPlayer("thrower", false, {28.0f, 0.0f, 0.0f});
  game::Player_Script& mate = addPlayer("mate", false, {10.0f, 0.0f, 10.0f});
  kickOffWithoutLocks();
  referee().lastTouched = world().findWithTag("PlayerTeam1");
  referee().postionBanda = Vec3(32.5f, 0.22f, 0.0f);
  placeBall(referee().postionBanda);
  stop(InGameState::SAQUE_BANDA);
  step();
  EXPECT_EQ(referee().candidateTosaqueBanda, &thrower.object());
  EXPECT_TRUE(thrower.temporallyUnselectable);
  // He faces the team-mate nearest the ball: toward -x and +z.
  EXPECT_LT(thrower.transform().forward().x, 0.0f);
  EXPECT_GT(thrower.transform().forward().z, 0.0f);
  EXPECT_NEAR(stepWhile(InGameState::SAQUE_BANDA_APUNTANDO), 3.0, 0.05);
  expectLaunchedBy(thrower.transform().forward() * 4000.0f + Vec3(0.0f, 1300.0f, 0.0f));
  (void)mate;

  // The wait is wound up again for the next one.
  stepWhile(InGameState::SAQUE_BANDA_SACANDO);
  step(2);
  thrower.transform().setPosition({28.0f, 0.0f, 0.0f});
  unlock(thrower);
  referee().lastTouched = world().findWithTag("PlayerTeam1");  // his throw was a touch
  stop(InGameState::SAQUE_BANDA);
  step();
  ASSERT_EQ(referee().state, InGameState::SAQUE_BANDA_APUNTANDO);
  EXPECT_NEAR(stepWhile(InGameState::SAQUE_BANDA_APUNTANDO), 3.0, 0.05);
}

TEST_F(SetPiecesTest, AKeepersLastTouchGivesTheThrowToTheHomeTeam) {
  game::Player_Script& home = addPlayer("home", true, {28.0f, 0.0f, 0.0f});
  addPlayer("away", false, {29.0f, 0.0f, 1.0f});
  game::GoalKeeper_Script& awayKeeper = addKeeper(false, {0.0f, 0.0f, 49.0f});
  kickOffWithoutLocks();
  referee().lastTouched = &awayKeeper.object();
  referee().postionBanda = Vec3(32.5f, 0.22f, 0.0f);
  stop(InGameState::SAQUE_BANDA);
  step();
  EXPECT_EQ(referee().candidateTosaqueBanda, &home.object());
}

TEST_F(SetPiecesTest, WithNobodyToThrowPlayResumesWithTheBallFreeInsideTheLine) {
  game::Player_Script& locked = addPlayer("locked", true, {28.0f, 0.0f, 0.0f});
  kickOffWithoutLocks();
  locked.timeToBeSelectable = 10.0f;
  locked.temporallyUnselectable = true;
  referee().postionBanda = Vec3(32.5f, 0.22f, 0.0f);
  placeBall({34.0f, 0.22f, 0.0f});
  ballBody().setVelocity({6.0f, 0.0f, 0.0f});  // still rolling away from the line
  stop(InGameState::SAQUE_BANDA);
  step();
  EXPECT_EQ(referee().state, InGameState::PLAYING);
  EXPECT_NEAR(ball().transform().position().x, 31.0f, 0.1f);
  EXPECT_FALSE(ballBody().isKinematic());
  expectNobodyLeftResting();
  EXPECT_NEAR(ball().transform().position().x, 31.0f, 0.1f);  // it stays in play
}

class CornerTest : public SetPiecesTest {
 protected:
  CornerTest() {
    corner = &spawn("corner spot");
    corner->transform().setPosition({31.5f, 0.22f, 49.5f});
    area = &spawn("area");
    area->transform().setPosition({0.0f, 1.0f, 41.75f});
    auto& box = area->addComponent<platform::BoxCollider>();
    box.setSize({40.0f, 2.0f, 16.5f});
    box.setTrigger(true);
    line = &spawn("goal line", "Corner_Oponent");
  }
  void ballOutOverTheAwayEnd(platform::SceneObject* toucher) {
    referee().lastTouched = toucher;
    referee().cornerTrigger = line;
    referee().cornerSource = corner;
    referee().areaCorner = area;
    stop(InGameState::CORNER);
    step();
  }
  // The away keeper on his line and his goal-kick spot 5.5 out, facing `spotYaw`, as the
  // goal line at his end hands them to the referee.
  game::GoalKeeper_Script& awayGoalKick(float spotYaw) {
    game::GoalKeeper_Script& keeper = addKeeper(false, {0.0f, 0.0f, 49.0f});
    platform::SceneObject& spot = spawn("goal kick spot");
    spot.transform().setPosition({0.0f, 0.22f, 44.5f});
    spot.transform().setEulerAngles({0.0f, spotYaw, 0.0f});
    referee().goalKeeper = &keeper.object();
    referee().saque_porteria = &spot;
    return keeper;
  }
  bool inArea(const game::Player_Script& p) {
    const platform::Bounds bounds = area->getComponent<platform::BoxCollider>()->bounds();
    const Vec3 at = p.transform().position();
    return at.x >= bounds.min.x && at.x <= bounds.max.x && at.z >= bounds.min.z &&
           at.z <= bounds.max.z;
  }

  platform::SceneObject* corner = nullptr;
  platform::SceneObject* area = nullptr;
  platform::SceneObject* line = nullptr;
};

TEST_F(CornerTest, AHomeCornerScattersAttackersAndDefendersThenWaitsForPassAndKicks) {
  game::Player_Script& striker = addPlayer("striker", true, {0.0f, 0.0f, 0.0f});
  game::Player_Script& midfielder = addPlayer("midfielder", true, {-5.0f, 0.0f, 10.0f});
  game::Player_Script& defender = addPlayer("defender", false, {0.0f, 0.0f, 10.0f});
  game::Player_Script& awayAttacker = addPlayer("away attacker", false, {8.0f, 0.0f, 5.0f});
  striker.type = game::TypePlayer::ATTACKER;
  midfielder.type = game::TypePlayer::MIDDLER;
  defender.type = game::TypePlayer::DEFENDER;
  awayAttacker.type = game::TypePlayer::ATTACKER;
  kickOffWithoutLocks();
  placeBall({20.0f, 0.22f, 50.5f});
  ballOutOverTheAwayEnd(&awayAttacker.object());

  EXPECT_EQ(referee().state, InGameState::CORNER_APUNTANDO);
  EXPECT_TRUE(inArea(defender));
  EXPECT_FALSE(inArea(midfielder));
  EXPECT_FALSE(inArea(awayAttacker));
  // The taker is sought after the scatter: the striker, now in the area, is nearer the
  // ball than the midfielder, who was nearer before it.
  platform::SceneObject* taker = referee().candidateTosaqueBanda.get();
  ASSERT_EQ(taker, &striker.object());
  EXPECT_EQ(taker->transform().position().x, 31.5f);
  EXPECT_EQ(ball().transform().position(), corner->transform().position());
  EXPECT_TRUE(ballBody().isKinematic());

  stepSeconds(4.5);
  EXPECT_EQ(referee().state, InGameState::CORNER_APUNTANDO);
  const platform::Transform& t = taker->transform();

  pressPass();
  EXPECT_EQ(referee().state, InGameState::CORNER_SACANDO);
  const Vec3 before = t.position();
  EXPECT_NEAR(stepWhile(InGameState::CORNER_SACANDO), 1.0, 0.05);  // steps back
  EXPECT_NEAR(platform::distance(t.position(), before - t.forward()), 0.0f, 0.05f);
  const double kicked = expectLaunchedBy(t.forward() * 7000.0f + Vec3(0.0f, 3300.0f, 0.0f));
  EXPECT_NEAR(kicked + stepWhile(InGameState::CORNER_SACANDO_2), 1.2, 0.05);
  step();
  EXPECT_EQ(referee().state, InGameState::PLAYING);
  expectNobodyLeftResting();
}

class TakerVanishes : public CornerTest, public ::testing::WithParamInterface<InGameState> {};

TEST_P(TakerVanishes, TheBallIsLeftFreeAndStillInsideTheCorner) {
  const InGameState vanishesIn = GetParam();
  game::Player_Script& taker = addPlayer("taker", true, {20.0f, 0.0f, 40.0f});
  game::Player_Script& other = addPlayer("other", false, {0.0f, 0.0f, 10.0f});
  kickOffWithoutLocks();
  placeBall({20.0f, 0.22f, 50.5f});
  ballOutOverTheAwayEnd(&other.object());
  ASSERT_EQ(referee().candidateTosaqueBanda, &taker.object());
  if (vanishesIn != InGameState::CORNER_APUNTANDO) pressPass();
  if (vanishesIn == InGameState::CORNER_SACANDO_2) stepWhile(InGameState::CORNER_SACANDO);
  ASSERT_EQ(referee().state, vanishesIn);
  world().destroy(taker.object());
  step(2);
  EXPECT_EQ(referee().state, InGameState::PLAYING);
  EXPECT_FALSE(ballBody().isKinematic());
  EXPECT_EQ(ballBody().velocity(), Vec3(0.0f));
  const Vec3 at = ball().transform().position();
  EXPECT_LT(at.x, 31.0f);
  EXPECT_LT(at.z, 49.0f);
}

INSTANTIATE_TEST_SUITE_P(Phases, TakerVanishes,
                         ::testing::Values(InGameState::CORNER_APUNTANDO,
                                           InGameState::CORNER_SACANDO,
                                           InGameState::CORNER_SACANDO_2),
                         [](const auto& info) { return std::string(game::toString(info.param)); });

TEST_F(CornerTest, ATakerWhoVanishesAfterHisKickLeavesTheBallOnItsWay) {
  game::Player_Script& taker = addPlayer("taker", true, {20.0f, 0.0f, 40.0f});
  addPlayer("home mate", true, {-20.0f, 0.0f, 0.0f});
  game::Player_Script& other = addPlayer("other", false, {0.0f, 0.0f, 10.0f});
  kickOffWithoutLocks();
  placeBall({20.0f, 0.22f, 50.5f});
  ballOutOverTheAwayEnd(&other.object());
  pressPass();
  stepWhile(InGameState::CORNER_SACANDO);
  for (int frame = 0; frame < 120 && ballBody().isKinematic(); ++frame)
    step();
  step(2);
  ASSERT_EQ(referee().state, InGameState::CORNER_SACANDO_2);
  world().destroy(taker.object());
  step();
  EXPECT_EQ(referee().state, InGameState::PLAYING);
  EXPECT_GT(platform::length(ballBody().velocity()), 10.0f);
  expectNobodyLeftResting();
}

TEST_F(CornerTest, AGoalKickerWhoVanishesLeavesTheBallFreeInsideThePitch) {
  game::Player_Script& home = addPlayer("home", true, {0.0f, 0.0f, 0.0f});
  game::GoalKeeper_Script& keeper = awayGoalKick(180.0f);
  kickOffWithoutLocks();
  ballOutOverTheAwayEnd(&home.object());
  step();
  ASSERT_EQ(referee().state, InGameState::SAQUE_PUERTA_CARRERILLA);
  world().destroy(keeper.object());
  step(2);
  EXPECT_EQ(referee().state, InGameState::PLAYING);
  EXPECT_FALSE(ballBody().isKinematic());
  EXPECT_LT(ball().transform().position().z, 44.0f);
}

TEST_F(CornerTest, TheHomeTakerTurnsTowardsTheCamerasRightAtTheSameRate) {
  game::Player_Script& taker = addPlayer("taker", true, {20.0f, 0.0f, 40.0f});
  game::Player_Script& other = addPlayer("other", false, {0.0f, 0.0f, 10.0f});
  kickOffWithoutLocks();
  placeBall({20.0f, 0.22f, 50.5f});
  ballOutOverTheAwayEnd(&other.object());
  const Vec3 before = taker.transform().forward();
  holdStick(1.0f, 0.5);
  // A positive turn: forward towards right, which the fixture's camera has on the right.
  EXPECT_NEAR(yawBetween(before, taker.transform().forward()), 30.0f, 0.1f);
  EXPECT_TRUE(faces(taker, referee().target_saque_banda));
}

// However long the stick is held, the aim stays inside the pitch.
struct AimLimitCase {
  const char* name;
  bool corner;
  float stick;
};

class AimLimit : public CornerTest, public ::testing::WithParamInterface<AimLimitCase> {};

TEST_P(AimLimit, TheTakerNeverFacesOutOfPlay) {
  const AimLimitCase& c = GetParam();
  game::Player_Script* taker = nullptr;
  if (c.corner) {
    taker = &addPlayer("taker", true, {20.0f, 0.0f, 40.0f});
    game::Player_Script& other = addPlayer("other", false, {0.0f, 0.0f, 10.0f});
    kickOffWithoutLocks();
    placeBall({20.0f, 0.22f, 50.5f});
    ballOutOverTheAwayEnd(&other.object());
  } else {
    taker = &homeThrowIn();
  }
  input().setAxis("Horizontal", c.stick);
  for (int frame = 0; frame < 60 * 4; ++frame) {
    step();
    const Vec3 f = taker->transform().forward();
    ASSERT_LT(f.x, -0.05f) << frame;  // away from the near touchline
    if (c.corner) {
      ASSERT_LT(f.z, -0.05f) << frame;  // and from the goal line
    }
  }
  EXPECT_EQ(referee().state,
            c.corner ? InGameState::CORNER_APUNTANDO : InGameState::SAQUE_BANDA_APUNTANDO);
}

INSTANTIATE_TEST_SUITE_P(Held, AimLimit,
                         ::testing::Values(AimLimitCase{"ThrowInRight", false, 1.0f},
                                           AimLimitCase{"ThrowInLeft", false, -1.0f},
                                           AimLimitCase{"CornerRight", true, 1.0f},
                                           AimLimitCase{"CornerLeft", true, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CornerTest, AnAwayCornerComesThreeSecondsAfterTheTakerIsInPlace) {
  game::Player_Script& homeDefender = addPlayer("home defender", true, {0.0f, 0.0f, 20.0f});
  game::Player_Script& taker = addPlayer("away taker", false, {25.0f, 0.0f, 45.0f});
  game::Player_Script& mate = addPlayer("away mate", false, {10.0f, 0.0f, 30.0f});
  homeDefender.type = game::TypePlayer::DEFENDER;
  taker.type = mate.type = game::TypePlayer::MIDDLER;
  kickOffWithoutLocks();
  placeBall({20.0f, 0.22f, 50.5f});
  line->setTag("Corner");  // the home keeper's end: a home touch gives the away side a corner
  ballOutOverTheAwayEnd(&homeDefender.object());
  ASSERT_EQ(referee().state, InGameState::CORNER_APUNTANDO);
  EXPECT_EQ(referee().candidateTosaqueBanda, &taker.object());
  EXPECT_TRUE(inArea(homeDefender));
  EXPECT_TRUE(taker.temporallyUnselectable);
  // He faces the team-mate nearest the ball.
  const Vec3 toMate = mate.transform().position() - taker.transform().position();
  EXPECT_GT(glm::dot(platform::safeNormalize(Vec3(toMate.x, 0.0f, toMate.z)),
                     taker.transform().forward()),
            0.9999f);

  EXPECT_NEAR(stepWhile(InGameState::CORNER_APUNTANDO), 3.0, 0.05);
  EXPECT_NEAR(stepWhile(InGameState::CORNER_SACANDO), 1.0, 0.05);
  expectLaunchedBy(taker.transform().forward() * 7000.0f + Vec3(0.0f, 3300.0f, 0.0f));
}

TEST_F(CornerTest, ScatteringMovesOnlyTheNamedRoleToNewPointsEachTime) {
  game::Player_Script& a = addPlayer("a", true, {0.0f, 0.0f, 0.0f});
  a.type = game::TypePlayer::ATTACKER;
  kickOffWithoutLocks();
  referee().areaCorner = area;
  const std::vector<platform::ObjectRef> team{&a.object()};
  referee().PutPlayersInCornerArea(team, game::TypePlayer::DEFENDER);
  EXPECT_EQ(a.transform().position(), Vec3(0.0f));
  referee().PutPlayersInCornerArea(team, game::TypePlayer::ATTACKER);
  const Vec3 first = a.transform().position();
  referee().PutPlayersInCornerArea(team, game::TypePlayer::ATTACKER);
  EXPECT_TRUE(inArea(a));
  EXPECT_NE(a.transform().position(), first);
  EXPECT_EQ(a.transform().position().y, 0.0f);
}

TEST_F(CornerTest, AHomeTouchOverTheAwayLineIsAGoalKickTakenByTheKeeperWithoutInput) {
  game::Player_Script& home = addPlayer("home", true, {0.0f, 0.0f, 0.0f});
  game::GoalKeeper_Script& keeper = awayGoalKick(180.0f);
  kickOffWithoutLocks();
  ballOutOverTheAwayEnd(&home.object());
  EXPECT_EQ(referee().state, InGameState::SAQUE_PUERTA);
  step();
  EXPECT_EQ(referee().state, InGameState::SAQUE_PUERTA_CARRERILLA);
  EXPECT_EQ(keeper.state, game::GoalKeeper_State::SAQUE_PUERTA);
  EXPECT_NEAR(keeper.transform().position().z, 45.5f, 0.05f);  // a unit behind the spot
  EXPECT_NEAR(keeper.transform().forward().z, -1.0f, 1e-4f);
  EXPECT_EQ(home.state, Player_State::GO_ORIGIN);
  EXPECT_TRUE(ballBody().isKinematic());

  // A second stepping back, then the run-up: a unit a second each way.
  EXPECT_NEAR(stepWhile(InGameState::SAQUE_PUERTA_CARRERILLA), 1.0, 0.05);
  EXPECT_NEAR(keeper.transform().position().z, 46.5f, 0.05f);
  EXPECT_NEAR(stepWhile(InGameState::SAQUE_PUERTA_SACANDO), 1.2, 0.05);
  EXPECT_NEAR(keeper.transform().position().z, 45.3f, 0.05f);
  EXPECT_FALSE(ballBody().isKinematic());
  EXPECT_EQ(keeper.state, game::GoalKeeper_State::GO_ORIGIN);
}

TEST_F(CornerTest, GoalKicksGoAlongTheKeepersFacingWithPowerFromFiveToTwelveThousand) {
  game::Player_Script& home = addPlayer("home", true, {0.0f, 0.0f, 0.0f});
  game::GoalKeeper_Script& keeper = awayGoalKick(160.0f);
  kickOffWithoutLocks();
  std::vector<float> powers;
  for (int kick = 0; kick < 8; ++kick) {
    ballBody().setKinematic(false);
    ballOutOverTheAwayEnd(&home.object());
    stepWhile(InGameState::SAQUE_PUERTA);
    stepWhile(InGameState::SAQUE_PUERTA_CARRERILLA);
    stepToLaunch();
    const Vec3 v = ballBody().velocity();
    const Vec3 along = keeper.transform().forward();
    EXPECT_NEAR(v.y, 3000.0f * 0.02f / 6.0f - 9.81f * 0.02f, 0.05f);
    EXPECT_NEAR(glm::dot(platform::safeNormalize(Vec3(v.x, 0.0f, v.z)), along), 1.0f, 1e-4f);
    powers.push_back(std::hypot(v.x, v.z) * 6.0f / 0.02f);
    stepWhile(InGameState::SAQUE_PUERTA_SACANDO);
  }
  const auto [weakest, strongest] = std::minmax_element(powers.begin(), powers.end());
  EXPECT_GE(*weakest, 5000.0f - 20.0f);
  EXPECT_LE(*strongest, 12000.0f + 20.0f);
  EXPECT_GT(*strongest - *weakest, 1000.0f);  // it differs from kick to kick
}

}  // namespace
