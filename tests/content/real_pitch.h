// A match in open play on the real pitch, built from the game's own data, with everybody
// back on his spot: for tests that need the real lines, goals, keepers and volumes.
#pragma once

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

namespace testing_support {

// The real pitch's measures (assets/match/match.json).
inline constexpr float kHalfWidth = 32.0f;
inline constexpr float kHalfLength = 50.0f;
inline constexpr float kGroundHeight = 0.34f;
inline constexpr float kBallRadius = 0.22f;
inline constexpr float kOnGrass = kGroundHeight + kBallRadius;  // a ball's centre on the grass
// How far past a line's middle the ball's centre is when the ball has just wholly crossed it.
inline constexpr float kOver = content::kLineHalfWidth + kBallRadius;

class RealPitch : public EngineFixture {
 protected:
  // `shown`: as a window would, with what is there only to be seen (goal replays).
  explicit RealPitch(bool shown = false) : EngineFixture(withAssets(4)) {
    engine().screen() = {1280, 720};
    engine().setWatched(shown);

    EXPECT_TRUE(content::registerGameContent(engine()));
    content::startAt(engine(), "match");
    stepSeconds(3.0);  // past the loading wait, into open play
    for (auto* player : world().findComponents<game::Player_Script>())
      player->transform().setPosition(player->initialPosition);
  }
  game::Sphere& ball() { return *world().findComponent<game::Sphere>(); }
  game::InGameState_Script& referee() { return *game::referee(engine()); }
  void putBall(platform::Vec3 at, platform::Vec3 velocity) {
    ball().owner.reset();
    ball().transform().setPosition(at);
    ball().body()->setVelocity(velocity);
  }
  game::GoalKeeper_Script& keeper(bool home) {
    return *world()
                .findWithTag(home ? game::kHomeKeeperTag : game::kAwayKeeperTag)
                ->getComponent<game::GoalKeeper_Script>();
  }
  // Both keepers stand aside, at x = `x`, out of the ball's way.
  void keepersAside(float x = -12.0f) {
    for (bool home : {true, false}) {
      platform::Transform& t = keeper(home).transform();
      t.setPosition({x, t.position().y, t.position().z});
    }
  }
};

inline std::string testName(std::string what) {
  for (char& ch : what)
    ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return what;
}

}  // namespace testing_support
