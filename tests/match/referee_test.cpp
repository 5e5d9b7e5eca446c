// The referee: the opening frame, the pause after a goal, the kick-off, and the search
// for the footballer nearest the ball.
#include <gtest/gtest.h>

#include "platform/audio/audio.h"

#include "match/restart_rules.h"
#include "platform/animation/animation.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "players/goalkeeper_script.h"
#include "support/match_fixture.h"

namespace {

using game::InGameState;
using game::Player_State;
using platform::Vec3;

// These tests put the referee into a phase by writing his state and countdown directly, step the
// engine frame by frame, and read what he did to the ball, the footballers and the whistle. Where
// a test needs a later phase, kickOffWithoutLocks runs first and the phase is written after it.
// The restart rules further down need no frames: they are plain functions, given tagged objects
// and a position or an end of the pitch. The last test calls the referee directly and checks the
// ball before another frame can move it.
class RefereeTest : public testing_support::MatchFixture {};

TEST_F(RefereeTest, TheMatchOpensInOpenPlayFromTheScenePositions) {
  game::Player_Script& player = addPlayer("player", true, {0.0f, 0.0f, -30.0f});
  referee().state = InGameState::KICK_OFF;  // whatever the scene said
  step();
  EXPECT_EQ(referee().state, InGameState::PLAYING);
  // Below zero means no countdown is pending, so nothing is waiting to end open play.
  EXPECT_LT(referee().timeToChangeState, 0.0f);
  EXPECT_NEAR(player.transform().position().z, -30.0f, 0.2f);
}

TEST_F(RefereeTest, TheScoreLabelsShowTheScores) {
  auto& mine = spawn("PlayerScore").addComponent<platform::Text>();
  auto& theirs = spawn("OpponentScore").addComponent<platform::Text>();
  referee().PlayerScore = &mine;
  referee().OpponentScore = &theirs;
  // Two different scores, one of two digits, so swapped labels or a cut-off number would show.
  referee().score_Player = 2;
  referee().score_Opponent = 11;
  step();
  EXPECT_EQ(mine.text, "2");
  EXPECT_EQ(theirs.text, "11");
}

TEST_F(RefereeTest, AfterAGoalPlayGoesOnTwoSecondsThenEveryoneStandsFourThenKicksOff) {
  game::Player_Script& home = addPlayer("home", true, {5.0f, 0.0f, -30.0f});
  game::Player_Script& away = addPlayer("away", false, {-5.0f, 0.0f, 30.0f});
  game::GoalKeeper_Script& awayKeeper = addKeeper(false, {0.0f, 0.0f, 49.0f});
  platform::SceneObject& keeper = spawn("keeper", "GoalKeeper");
  auto& keeperScript = keeper.addComponent<game::GoalKeeper_Script>();
  auto& whistle = keeper.addComponent<platform::AudioSource>();
  whistle.clip = std::make_shared<platform::AudioClip>();
  referee().whistle = &whistle;
  kickOffWithoutLocks();
  stepSeconds(1.0);
  // The owner, the off-centre ball, the drag of 3 and the keeper's goal-kick state are all
  // deliberately wrong for a kick-off, so the checks below can pass only if the referee resets
  // each of them.
  ball().owner = &away.object();
  placeBall({3.0f, 0.22f, 3.0f});
  ballBody().setDrag(3.0f);
  keeperScript.state = game::GoalKeeper_State::SAQUE_PUERTA;
  awayKeeper.transform().setPosition({-1.9f, 0.0f, 52.2f});  // in his net after the ball

  referee().state = InGameState::GOAL;
  referee().timeToChangeState = 2.0f;
  // 1.9 s falls just short of the 2 s countdown, and the next 0.2 s carries it to 2.1 s, so the
  // freeze is pinned between the two.
  stepSeconds(1.9);
  EXPECT_NE(home.state, Player_State::SAQUE_BANDA);  // still playing on
  stepSeconds(0.2);
  EXPECT_EQ(home.state, Player_State::SAQUE_BANDA);
  EXPECT_TRUE(home.object().getComponent<platform::Animation>()->isPlaying("reposo"));
  EXPECT_EQ(keeperScript.state, game::GoalKeeper_State::RESTING);
  const Vec3 frozenAt = home.transform().position();
  // This brings the total to 5.9 s, just inside the 2 + 4 s before the kick-off.
  stepSeconds(3.8);
  EXPECT_EQ(referee().state, InGameState::GOAL);
  EXPECT_EQ(home.transform().position(), frozenAt);
  // Counted this late so that earlier whistles don't matter and the kick-off must add exactly one.
  const int whistled = whistle.timesPlayed();

  int frames = 0;
  // The limit of 30 frames keeps a referee who never resumes from hanging the test; the total
  // would then be 384 and fail the check below.
  while (referee().state != InGameState::PLAYING && frames < 30) {
    step();
    ++frames;
  }
  // 2 s of play, 4 s frozen, one frame of kick-off: about 361 frames since the goal.
  EXPECT_NEAR(114 + 12 + 228 + frames, 361, 2);
  EXPECT_EQ(whistle.timesPlayed(), whistled + 1);  // the referee whistles the kick-off
  EXPECT_FALSE(ball().owner);
  EXPECT_FLOAT_EQ(ballBody().drag(), 0.5f);
  EXPECT_NEAR(ball().transform().position().x, 0.0f, 0.05f);
  EXPECT_NEAR(home.transform().position().z, home.initialPosition.z, 0.1f);
  EXPECT_NEAR(away.transform().position().z, away.initialPosition.z, 0.1f);
  EXPECT_NEAR(platform::distance(awayKeeper.transform().position(), {0.0f, 0.0f, 49.0f}), 0.0f,
              0.3f);
}

TEST_F(RefereeTest, TheKickOffPutsAFrozenOrRollingBallDownFreeAndStill) {
  kickOffWithoutLocks();
  for (bool frozen : {true, false}) {
    // The body is made dynamic before it gets its speed and spin, and frozen only afterwards, so
    // both passes start from the same motion.
    ballBody().setKinematic(false);
    ballBody().setVelocity({4.0f, 0.0f, 3.0f});
    ballBody().setAngularVelocity({0.0f, 9.0f, 0.0f});
    ballBody().setKinematic(frozen);
    referee().state = InGameState::KICK_OFF;
    // An expired countdown lets a single step carry out the kick-off.
    referee().timeToChangeState = -1.0f;
    step();
    EXPECT_EQ(referee().state, InGameState::PLAYING);
    EXPECT_FALSE(ballBody().isKinematic()) << frozen;
    EXPECT_EQ(ballBody().velocity(), Vec3(0.0f)) << frozen;
    EXPECT_EQ(ballBody().angularVelocity(), Vec3(0.0f)) << frozen;
    // A push moves it: the ball is in play, not stuck on the spot.
    ballBody().addForce({600.0f, 0.0f, 0.0f});
    // A frame is 1/60 s and a physics step 0.02 s, so one frame may hold no physics step, but two
    // must. The push gives 600 × 0.02 / 6 = 2 units a second, about 0.04 units in one step, well
    // over the 0.01 asked for.
    step(2);
    EXPECT_GT(ball().transform().position().x, 0.01f) << frozen;
    // Puts the ball back so that the second pass can't meet its check with the distance covered in
    // the first.
    placeBall({0.0f, 0.22f, 0.0f});
  }
}

TEST_F(RefereeTest, TimeScaleZeroHoldsEveryCountdown) {
  addPlayer("home", true, {5.0f, 0.0f, -30.0f});
  kickOffWithoutLocks();
  referee().state = InGameState::GOAL;
  referee().timeToChangeState = 2.0f;
  engine().time().setTimeScale(0.0f);
  // Ten seconds outlasts the whole six-second pause, so a countdown running on unscaled time would
  // already have reached the kick-off.
  stepSeconds(10.0);
  EXPECT_FLOAT_EQ(referee().timeToChangeState, 2.0f);
  EXPECT_EQ(referee().state, InGameState::GOAL);
}

TEST_F(RefereeTest, SearchPlayerNearBallSkipsLockedMembersAndKeepsTheEarlierOfATie) {
  game::Player_Script& a = addPlayer("a", true, {2.0f, 0.0f, 0.0f});
  game::Player_Script& b = addPlayer("b", true, {-2.0f, 0.0f, 0.0f});
  game::Player_Script& c = addPlayer("c", true, {0.0f, 0.0f, 1.0f});
  kickOffWithoutLocks();
  // The order of this list settles a tie: with the ball on x = 0, a and b are equally far away,
  // and a comes first.
  const std::vector<platform::ObjectRef> team{&a.object(), &b.object(), &c.object()};
  // c stands closest to the ball and would win if the lock were ignored.
  c.temporallyUnselectable = true;
  EXPECT_EQ(referee().SearchPlayerNearBall(team), &a.object());
  a.temporallyUnselectable = b.temporallyUnselectable = true;
  EXPECT_EQ(referee().SearchPlayerNearBall(team), nullptr);
  // Nobody nearer than 1000 is nobody.
  c.temporallyUnselectable = false;
  // a and b are still locked, so c is the only candidate and distance alone rules him out.
  c.transform().setPosition({0.0f, 0.0f, 2000.0f});
  EXPECT_EQ(referee().SearchPlayerNearBall(team), nullptr);
}

}  // namespace

namespace {

using game::GoalLineRestart;
using game::RestartTeam;

class RestartRulesTest : public testing_support::EngineFixture {};

TEST_F(RestartRulesTest, ThrowInsGoAgainstTheLastToucherAndUntouchedBallsToTheHalfsTeam) {
  platform::SceneObject& home = spawn("home", "PlayerTeam1");
  platform::SceneObject& away = spawn("away", "OponentTeam");
  platform::SceneObject& homeKeeper = spawn("keeper", "GoalKeeper");
  platform::SceneObject& awayKeeper = spawn("keeper", "GoalKeeper_Oponent");
  EXPECT_EQ(game::throwInTeam(&home, {}), RestartTeam::Away);
  EXPECT_EQ(game::throwInTeam(&away, {}), RestartTeam::Home);
  // Either keeper's touch gives the throw to the home side, even the home keeper's own, so the
  // rule is not simply the opposite of the toucher's team.
  EXPECT_EQ(game::throwInTeam(&homeKeeper, {}), RestartTeam::Home);
  EXPECT_EQ(game::throwInTeam(&awayKeeper, {}), RestartTeam::Home);
  // With no toucher the sign of z decides: negative is the home half, positive the away half.
  EXPECT_EQ(game::throwInTeam(nullptr, {30.0f, 0.0f, -12.0f}), RestartTeam::Home);
  EXPECT_EQ(game::throwInTeam(nullptr, {30.0f, 0.0f, 12.0f}), RestartTeam::Away);
}

TEST_F(RestartRulesTest, GoalLinesGiveGoalKicksToTheDefendersAndCornersToTheAttackers) {
  platform::SceneObject& home = spawn("home", "PlayerTeam1");
  platform::SceneObject& away = spawn("away", "OponentTeam");
  platform::SceneObject& homeKeeper = spawn("keeper", "GoalKeeper");
  platform::SceneObject& awayKeeper = spawn("keeper", "GoalKeeper_Oponent");
  struct Case {
    bool awayEnd;
    platform::SceneObject* toucher;
    GoalLineRestart expected;
  };
  // awayEnd names the end the away side defends. Here, unlike at throw-ins, a keeper counts as one
  // of his own team, so his touch concedes a corner; a ball nobody touched is a goal kick at
  // either end.
  const Case cases[] = {
      {true, &home, GoalLineRestart::GoalKick},
      {true, &away, GoalLineRestart::CornerForHome},
      {true, &awayKeeper, GoalLineRestart::CornerForHome},
      {false, &away, GoalLineRestart::GoalKick},
      {false, &home, GoalLineRestart::CornerForAway},
      {false, &homeKeeper, GoalLineRestart::CornerForAway},
      {true, nullptr, GoalLineRestart::GoalKick},
      {false, nullptr, GoalLineRestart::GoalKick},
  };
  for (const Case& c : cases) {
    // Every case fails on this same line, so the message names the toucher's tag and the end.
    EXPECT_EQ(game::goalLineRestart(c.awayEnd, c.toucher), c.expected)
        << (c.toucher ? c.toucher->tag() : "nobody")
        << (c.awayEnd ? " at the away end" : " at the home end");
  }
}

class NoTakerTest : public testing_support::MatchFixture {};

TEST_F(NoTakerTest, ASetPieceWithNobodyToTakeItLeavesTheBallFreeOnTheSpot) {
  kickOffWithoutLocks();
  // No footballer has been added, so the aiming phase has nobody who could finish it.
  referee().state = InGameState::SAQUE_BANDA_APUNTANDO;
  // The speed is given before the freeze, so the call has both a motion to cancel and a frozen
  // body to release.
  ballBody().setVelocity({7.0f, 0.0f, 0.0f});
  ballBody().setKinematic(true);
  referee().resumeWithoutTaker({32.0f, 0.22f, 10.0f});
  EXPECT_EQ(referee().state, InGameState::PLAYING);
  EXPECT_FALSE(ballBody().isKinematic());
  // Exact comparison works because no frame runs after the call, so gravity has had no step in
  // which to act.
  EXPECT_EQ(ballBody().velocity(), Vec3(0.0f));
  EXPECT_EQ(ball().transform().position(), platform::Vec3(32.0f, 0.22f, 10.0f));
}

}  // namespace
