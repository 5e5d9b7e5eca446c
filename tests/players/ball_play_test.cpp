// The controlled footballer's running, turning, passing and shooting, with the release
// points of the pass and shot clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/animation/animation.h"
#include "platform/physics/collider.h"
#include "support/match_fixture.h"

namespace {

using game::Player_State;
using platform::Vec3;

// Plays single moves of a footballer with the ball and measures what comes out: his own
// displacement, the ball's velocity, and which man the user controls next. Kicks are begun either
// by setting clip and state directly, as startPass() does, or through the shoot flag that play
// itself reads; the ball then leaves at a set point of the clip, so tests step until it has no
// owner. Home players face +z and opponents -z, which gives the expected signs. Bystanders are put
// to rest so that they keep the places the expected numbers are worked out from.
class BallPlayTest : public testing_support::MatchFixture {
 protected:
  // `passer` has the ball at his feet and starts a pass at once.
  void startPass(game::Player_Script& passer) {
    const platform::Transform& feet = passer.transform();
    placeBall(feet.position() + feet.forward() / 1.5f + feet.up() / 5.0f);
    ball().owner = &passer.object();
    // Clip and state go together, because the state's work follows the clip's progress to decide
    // when the ball leaves.
    passer.object().getComponent<platform::Animation>()->play("pase");
    passer.state = Player_State::PASSING;
  }
  // Steps until the ball leaves its owner's foot (at most a second).
  void stepUntilReleased() {
    // Gives no sign if the limit runs out with the ball still owned; callers find out from the
    // velocity they expect.
    for (int frame = 0; frame < 60 && ball().owner; ++frame)
      step();
  }
  void freezeEveryone() {
    // Also puts the passer to rest, so it must come before startPass(), which sets his state
    // again.
    for (auto* p : world().findComponents<game::Player_Script>())
      p->state = Player_State::RESTING;
  }
  Vec3 ballVelocity() { return ballBody().velocity(); }
  // A controlled footballer dribbles toward +z for half a second, then the stick reverses.
  game::Player_Script& dribbleThenReverse() {
    game::Player_Script& player = addPlayer("player", true, {0.0f, 0.0f, -10.0f});
    kickOffWithoutLocks();
    // Time for the kick-off to settle and for the user to be given this footballer, before the
    // ball becomes his.
    stepSeconds(0.6);
    ball().owner = &player.object();
    input().setAxis("Horizontal", 1.0f);
    stepSeconds(0.5);
    input().setAxis("Horizontal", -1.0f);
    // A single step, so that callers see the turn just as it begins.
    step();
    return player;
  }
};

TEST_F(BallPlayTest, TheControlledFootballerRunsCameraRelativeAtFiveUnitsASecond) {
  game::Player_Script& player = addPlayer("player", true, {0.0f, 0.0f, -10.0f});
  kickOffWithoutLocks();
  stepSeconds(0.6);
  ASSERT_EQ(player.state, Player_State::CONTROLLING);
  input().setAxis("Horizontal", 1.0f);  // screen right is the camera's right: +z
  // Two frames before measuring, so that the change from standing to running is not part of the
  // distance.
  step(2);
  const Vec3 start = player.transform().position();
  stepSeconds(1.0);
  const Vec3 moved = player.transform().position() - start;
  EXPECT_NEAR(moved.z, 5.0f, 0.1f);
  EXPECT_NEAR(moved.x, 0.0f, 0.05f);

  // Low stamina halves the pace: 2.5 units a second is about 0.042 in one frame of a sixtieth.
  player.stamina = 20.0f;
  const Vec3 tired = player.transform().position();
  step();
  EXPECT_NEAR(player.transform().position().z - tired.z, 2.5f / 60.0f, 2e-3f);
}

TEST_F(BallPlayTest, ReversingWhileDribblingTurnsAboutAndPushesTheBallAlongTheInput) {
  game::Player_Script& player = dribbleThenReverse();
  EXPECT_EQ(player.state, Player_State::CHANGE_DIRECTION);
  EXPECT_FALSE(ball().owner);
  // His body is switched off while he turns, and must be back by the end of the turn, as checked
  // below.
  EXPECT_FALSE(player.object().getComponent<platform::CapsuleCollider>()->enabled());
  EXPECT_NEAR(player.transform().forward().z, 1.0f, 1e-3f);  // facing away from the input
  // Two frames last about 0.033 s, more than the 0.02 s that the figures below imply for a physics
  // step (1500 * 0.02 / 6 = 5), so the push has acted by then.
  step(2);
  EXPECT_LT(ballVelocity().z, -2.0f);  // 1500 over a step on a ball of mass 6 is 5 units a second

  stepSeconds(0.6);
  EXPECT_EQ(player.state, Player_State::CONTROLLING);
  EXPECT_TRUE(player.object().getComponent<platform::CapsuleCollider>()->enabled());
}

TEST_F(BallPlayTest, ATurnCutShortFromOutsideGivesTheFootballerHisBodyBack) {
  game::Player_Script& player = dribbleThenReverse();
  ASSERT_EQ(player.state, Player_State::CHANGE_DIRECTION);
  player.state = Player_State::RESTING;  // a set piece stops play mid-turn
  step();
  // The collider was switched off when the turn began. A turn that never reaches its end must
  // still give it back, or he would stay without a body.
  EXPECT_TRUE(player.object().getComponent<platform::CapsuleCollider>()->enabled());
}

TEST_F(BallPlayTest, AHomePassGoesToTheMateAheadClosestToTheLineOfFacing) {
  game::Player_Script& passer = addPlayer("passer", true, {0.0f, 0.0f, 0.0f});
  addPlayer("wide", true, {4.5f, 0.0f, 8.0f});
  // He is about 12.0 away against 9.2 for "wide", but 1 unit off the line against 4.5, so the line
  // counts for more than nearness. "too far" stands right on the line at 16 and would win if
  // distance had no limit.
  game::Player_Script& straight = addPlayer("straight", true, {1.0f, 0.0f, 12.0f});
  addPlayer("behind", true, {0.0f, 0.0f, -4.0f});
  addPlayer("too far", true, {0.0f, 0.0f, 16.0f});
  kickOffWithoutLocks();
  freezeEveryone();
  startPass(passer);
  step();
  EXPECT_TRUE(ball().owner);  // not yet at 30 % of the clip
  stepSeconds(0.2);
  EXPECT_FALSE(ball().owner);
  // A home pass also hands control to the man it is meant for, at the moment the ball leaves.
  EXPECT_EQ(ball().inputPlayer, &straight.object());
}

// A distance of 20 gives 28, or 1.4 a unit. At that rate 5 would give 7 and 40 would give 56, so
// those two cases show the lower bound of 15 and the upper bound of 40.
struct PassCase {
  bool home;
  float distance;
  float speed;  // horizontal; the lift is a fifth of it
};

class PassSpeeds : public BallPlayTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassSpeeds, GrowWithDistanceBetweenFifteenAndForty) {
  const PassCase c = GetParam();
  game::Player_Script& passer = addPlayer("passer", c.home, {0.0f, 0.0f, 0.0f});
  // Puts the mate straight ahead, whichever way the passer faces. The long passes belong to
  // opponents, since a home pass does not look as far as 16.
  addPlayer("mate", c.home, {0.0f, 0.0f, (c.home ? 1.0f : -1.0f) * c.distance});
  kickOffWithoutLocks();
  freezeEveryone();
  startPass(passer);
  stepUntilReleased();
  const Vec3 v = ballVelocity();
  // Speed along the ground is measured apart from the lift, which has its own check: 28 along the
  // ground goes with 5.6 up.
  EXPECT_NEAR(std::hypot(v.x, v.z), c.speed, 0.05f);
  EXPECT_NEAR(v.y, c.speed / 5.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Distances, PassSpeeds,
                         ::testing::Values(PassCase{true, 5.0f, 15.0f},
                                           PassCase{false, 40.0f, 40.0f},
                                           PassCase{false, 20.0f, 28.0f}));

TEST_F(BallPlayTest, AnOpponentsPassLeavesTheUserHisFootballer) {
  game::Player_Script& mine = addPlayer("mine", true, {10.0f, 0.0f, 0.0f});
  game::Player_Script& passer = addPlayer("passer", false, {0.0f, 0.0f, 0.0f});
  game::Player_Script& receiver = addPlayer("receiver", false, {0.0f, 0.0f, -12.0f});
  kickOffWithoutLocks();
  stepSeconds(0.6);
  // Makes sure the user had this man before the pass; otherwise the same check afterwards would
  // prove nothing.
  ASSERT_EQ(ball().inputPlayer, &mine.object());
  receiver.state = Player_State::RESTING;
  startPass(passer);
  stepUntilReleased();
  EXPECT_LT(ballVelocity().z, -10.0f);  // played to the receiver
  // Control follows the receiver for home passes alone. Moving it here would put the user in
  // charge of an opponent.
  EXPECT_EQ(ball().inputPlayer, &mine.object());
  step();
  EXPECT_EQ(mine.state, Player_State::CONTROLLING);
}

TEST_F(BallPlayTest, APassWithNobodyInTheWindowGoesStraightOnAtTwenty) {
  game::Player_Script& passer = addPlayer("passer", true, {0.0f, 0.0f, 0.0f});
  // Ahead of the passer but 8 units to the side, which is too wide for him to be found.
  addPlayer("aside", true, {8.0f, 0.0f, 5.0f});
  kickOffWithoutLocks();
  freezeEveryone();
  startPass(passer);
  stepUntilReleased();
  EXPECT_NEAR(ballVelocity().z, 20.0f, 0.3f);
  EXPECT_NEAR(ballVelocity().x, 0.0f, 0.05f);
  EXPECT_TRUE(ball().inputPlayer == &passer.object());  // he had it, and nobody was found
}

TEST_F(BallPlayTest, AnOpponentsPassGoesToTheMateAheadWithTheLeastDistancePlusSideways) {
  // The passer faces -z: ahead is -z, and his right is -x.
  game::Player_Script& passer = addPlayer("passer", false, {0.0f, 0.0f, 0.0f});
  game::Player_Script& wide = addPlayer("wide", false, {16.0f, 0.0f, -4.0f});  // 16 to the side
  // Would score about 3.2 + 1 = 4.2 and win easily, so he shows that mates behind the passer are
  // left out before scores are compared.
  addPlayer("behind", false, {1.0f, 0.0f, 3.0f});
  game::Player_Script& best = addPlayer("best", false, {-3.0f, 0.0f, -10.0f});  // 10.4 + 3
  addPlayer("straight", false, {0.0f, 0.0f, -14.0f});                           // 14 + 0
  addPlayer("aside", false, {-10.0f, 0.0f, -10.0f});                            // 14.1 + 10
  game::Player_Script& far = addPlayer("far", false, {10.0f, 0.0f, -200.0f});
  kickOffWithoutLocks();
  freezeEveryone();
  startPass(passer);
  stepUntilReleased();
  const Vec3 v = ballVelocity();
  const Vec3 toBest =
      platform::safeNormalize(best.transform().position() - passer.transform().position());
  // Compares directions and leaves out speed and lift: the dot product of two unit vectors is 1
  // when they point the same way.
  EXPECT_NEAR(glm::dot(platform::safeNormalize(Vec3(v.x, 0.0f, v.z)), toBest), 1.0f, 1e-4f);

  // With only a far one ahead (and the wide one) it still goes to him: an opponent's pass
  // knows no distance, but it does know the side.
  for (auto* p : world().findComponents<game::Player_Script>()) {
    // Moved to z = 50, which is behind a passer facing -z, so they drop out of the choice.
    if (p != &passer && p != &far && p != &wide) p->transform().setPosition({0.0f, 0.0f, 50.0f});
  }
  passer.transform().setPosition(Vec3(0.0f));
  startPass(passer);
  stepUntilReleased();
  const Vec3 w = ballVelocity();
  const Vec3 toFar =
      platform::safeNormalize(far.transform().position() - passer.transform().position());
  // "wide" would score about 16.5 + 16 = 32.5 against 200.2 + 10 = 210.2 for "far", so he loses
  // because 16 to the side is out of bounds while 10 is not.
  EXPECT_NEAR(glm::dot(platform::safeNormalize(Vec3(w.x, 0.0f, w.z)), toFar), 1.0f, 1e-4f);
}

TEST_F(BallPlayTest, AnOpponentsShotLeavesAtThirtyWithFourToTenUp) {
  game::Player_Script& shooter = addPlayer("shooter", false, {0.0f, 0.0f, 0.0f});
  kickOffWithoutLocks();
  std::vector<float> lifts;
  for (int shot = 0; shot < 6; ++shot) {
    // Back to the same spot each time, so that one shot's movement doesn't carry over into the
    // next.
    shooter.transform().setPosition(Vec3(0.0f));
    placeBall(shooter.transform().position() + shooter.transform().forward() / 1.5f);
    ball().owner = &shooter.object();
    shooter.object().getComponent<platform::Animation>()->play("tiro");
    shooter.state = Player_State::SHOOTING;
    stepUntilReleased();
    const Vec3 v = ballVelocity();
    EXPECT_NEAR(v.z, -30.0f, 0.01f);
    EXPECT_NEAR(v.x, 0.0f, 0.01f);
    EXPECT_GE(v.y, 4.0f);
    EXPECT_LE(v.y, 10.0f);
    lifts.push_back(v.y);
    // Ends this shot before the next is set up, so the state is entered anew each time round.
    shooter.state = Player_State::RESTING;
  }
  const auto [low, high] = std::minmax_element(lifts.begin(), lifts.end());
  EXPECT_GT(*high - *low, 1.0f);  // drawn afresh for every shot
}

TEST_F(BallPlayTest, AHomeShotLeavesAtThirtyWithFiveUpAndResetsThePowerBar) {
  game::Player_Script& shooter = addPlayer("shooter", true, {0.0f, 0.0f, 0.0f});
  kickOffWithoutLocks();
  stepSeconds(0.6);
  ball().owner = &shooter.object();
  shooter.barPosition = 40;
  // Stands in for the user letting go of the shoot button. The next step has to turn it into a
  // shot and clear it, or one press would start another shot later.
  ball().bShootButtonFinished = true;
  step();
  EXPECT_EQ(shooter.state, Player_State::SHOOTING);
  EXPECT_FALSE(ball().bShootButtonFinished);
  stepUntilReleased();
  EXPECT_FALSE(ball().owner);
  EXPECT_EQ(shooter.barPosition, 0);
  EXPECT_NEAR(ballVelocity().z, 30.0f, 0.01f);
  EXPECT_NEAR(ballVelocity().y, 5.0f, 0.01f);
}

TEST_F(BallPlayTest, AShotStoppedBeforeTwentyPercentNeverLeaves) {
  game::Player_Script& shooter = addPlayer("shooter", true, {0.0f, 0.0f, 0.0f});
  kickOffWithoutLocks();
  stepSeconds(0.6);
  ball().owner = &shooter.object();
  ball().bShootButtonFinished = true;
  step();
  // One frame into the clip, well before the ball would leave. With the clip gone the shot has to
  // end by itself: he keeps the ball and moves on to MOVE_AUTOMATIC.
  shooter.object().getComponent<platform::Animation>()->stop("tiro");
  step();
  EXPECT_EQ(ball().owner, &shooter.object());
  EXPECT_EQ(shooter.state, Player_State::MOVE_AUTOMATIC);
}

}  // namespace
