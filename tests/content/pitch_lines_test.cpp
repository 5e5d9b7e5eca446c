// The real pitch's volumes: the ball is out, or in the goal, only once it is wholly over
// the painted line, on every side of the pitch.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "ball/sphere.h"
#include "content/content_config.h"
#include "content/game_content.h"
#include "content/textures.h"
#include "match/in_game_state_script.h"
#include "platform/physics/rigid_body.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"
#include "support/engine_fixture.h"

namespace {

using game::InGameState;
using platform::Vec3;

constexpr float kHalfWidth = 32.0f;
constexpr float kHalfLength = 50.0f;
constexpr float kGroundHeight = 0.34f;
constexpr float kBallRadius = 0.22f;
// How far past a line's middle the ball's centre is when the ball has just wholly crossed it.
constexpr float kOver = content::kLineHalfWidth + kBallRadius;

struct LineCase {
  const char* what;
  float x;
  float z;
  InGameState expected;
};

class PitchLines : public testing_support::EngineFixture,
                   public ::testing::WithParamInterface<LineCase> {
 protected:
  PitchLines() : EngineFixture(testing_support::withAssets(4)) {
    engine().screen() = {1280, 720};
    EXPECT_TRUE(content::registerGameContent(engine()));
    content::startAt(engine(), "match");
    stepSeconds(3.0);  // past the loading wait, into open play
  }
};

TEST_P(PitchLines, TheBallCountsOutOrInOnlyWhollyOverTheLine) {
  const LineCase c = GetParam();
  // Everybody well away from the ball, which lies still on the grass.
  for (auto* player : world().findComponents<game::Player_Script>())
    player->transform().setPosition(player->initialPosition);
  for (auto* keeper : world().findComponents<game::GoalKeeper_Script>()) {
    const Vec3 at = keeper->transform().position();
    keeper->transform().setPosition({12.0f, at.y, at.z});
  }
  auto* ball = world().findComponent<game::Sphere>();
  ball->owner.reset();
  ball->transform().setPosition({c.x, kGroundHeight + kBallRadius, c.z});
  ball->body()->setVelocity(Vec3(0.0f));
  game::InGameState_Script& referee = *game::referee(engine());
  ASSERT_EQ(referee.state, InGameState::PLAYING);
  step(3);
  EXPECT_EQ(referee.state, c.expected) << c.what;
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
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace
