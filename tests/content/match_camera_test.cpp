// The match camera through the real match: in an upright window, with a built-in player
// on the user's side, the ball and the footballer he steers stay in the picture in every
// view; and in the wide window's opening view a ball deep in either half shows the goal
// behind it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "automation/built_in_player.h"
#include "ball/sphere.h"
#include "content/game_fixture.h"
#include "match/in_game_state_script.h"
#include "match/pitch_geometry.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/settings_store.h"
#include "platform/time.h"
#include "players/player_script.h"
#include "shell/player_settings.h"

namespace {

using game::InGameState;
using platform::Vec3;

class MatchCameraTest : public testing_support::GameFixture {
 protected:
  MatchCameraTest() : GameFixture(11) {}

  void startMatch(int width, int height, int view) {
    engine().screen() = {width, height};
    engine().store().setInt(game::SettingsKeys::CAMERA_VIEW, view);
    ASSERT_TRUE(content::startAt(engine(), "match", {1, 1}));
    stepSeconds(0.5);
    ASSERT_EQ(screen(), game::SCREEN_NAME::GAME_PLAY);
    ASSERT_NE(lens(), nullptr);
  }
  const platform::Camera* lens() { return platform::mainCamera(engine()); }
  game::InGameState_Script& referee() { return *game::referee(engine()); }
  game::Sphere& ball() { return *world().findComponent<game::Sphere>(); }
  // Puts the ball there, in nobody's feet, and lets the camera (which eases by the frame)
  // settle while the world stands still.
  void settleOn(Vec3 at) {
    engine().time().setTimeScale(0.0f);
    ball().owner.reset();
    ball().body()->setPosition(at);
    ball().body()->setVelocity(Vec3(0.0f));
    step(300);
    ASSERT_EQ(referee().state, InGameState::PLAYING);
  }
  // Where a point shows, or "" when it shows inside the window.
  std::string offScreen(const char* what, Vec3 point) {
    const Vec3 at = lens()->worldToScreenPoint(point);
    const auto& screen = engine().screen();
    if (at.z > 0.0f && at.x >= 0.0f && at.y >= 0.0f && at.x <= static_cast<float>(screen.width) &&
        at.y <= static_cast<float>(screen.height))
      return "";
    char text[160];
    std::snprintf(text, sizeof text, "%s (%.1f %.1f %.1f) shows at %.0f, %.0f, depth %.1f", what,
                  point.x, point.y, point.z, at.x, at.y, at.z);
    return text;
  }
};

// Where the camera moves with the play: open play, goal kicks, and the corner's own view.
bool cameraMoves(InGameState state) {
  return state == InGameState::PLAYING || state == InGameState::SAQUE_PUERTA_CARRERILLA ||
         state == InGameState::SAQUE_PUERTA_SACANDO || state == InGameState::CORNER_APUNTANDO ||
         state == InGameState::CORNER_SACANDO;
}

TEST_F(MatchCameraTest, AnUprightWindowKeepsTheBallAndTheUsersFootballerInEveryView) {
  struct Case {
    int view;
    std::string player;
  };
  // Every view with the expert, and the opening one with every other built-in player.
  std::vector<Case> cases;
  for (int view = 0; view < 4; ++view)
    cases.push_back({view, "expert"});
  for (const std::string& name : automation::builtInPlayerNames()) {
    if (name != "expert") cases.push_back({0, name});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE("view " + std::to_string(c.view) + ", " + c.player);
    startMatch(720, 1280, c.view);
    auto player = automation::makeBuiltInPlayer(c.player, false, 11);
    ASSERT_NE(player, nullptr);
    int checked = 0;
    int faults = 0;
    for (int frame = 0; frame < 60 * 60 && faults < 5; ++frame) {
      player->beforeFrame(engine());
      step();
      if (screen() != game::SCREEN_NAME::GAME_PLAY || !cameraMoves(referee().state)) continue;
      ++checked;
      const game::Player_Script* steered = game::footballer(ball().inputPlayer);
      std::string fault = offScreen("the ball", ball().transform().position());
      if (fault.empty() && steered) fault = offScreen("his feet", steered->transform().position());
      if (fault.empty() && steered && steered->headTransform)
        fault = offScreen("his head", steered->headTransform->transform().position());
      if (fault.empty()) continue;
      ++faults;
      ADD_FAILURE() << "frame " << frame << ", " << game::toString(referee().state) << ": "
                    << fault;
    }
    EXPECT_GT(checked, 60 * 20) << "too little play to judge";
  }
}

TEST_F(MatchCameraTest, InAWideWindowTheOpeningViewShowsTheGoalBehindABallDeepInEitherHalf) {
  startMatch(1280, 720, 0);
  const game::PitchGeometry& pitch = *world().findComponent<game::PitchGeometry>();
  const float post = pitch.goalWidth * 0.5f;
  struct Case {
    float x, z;
    int goal;  // 0 the home goal, 1 the away one
  };
  for (const Case c : {Case{0.0f, -24.0f, 0}, Case{22.0f, -30.0f, 0}, Case{-25.0f, -38.0f, 0},
                       Case{28.0f, -46.0f, 0}, Case{0.0f, 24.0f, 1}, Case{-20.0f, 40.0f, 1}}) {
    SCOPED_TRACE("ball at " + std::to_string(c.x) + ", " + std::to_string(c.z));
    settleOn({c.x, 0.56f, c.z});
    const float line = pitch.goalLineZ[c.goal];
    const float ground = pitch.centreSpot.y - 0.22f;
    for (const Vec3 corner : {Vec3(-post, ground, line), Vec3(post, ground, line),
                              Vec3(-post, ground + pitch.goalHeight, line),
                              Vec3(post, ground + pitch.goalHeight, line)})
      EXPECT_EQ(offScreen("the goal", corner), "");
    EXPECT_EQ(offScreen("the ball", ball().transform().position()), "");
  }
}

TEST_F(MatchCameraTest, AnUprightWindowPullsBackToShowTheBallFarFromTheUsersFootballer) {
  // Settled, the camera frames them with its own lens: it widens only while it catches up.
  for (int view = 0; view < 4; ++view) {
    for (float side : {-1.0f, 1.0f}) {
      SCOPED_TRACE("view " + std::to_string(view) + (side > 0.0f ? ", ball ahead" : ", behind"));
      startMatch(720, 1280, view);
      for (int frame = 0; frame < 300 && !ball().inputPlayer; ++frame)
        step();
      const game::Player_Script* steered = game::footballer(ball().inputPlayer);
      ASSERT_NE(steered, nullptr);
      const Vec3 feet = steered->transform().position();
      settleOn({feet.x, 0.56f, feet.z + side * 20.0f});
      EXPECT_NEAR(lens()->fieldOfView, 50.0f, 0.01f);
      EXPECT_EQ(offScreen("the ball", ball().transform().position()), "");
      EXPECT_EQ(offScreen("his feet", feet), "");
      EXPECT_EQ(offScreen("his head", steered->headTransform->transform().position()), "");
    }
  }
}

}  // namespace
