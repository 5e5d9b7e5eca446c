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

TEST_F(CameraTest, TheOpeningViewLooksAheadOfTheBallAndFollowsThatPoint) {
  view->openingOffset = Vec3(28.0f, 24.0f, 0.0f);
  view->openingLookAhead = Vec3(0.0f, 0.0f, 8.0f);
  view->showView(0);
  step();
  holdBall({-5.0f, 0.22f, 10.0f});
  const Vec3 lookedAt = Vec3(-5.0f, 0.22f, 18.0f);
  step(400);
  EXPECT_NEAR(platform::distance(at(), lookedAt + view->openingOffset), 0.0f, 1e-3f);
  EXPECT_TRUE(looksAt(lookedAt));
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

}  // namespace
