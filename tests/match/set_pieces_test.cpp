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
    referee().state = state;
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

  stepSeconds(5.0);
  EXPECT_EQ(referee().state, InGameState::SAQUE_BANDA_APUNTANDO);
  const float aimZ = referee().target_saque_banda.z;
  // A tenth of a unit a frame; the referee acts before the ball samples the controls, so
  // it sees them a frame later.
  input().setAxis("Horizontal", 1.0f);
  step(11);
  EXPECT_NEAR(referee().target_saque_banda.z - aimZ, 1.0f, 1e-4f);
  input().setAxis("Horizontal", 0.0f);

  pressPass();
  EXPECT_EQ(referee().state, InGameState::SAQUE_BANDA_SACANDO);
  const double released =
      expectLaunchedBy(near.transform().forward() * 4000.0f + Vec3(0.0f, 1300.0f, 0.0f));
  EXPECT_NEAR(released, 0.6, 0.1);  // half the 1.2 s clip
  EXPECT_NEAR(released + stepWhile(InGameState::SAQUE_BANDA_SACANDO), 1.1, 0.1);
  step();
  EXPECT_EQ(referee().state, InGameState::PLAYING);
  EXPECT_EQ(near.state, Player_State::MOVE_AUTOMATIC);
  expectNobodyLeftResting();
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

  stepSeconds(4.0);
  EXPECT_EQ(referee().state, InGameState::CORNER_APUNTANDO);
  // The aim swings along the camera's right, a tenth of a unit a frame, and he faces it.
  camera().transform().setEulerAngles({0.0f, 30.0f, 0.0f});  // its right across his facing
  const Vec3 aim = referee().target_saque_banda;
  input().setAxis("Horizontal", 1.0f);
  step(11);  // the ball samples the stick a frame after the referee acts
  input().setAxis("Horizontal", 0.0f);
  const Vec3 swungTo = referee().target_saque_banda;
  EXPECT_NEAR(platform::distance(swungTo - aim, camera().transform().right()), 0.0f, 1e-3f);
  step();
  const platform::Transform& t = taker->transform();
  const Vec3 toAim = swungTo - t.position();
  EXPECT_GT(glm::dot(platform::safeNormalize(Vec3(toAim.x, 0.0f, toAim.z)), t.forward()), 0.9999f);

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
