// The real pitch's volumes: the ball is out, or in the goal, only once it is wholly over
// the painted line, on every side of the pitch; a shot at the middle of a goal sends its
// keeper diving to the side the ball is on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/real_pitch.h"
#include "content/textures.h"

namespace {

using game::InGameState;
using platform::Vec3;
using testing_support::kBallRadius;
using testing_support::kGroundHeight;
using testing_support::kHalfLength;
using testing_support::kHalfWidth;
using testing_support::kOver;
using testing_support::RealPitch;
using testing_support::testName;

struct LineCase {
  const char* what;
  float x;
  float z;
  InGameState expected;
};
void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.what;
}

class PitchLines : public RealPitch, public ::testing::WithParamInterface<LineCase> {};

TEST_P(PitchLines, TheBallCountsOutOrInOnlyWhollyOverTheLine) {
  const LineCase c = GetParam();
  // Keepers out of the way, the ball still on the grass.
  for (auto* keeper : world().findComponents<game::GoalKeeper_Script>()) {
    const Vec3 at = keeper->transform().position();
    keeper->transform().setPosition({12.0f, at.y, at.z});
  }
  putBall({c.x, kGroundHeight + kBallRadius, c.z}, Vec3(0.0f));
  ASSERT_EQ(referee().state, InGameState::PLAYING);
  step(3);
  EXPECT_EQ(referee().state, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PitchLines,
    ::testing::Values(
        LineCase{"right touchline, short", kHalfWidth + kOver - 0.03f, 20.0f, InGameState::PLAYING},
        LineCase{"right touchline, over", kHalfWidth + kOver + 0.03f, 20.0f,
                 InGameState::SAQUE_BANDA},
        LineCase{"left touchline, short", -kHalfWidth - kOver + 0.03f, -20.0f,
                 InGameState::PLAYING},
        LineCase{"left touchline, over", -kHalfWidth - kOver - 0.03f, -20.0f,
                 InGameState::SAQUE_BANDA},
        LineCase{"away goal line, short", 20.0f, kHalfLength + kOver - 0.03f, InGameState::PLAYING},
        LineCase{"away goal line, over", 20.0f, kHalfLength + kOver + 0.03f, InGameState::CORNER},
        LineCase{"home goal line, short", -20.0f, -kHalfLength - kOver + 0.03f,
                 InGameState::PLAYING},
        LineCase{"home goal line, over", -20.0f, -kHalfLength - kOver - 0.03f, InGameState::CORNER},
        LineCase{"away goal, short", 0.0f, kHalfLength + kOver - 0.03f, InGameState::PLAYING},
        LineCase{"away goal, in", 0.0f, kHalfLength + kOver + 0.03f, InGameState::GOAL},
        LineCase{"home goal, short", 1.0f, -kHalfLength - kOver + 0.03f, InGameState::PLAYING},
        LineCase{"home goal, in", 1.0f, -kHalfLength - kOver - 0.03f, InGameState::GOAL}),
    [](const auto& info) { return testName(info.param.what); });

struct DiveCase {
  const char* what;
  float crossing;  // x where the shot reaches the keeper's line
  float end;       // the goal at z = 50 × end
  game::GoalKeeper_State expected;
};
void PrintTo(const DiveCase& c, std::ostream* out) {
  *out << c.what;
}

class DiveSide : public RealPitch, public ::testing::WithParamInterface<DiveCase> {};

// Seen from the field the away keeper's left is +x, the home keeper's -x. A low shot from
// the middle, aimed to pass him where the case says: at him he stands and holds it, wide
// of him he dives the way it goes, whichever dive volume it crossed on the way.
TEST_P(DiveSide, AKeeperDivesTheWayTheShotPassesHimAndHoldsOneAtHim) {
  const DiveCase c = GetParam();
  constexpr float kFrom = 38.0f;
  constexpr float kSpeed = 25.0f;
  const float toKeeper = 49.0f - kFrom;
  const float across = -c.crossing;  // from the other side: it crosses that volume first
  putBall({across, kGroundHeight + kBallRadius, c.end * kFrom},
          {(c.crossing - across) * kSpeed / toKeeper, 0.0f, c.end * kSpeed});
  game::GoalKeeper_Script* keeper = nullptr;
  for (auto* k : world().findComponents<game::GoalKeeper_Script>()) {
    if (k->transform().position().z * c.end > 0.0f) keeper = k;
  }
  ASSERT_NE(keeper, nullptr);
  ASSERT_EQ(keeper->state, game::GoalKeeper_State::RESTING);
  for (int frame = 0; frame < 40 && keeper->state < game::GoalKeeper_State::GET_BALL_DOWN; ++frame)
    step();
  EXPECT_EQ(keeper->state, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Shots, DiveSide,
                         ::testing::Values(DiveCase{"away keeper, shot at him", 0.2f, 1.0f,
                                                    game::GoalKeeper_State::GET_BALL_DOWN},
                                           DiveCase{"away keeper, shot to his left", 2.0f, 1.0f,
                                                    game::GoalKeeper_State::JUMP_LEFT_RASO},
                                           DiveCase{"away keeper, shot to his right", -2.0f, 1.0f,
                                                    game::GoalKeeper_State::JUMP_RIGHT_RASO},
                                           DiveCase{"home keeper, shot at him", -0.2f, -1.0f,
                                                    game::GoalKeeper_State::GET_BALL_DOWN},
                                           DiveCase{"home keeper, shot to his left", -2.0f, -1.0f,
                                                    game::GoalKeeper_State::JUMP_LEFT_RASO},
                                           DiveCase{"home keeper, shot to his right", 2.0f, -1.0f,
                                                    game::GoalKeeper_State::JUMP_RIGHT_RASO}),
                         [](const auto& info) { return testName(info.param.what); });

// The painted markings: white on their middles, grass away from them, soft edges between,
// painted once for every match on the same pitch.
TEST(PitchTexture, LinesAreWhiteInTheMiddleSoftAtTheEdgesAndPaintedOnce) {
  constexpr float kMargin = 6.0f;
  const content::TexturePtr pitch = content::pitchTexture(100.0f, 64.0f, kMargin);
  ASSERT_TRUE(pitch);
  EXPECT_GE(pitch->width, 1024);  // a few texels across a line
  const float texelsPerMetre = static_cast<float>(pitch->width) / (64.0f + 2.0f * kMargin);
  // Green of the texel at a point of the pitch, by its x across and z along.
  auto green = [&](float x, float z) {
    const int col = static_cast<int>((x + 32.0f + kMargin) * texelsPerMetre);
    const int row = static_cast<int>((z + 50.0f + kMargin) / (100.0f + 2.0f * kMargin) *
                                     static_cast<float>(pitch->height));
    return pitch->rgba()[static_cast<std::size_t>((row * pitch->width + col) * 4 + 1)];
  };
  struct Point {
    const char* where;
    float x, z;
  };
  for (const Point& on : {Point{"touchline", 32.0f, 10.0f}, Point{"goal line", 5.0f, -50.0f},
                          Point{"halfway line", -20.0f, 0.0f}, Point{"centre circle", 9.15f, 0.0f},
                          Point{"centre spot", 0.0f, 0.0f}, Point{"penalty box", 20.0f, 40.0f},
                          Point{"goal area", -3.0f, -44.5f}}) {
    EXPECT_GT(green(on.x, on.z), 230) << on.where;
    EXPECT_LT(green(on.x + 1.0f, on.z + 1.0f), 180) << "beside the " << on.where;
  }
  EXPECT_LT(green(36.0f, 10.0f), 180) << "the margin";
  // Across the touchline's edge the grass turns white over a texel or two, not at once.
  std::set<int> shades;
  for (float x = 31.5f; x < 31.95f; x += 0.5f / texelsPerMetre)
    shades.insert(green(x, 10.0f) / 16);
  EXPECT_GE(shades.size(), 3u);
  EXPECT_EQ(content::pitchTexture(100.0f, 64.0f, kMargin), pitch);
  EXPECT_NE(content::pitchTexture(90.0f, 64.0f, kMargin), pitch);
}

}  // namespace
