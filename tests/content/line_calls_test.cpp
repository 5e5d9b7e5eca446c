// Calls on the real pitch: a ball is called out (or in) in the step it becomes wholly over
// a line, however fast it goes.
#include <gtest/gtest.h>

#include <cmath>

#include "content/real_pitch.h"

namespace {

using game::InGameState;
using platform::Vec3;

using testing_support::kBallRadius;
using testing_support::kHalfLength;
using testing_support::kHalfWidth;
using testing_support::kOnGrass;
using testing_support::kOver;

struct Line {
  const char* what;
  Vec3 from;     // on the grass, 1.5 units inside the line
  Vec3 way;      // straight across the line
  float lineAt;  // the line's middle, along `way`
  InGameState called;
};
struct CrossingCase {
  Line line;
  float speed;
};
void PrintTo(const CrossingCase& c, std::ostream* out) {
  *out << c.line.what << " at " << c.speed;
}

class LineCrossing : public testing_support::RealPitch,
                     public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(LineCrossing, IsCalledOnTheFirstFrameTheBallIsWhollyOver) {
  const Line& line = GetParam().line;
  keepersAside();
  putBall(line.from, line.way * GetParam().speed);
  for (int frame = 0; frame < 120; ++frame) {
    step();
    const float past = glm::dot(ball().transform().position(), line.way) - line.lineAt;
    if (past <= kOver) {
      ASSERT_EQ(referee().state, InGameState::PLAYING) << "called early, " << past << " past";
      continue;
    }
    EXPECT_EQ(referee().state, line.called) << past << " past the line's middle";
    return;
  }
  FAIL() << "the ball never went over";
}

const Line kLines[] = {
    {"near touchline",
     {kHalfWidth - 1.5f, kOnGrass, 20.0f},
     {1, 0, 0},
     kHalfWidth,
     InGameState::SAQUE_BANDA},
    {"far touchline",
     {-kHalfWidth + 1.5f, kOnGrass, -20.0f},
     {-1, 0, 0},
     kHalfWidth,
     InGameState::SAQUE_BANDA},
    {"away goal line",
     {20.0f, kOnGrass, kHalfLength - 1.5f},
     {0, 0, 1},
     kHalfLength,
     InGameState::CORNER},
    {"home goal line",
     {-20.0f, kOnGrass, -kHalfLength + 1.5f},
     {0, 0, -1},
     kHalfLength,
     InGameState::CORNER},
    {"away goal", {1.0f, kOnGrass, kHalfLength - 1.5f}, {0, 0, 1}, kHalfLength, InGameState::GOAL},
    {"home goal",
     {1.0f, kOnGrass, -kHalfLength + 1.5f},
     {0, 0, -1},
     kHalfLength,
     InGameState::GOAL},
};

std::vector<CrossingCase> crossings() {
  std::vector<CrossingCase> all;
  for (const Line& line : kLines) {
    for (float speed : {5.0f, 20.0f, 35.0f})
      all.push_back({line, speed});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Speeds, LineCrossing, ::testing::ValuesIn(crossings()),
                         [](const auto& info) {
                           return testing_support::testName(std::string(info.param.line.what) +
                                                            " " +
                                                            std::to_string(int(info.param.speed)));
                         });

// The home keeper, facing the field, held at `z` until the ball rolled along the middle
// at `speed` comes to him.
class KeeperAtHisGoal : public testing_support::RealPitch {
 protected:
  game::GoalKeeper_Script& home = keeper(true);
  void rollAtHim(float z, float speed) {
    putBall({0.0f, kOnGrass, -kHalfLength + 3.0f}, {0.0f, 0.0f, -speed});
    for (int frame = 0; frame < 180 && !holding(); ++frame) {
      home.transform().setPosition({0.0f, home.transform().position().y, z});
      home.transform().setEulerAngles({0.0f, 0.0f, 0.0f});
      step();
      if (referee().state != InGameState::PLAYING) return;
    }
  }
  bool holding() const { return home.state >= game::GoalKeeper_State::GET_BALL_DOWN; }
};

class CatchOnTheLine : public KeeperAtHisGoal, public ::testing::WithParamInterface<float> {};

// On his line or backing into his goal, a keeper who catches the ball keeps it in front of
// the line all the while he holds it, up to his throw: no goal.
TEST_P(CatchOnTheLine, TheHeldBallStaysInFrontOfTheLineAndIsNoGoal) {
  rollAtHim(-kHalfLength + GetParam(), 4.0f);
  ASSERT_TRUE(holding()) << "the keeper never caught it";
  ASSERT_EQ(referee().state, InGameState::PLAYING);
  int held = 0;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    step();
    ASSERT_EQ(referee().state, InGameState::PLAYING) << frame;
    if (!ball().body()->isKinematic()) continue;
    ++held;
    ASSERT_GT(ball().transform().position().z - kBallRadius, -kHalfLength)
        << "held over the line's middle, frame " << frame;
  }
  EXPECT_GT(held, 60 * 3);  // through the save, the lift and the wind-up of his throw
  EXPECT_EQ(referee().score_Opponent, 0);
}

INSTANTIATE_TEST_SUITE_P(Depths, CatchOnTheLine, ::testing::Values(0.0f, -0.3f, -0.6f),
                         [](const auto& info) {
                           return "behind_by_" + std::to_string(int(-info.param * 10)) + "tenths";
                         });

class ReachedInTheGoal : public KeeperAtHisGoal, public ::testing::WithParamInterface<float> {};

// Standing deep in his goal, he reaches the ball only once it is wholly over: it is in.
TEST_P(ReachedInTheGoal, ABallWhollyOverBeforeTheKeeperTouchesItIsAGoal) {
  constexpr float kDeep = -kHalfLength - 1.2f;
  rollAtHim(kDeep, GetParam());
  step(30);
  EXPECT_EQ(referee().state, InGameState::GOAL);
  EXPECT_EQ(referee().score_Opponent, 1);
  // He did reach it: it never got past him to the net.
  EXPECT_GT(ball().transform().position().z, kDeep - 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ReachedInTheGoal, ::testing::Values(5.0f, 15.0f, 35.0f),
                         [](const auto& info) { return std::to_string(int(info.param)); });

struct StillOutCase {
  const char* what;
  Vec3 line;  // a point on the line's middle
  Vec3 out;   // straight out of the pitch
  float depth;
  InGameState called;
};
void PrintTo(const StillOutCase& c, std::ostream* out) {
  *out << c.what;
}

class StillOut : public testing_support::RealPitch,
                 public ::testing::WithParamInterface<StillOutCase> {};

// A ball that went over while a set piece was being taken, when no line calls anything,
// is called where it lies as soon as play is back on, however far out it rolled.
TEST_P(StillOut, ABallOutWhenPlayComesBackOnIsCalled) {
  const StillOutCase& c = GetParam();
  referee().state = InGameState::SAQUE_BANDA_SACADO;  // the throw is on its way
  referee().timeToChangeState = 0.5f;
  const Vec3 at = c.line + c.out * (kOver + c.depth);
  putBall(at, Vec3(0.0f));
  int frame = 0;
  for (; frame < 60 && referee().state != InGameState::PLAYING; ++frame) {
    step();
    ASSERT_NE(referee().state, c.called) << "called during the set piece";
  }
  ASSERT_EQ(referee().state, InGameState::PLAYING);
  step(2);
  EXPECT_EQ(referee().state, c.called);
  EXPECT_NEAR(platform::distance(ball().transform().position(), at), 0.0f, 0.05f);
  if (c.called == InGameState::SAQUE_BANDA) {
    EXPECT_NEAR(platform::distance(referee().postionBanda, at), 0.0f, 0.05f);
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, StillOut,
                         ::testing::Values(StillOutCase{"touchline, just over",
                                                        {kHalfWidth, kOnGrass, 10},
                                                        {1, 0, 0},
                                                        0.1f,
                                                        InGameState::SAQUE_BANDA},
                                           StillOutCase{"touchline, ten out",
                                                        {kHalfWidth, kOnGrass, 10},
                                                        {1, 0, 0},
                                                        10.0f,
                                                        InGameState::SAQUE_BANDA},
                                           StillOutCase{"far touchline, far out",
                                                        {-kHalfWidth, kOnGrass, -30},
                                                        {-1, 0, 0},
                                                        28.0f,
                                                        InGameState::SAQUE_BANDA},
                                           StillOutCase{"goal line, just over",
                                                        {15, kOnGrass, kHalfLength},
                                                        {0, 0, 1},
                                                        0.1f,
                                                        InGameState::CORNER},
                                           StillOutCase{"goal line, ten out",
                                                        {-15, kOnGrass, kHalfLength},
                                                        {0, 0, 1},
                                                        10.0f,
                                                        InGameState::CORNER},
                                           StillOutCase{"home goal line, far out",
                                                        {20, kOnGrass, -kHalfLength},
                                                        {0, 0, -1},
                                                        28.0f,
                                                        InGameState::CORNER}),
                         [](const auto& info) {
                           return testing_support::testName(info.param.what);
                         });

}  // namespace
