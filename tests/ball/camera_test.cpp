// The match camera (easing after the ball, behind a corner taker, still through other
// stops, the four views) and the ball's shadow lying flat under the ball.
#include <gtest/gtest.h>

#include "ball/camera_script.h"
#include "support/match_fixture.h"

namespace {

using game::InGameState;
using platform::Vec3;

class CameraTest : public testing_support::MatchFixture {
 protected:
  CameraTest() {
    view = &camera().addComponent<game::Camera_Script>();
    view->target = &ball().object();
    view->targetOffsetPos = Vec3(20.0f, 14.0f, 0.0f);
  }
  Vec3 at() { return camera().transform().position(); }
  // Holds the ball still where a test puts it.
  void holdBall(Vec3 where) {
    placeBall(where);
    ballBody().setKinematic(true);
  }
  bool looksAt(Vec3 point) {
    const Vec3 towards = platform::safeNormalize(point - at());
    return glm::dot(towards, camera().transform().forward()) > 0.9999f;
  }

  game::Camera_Script* view = nullptr;
};

TEST_F(CameraTest, InOpenPlayItClosesFivePercentOfTheGapAFrameAndLooksAtTheBall) {
  step();
  holdBall({10.0f, 0.22f, 30.0f});
  const Vec3 desired = Vec3(10.0f, 0.22f, 30.0f) + view->targetOffsetPos;
  const float firstGap = platform::distance(at(), desired);
  step(10);
  EXPECT_NEAR(platform::distance(at(), desired), firstGap * std::pow(0.95f, 10.0f), 1e-3f);
  EXPECT_TRUE(looksAt(ball().transform().position()));
}

TEST_F(CameraTest, GoalKicksAreFollowedLikeOpenPlay) {
  step();
  holdBall({0.0f, 0.22f, 40.0f});
  for (InGameState kick :
       {InGameState::SAQUE_PUERTA_CARRERILLA, InGameState::SAQUE_PUERTA_SACANDO}) {
    referee().state = kick;
    referee().timeToChangeState = 100.0f;  // the referee stays out of it
    const Vec3 before = at();
    step();
    EXPECT_GT(platform::distance(at(), before), 0.1f) << game::toString(kick);
  }
}

TEST_F(CameraTest, DuringACornerItStandsBehindTheTakerLookingAtTheBall) {
  game::Player_Script& taker = addPlayer("taker", true, {31.5f, 0.0f, 49.5f}, -135.0f);
  step();
  holdBall({31.5f, 0.22f, 49.5f});
  referee().candidateTosaqueBanda = &taker.object();
  for (InGameState aiming : {InGameState::CORNER_APUNTANDO, InGameState::CORNER_SACANDO}) {
    referee().state = aiming;
    referee().timeToChangeState = 100.0f;
    step();
    const platform::Transform& t = taker.transform();
    const Vec3 expected = t.position() - t.forward() * 15.0f + t.up() * 3.0f;
    EXPECT_NEAR(platform::distance(at(), expected), 0.0f, 1e-3f) << game::toString(aiming);
    EXPECT_TRUE(looksAt(ball().transform().position())) << game::toString(aiming);
  }
}

TEST_F(CameraTest, ThroughAGoalAThrowInAndTheRestOfACornerItHoldsStill) {
  step();
  holdBall({-20.0f, 0.22f, -30.0f});
  for (InGameState stop :
       {InGameState::GOAL, InGameState::KICK_OFF, InGameState::SAQUE_BANDA_APUNTANDO,
        InGameState::CORNER, InGameState::CORNER_SACANDO_2}) {
    referee().state = stop;
    referee().timeToChangeState = 100.0f;
    const Vec3 before = at();
    const Vec3 facing = camera().transform().forward();
    step(30);
    EXPECT_EQ(at(), before) << game::toString(stop);
    EXPECT_EQ(camera().transform().forward(), facing) << game::toString(stop);
  }
}

TEST_F(CameraTest, ChangingTheViewCyclesTheOpeningViewAndThreeOffsetsAndAnOddOneGoesToTheFirst) {
  view->openingOffset = Vec3(28.0f, 24.0f, 0.0f);
  view->openingLookAhead = Vec3(0.0f, 0.0f, 8.0f);
  view->showView(0);
  struct Expected {
    Vec3 offset;
    Vec3 lookAhead;
  };
  const Expected cycle[] = {{{20.0f, 14.0f, 0.0f}, Vec3(0.0f)},
                            {{35.0f, 14.0f, 0.0f}, Vec3(0.0f)},
                            {{45.0f, 61.0f, 0.0f}, Vec3(0.0f)},
                            {{28.0f, 24.0f, 0.0f}, {0.0f, 0.0f, 8.0f}},
                            {{20.0f, 14.0f, 0.0f}, Vec3(0.0f)}};
  int index = 0;
  for (const Expected& next : cycle) {
    view->ChangeCamView();
    EXPECT_EQ(view->targetOffsetPos, next.offset);
    EXPECT_EQ(view->lookAhead, next.lookAhead);
    EXPECT_EQ(view->viewIndex(), ++index % 4);
  }
  view->targetOffsetPos = Vec3(25.0f, 30.0f, -4.0f);
  view->ChangeCamView();
  EXPECT_EQ(view->targetOffsetPos, Vec3(20.0f, 14.0f, -4.0f));
  view->showView(2);
  EXPECT_EQ(view->targetOffsetPos, Vec3(35.0f, 14.0f, 0.0f));
}

TEST_F(CameraTest, TheOpeningViewLooksTowardsTheGoalNearerTheBallAndFollowsThatPoint) {
  view->openingOffset = Vec3(28.0f, 24.0f, 0.0f);
  view->openingLookAhead = Vec3(0.0f, 0.0f, 8.0f);
  view->lookAheadTurn = 20.0f;
  view->lookAcross = 0.5f;
  view->showView(0);
  struct Case {
    Vec3 ball;
    Vec3 lookedAt;
  };
  // Deep in a half the look is 8 towards that goal and halfway across to the middle.
  const Case cases[] = {{{-6.0f, 0.22f, 40.0f}, {-3.0f, 0.22f, 48.0f}},
                        {{10.0f, 0.22f, -40.0f}, {5.0f, 0.22f, -48.0f}},
                        {{4.0f, 0.22f, 10.0f}, {2.625f, 0.22f, 15.5f}},
                        {{4.0f, 0.22f, -10.0f}, {2.625f, 0.22f, -15.5f}},
                        {{4.0f, 0.22f, 0.0f}, {4.0f, 0.22f, 0.0f}}};
  step();
  for (const Case& c : cases) {
    holdBall(c.ball);
    step(400);
    EXPECT_NEAR(platform::distance(at(), c.lookedAt + view->openingOffset), 0.0f, 1e-3f)
        << c.ball.z;
    EXPECT_TRUE(looksAt(c.lookedAt)) << c.ball.z;
  }
}

TEST_F(CameraTest, AsTheBallCrossesHalfwayTheLookTurnsWithoutAJump) {
  const Vec3 lookAhead(0.0f, 0.0f, 8.0f);
  Vec3 before = game::lookAheadOf(lookAhead, {-12.0f, 0.0f, -30.0f}, 20.0f, 0.5f);
  EXPECT_EQ(before, Vec3(6.0f, 0.0f, -8.0f));
  for (float z = -29.9f; z <= 30.0f; z += 0.1f) {
    const Vec3 now = game::lookAheadOf(lookAhead, {-12.0f, 0.0f, z}, 20.0f, 0.5f);
    EXPECT_LT(platform::distance(now, before), 0.1f) << z;
    before = now;
  }
  EXPECT_NEAR(platform::distance(before, Vec3(6.0f, 0.0f, 8.0f)), 0.0f, 1e-4f);
  // The other views look at the ball itself.
  EXPECT_EQ(game::lookAheadOf(Vec3(0.0f), {-12.0f, 0.0f, -30.0f}, 20.0f, 0.5f), Vec3(0.0f));
}

TEST_F(CameraTest, TheShadowLiesFlatUnderTheBallAtAFixedHeight) {
  platform::SceneObject& shadow = spawn("shadow");
  shadow.addComponent<game::Sombra_Script>();  // made after the ball: its late step comes last
  ball().shadowBall = &shadow;
  step();
  holdBall({3.0f, 2.5f, -7.0f});
  step();
  EXPECT_EQ(shadow.transform().position(), Vec3(3.0f, 0.35f, -7.0f));
  const platform::Quat flat = platform::rotationFromEuler({-90.0f, 0.0f, 0.0f});
  EXPECT_NEAR(std::abs(glm::dot(shadow.transform().rotation(), flat)), 1.0f, 1e-5f);
}

// The framing an upright window uses, on a camera at the broadcast spot looking at the
// centre of a phone-shaped picture.
class CameraFramingTest : public testing::Test {
 protected:
  const Vec3 eye{28.0f, 24.0f, 0.0f};
  const Vec3 centre{0.0f};
  const game::Lens lens{50.0f, 720.0f / 1280.0f};
  static constexpr float kEdge = 0.08f;
};

TEST_F(CameraFramingTest, WhatIsInTheFrameLeavesTheViewAndTheLensAsTheyWere) {
  const Vec3 points[] = {{0.0f, 0.0f, 5.0f}, {-4.0f, 2.0f, -5.0f}};
  ASSERT_TRUE(game::fitsInFrame(eye, centre, points, lens, kEdge));
  const game::Frame frame = game::keepInFrame(eye, centre, points, lens, kEdge, 110.0f);
  EXPECT_EQ(frame.lookAt, centre);
  EXPECT_EQ(frame.fieldOfView, lens.fieldOfView);
}

TEST_F(CameraFramingTest, APointOffTheEdgeTurnsTheViewAndTooWideASpreadWidensTheLens) {
  struct Case {
    const char* name;
    float ballZ, playerZ;
    bool widens;
  };
  for (const Case& c :
       {Case{"off the right", 14.0f, 6.0f, false}, Case{"off the left", -16.0f, -2.0f, false},
        Case{"wider than the lens", -14.0f, 16.0f, true}}) {
    SCOPED_TRACE(c.name);
    const Vec3 points[] = {
        {0.0f, 0.22f, c.ballZ}, {2.0f, 0.0f, c.playerZ}, {2.0f, 2.0f, c.playerZ}};
    ASSERT_FALSE(game::fitsInFrame(eye, centre, points, lens, kEdge));
    const game::Frame frame = game::keepInFrame(eye, centre, points, lens, kEdge, 110.0f);
    EXPECT_EQ(frame.fieldOfView > lens.fieldOfView + 0.01f, c.widens) << frame.fieldOfView;
    const game::Lens used{frame.fieldOfView, lens.aspect};
    EXPECT_TRUE(game::fitsInFrame(eye, frame.lookAt, points, used, kEdge - 0.01f));
    // No further than needed: a ball just inside the edge stays near it.
    if (!c.widens) {
      EXPECT_FALSE(game::fitsInFrame(eye, frame.lookAt, points, used, kEdge + 0.02f));
    }
  }
  // However far apart, never wider than told, and never a broken number.
  const Vec3 apart[] = {{0.0f, 0.0f, -200.0f}, {0.0f, 0.0f, 200.0f}, eye};
  const game::Frame widest = game::keepInFrame(eye, centre, apart, lens, kEdge, 110.0f);
  EXPECT_EQ(widest.fieldOfView, 110.0f);
  EXPECT_TRUE(platform::isFinite(widest.lookAt));
  EXPECT_FALSE(game::fitsInFrame(eye, centre, apart, lens, kEdge));  // the eye itself
}

TEST_F(CameraFramingTest, ThePullBackIsTheLeastThatFramesThePointsWithinItsBounds) {
  const Vec3 offset(28.0f, 24.0f, 0.0f);
  const platform::Vec2 bounds(1.4f, 2.6f);
  struct Case {
    float halfSpread;
    float expected;  // < 0: strictly between the bounds
  };
  for (const Case& c : {Case{2.0f, 1.4f}, Case{14.0f, -1.0f}, Case{60.0f, 2.6f}}) {
    SCOPED_TRACE(c.halfSpread);
    const Vec3 points[] = {{0.0f, 0.0f, -c.halfSpread}, {0.0f, 0.0f, c.halfSpread}};
    const float stretch = game::pullBackToFit(centre, offset, points, lens, kEdge, bounds);
    if (c.expected > 0.0f) {
      EXPECT_EQ(stretch, c.expected);
      continue;
    }
    EXPECT_GT(stretch, bounds.x);
    EXPECT_LT(stretch, bounds.y);
    EXPECT_TRUE(game::fitsInFrame(centre + offset * stretch, centre, points, lens, kEdge));
    EXPECT_FALSE(
        game::fitsInFrame(centre + offset * (stretch - 0.02f), centre, points, lens, kEdge));
  }
}

}  // namespace
