// With nothing drawn, the bones that hold the ball are posed only when play reads them:
// the ball still sits where a window's run has it.
#include <gtest/gtest.h>

#include "content/real_pitch.h"

namespace {

using platform::Vec3;

// One run of the real match, drawn as in a window or not drawn at all.
class MatchRun : public testing_support::RealPitch {
 public:
  explicit MatchRun(bool shown) : RealPitch(shown) {}
  void TestBody() override {}

  // Rolls the ball into the home keeper's arms; where it is once he has lifted it.
  Vec3 ballInTheKeepersHands() {
    game::GoalKeeper_Script& held = keeper(true);
    const Vec3 at = held.transform().position();
    const Vec3 ahead = held.transform().forward();
    putBall(Vec3(at.x, testing_support::kOnGrass, at.z) + ahead * 3.0f, -ahead * 4.0f);
    for (int frame = 0; frame < 300 && held.state != game::GoalKeeper_State::UP_WITH_BALL; ++frame)
      step();
    EXPECT_EQ(held.state, game::GoalKeeper_State::UP_WITH_BALL);
    stepSeconds(0.4);  // well into the lifting clip
    return ball().transform().position();
  }
};

TEST(HeldBall, AKeeperHoldsTheBallWhereHeDoesInAWindow) {
  const Vec3 drawn = MatchRun(true).ballInTheKeepersHands();
  EXPECT_GT(drawn.y, 1.2f);  // lifted, not at the arm's resting height
  EXPECT_EQ(MatchRun(false).ballInTheKeepersHands(), drawn);
}

}  // namespace
