// The match screen's signs through the real match: the restart line and the user's set
// piece prompt as they show, and the camera button and C with the view they keep.
#include <gtest/gtest.h>

#include "ball/camera_script.h"
#include "ball/sphere.h"
#include "content/game_fixture.h"
#include "match/in_game_state_script.h"
#include "platform/physics/rigid_body.h"
#include "platform/settings_store.h"
#include "platform/ui/graphic.h"
#include "players/player_script.h"
#include "shell/player_settings.h"
#include "shell/set_piece_signs.h"

namespace {

using game::InGameState;
using platform::InputDevice;
using platform::Vec3;

class MatchSignsTest : public testing_support::GameFixture {
 protected:
  MatchSignsTest() : GameFixture(7) {}
  void startMatch(int team = 1) {
    content::startAt(engine(), "match", {1, team});
    stepSeconds(0.5);
    ASSERT_EQ(screen(), game::SCREEN_NAME::GAME_PLAY);
  }
  game::InGameState_Script& referee() { return *game::referee(engine()); }
  // The match camera's view, -1 when there is no camera in play.
  int view() {
    const game::Camera_Script* camera = world().findComponent<game::Camera_Script>();
    return camera ? camera->viewIndex() : -1;
  }
  // The text of a shown sign, or "" while it is hidden.
  std::string shown(const char* sign) {
    const platform::SceneObject* label = world().findByName(sign);
    const auto* text = label ? label->getComponent<platform::Text>() : nullptr;
    return text ? text->text : std::string();
  }
  // Sends the ball out from `at`, as if last touched by a footballer of that side.
  void playOut(bool homeTouchedLast, Vec3 at, Vec3 velocity) {
    for (auto* player : world().findComponents<game::Player_Script>()) {
      if (player->isHome() == homeTouchedLast) referee().lastTouched = &player->object();
    }
    game::Sphere& ball = *world().findComponent<game::Sphere>();
    ball.owner.reset();
    ball.body()->setPosition(at);
    ball.body()->setVelocity(velocity);
  }
  // Steps until the referee is in one of the states (at most five seconds).
  void stepUntil(std::initializer_list<InGameState> states) {
    for (int frame = 0; frame < 300; ++frame) {
      for (InGameState state : states) {
        if (referee().state == state) return;
      }
      step();
    }
    FAIL() << "the referee is still in " << game::toString(referee().state);
  }
};

TEST_F(MatchSignsTest, AHomeThrowInSaysWhoseItIsThenWhatToDoInTheKeysOfTheInputInUse) {
  startMatch();
  playOut(false, {31.0f, 0.5f, -5.0f}, {10.0f, 0.0f, 0.0f});
  stepUntil({InGameState::SAQUE_BANDA_APUNTANDO});
  step();
  EXPECT_EQ(shown("Restart Reason"), "Throw-in \u2014 Harbour Blues");
  struct Case {
    InputDevice device;
    const char* prompt;
  };
  for (const Case& c :
       {Case{InputDevice::Gamepad, "Your throw-in: aim with the stick, A or X to throw"},
        Case{InputDevice::Touch, "Your throw-in: aim with the stick, pass or shoot to throw"},
        Case{InputDevice::Keyboard,
             "Your throw-in: aim with the arrow keys, Space or Ctrl to throw"}}) {
    input().setDeviceInUse(c.device);
    step();
    EXPECT_EQ(shown("Set Piece Prompt"), c.prompt);
  }
  // The line goes after a moment; the prompt stays until the throw.
  stepSeconds(game::SetPieceSigns::kReasonSeconds);
  EXPECT_EQ(shown("Restart Reason"), "");
  EXPECT_NE(shown("Set Piece Prompt"), "");
  stepUntil({InGameState::SAQUE_BANDA_SACANDO});
  step();
  EXPECT_EQ(shown("Set Piece Prompt"), "");
}

TEST_F(MatchSignsTest, EveryRestartLineNamesTheSideThatTakesItAndOnlyTheUsersAsksForInput) {
  struct Case {
    const char* name;
    bool homeTouchedLast;
    Vec3 at, velocity;
    InGameState taken;
    const char* line;
    const char* prompt;
  };
  const Case cases[] = {
      {"away throw-in",
       true,
       {31.0f, 0.5f, -5.0f},
       {10.0f, 0.0f, 0.0f},
       InGameState::SAQUE_BANDA_APUNTANDO,
       "Throw-in \u2014 Redcliffe Rovers",
       ""},
      {"home corner",
       false,
       {20.0f, 0.5f, 49.5f},
       {0.0f, 0.0f, 8.0f},
       InGameState::CORNER_APUNTANDO,
       "Corner \u2014 Greenvale",
       "Your corner: aim with the arrow keys, Space or Ctrl to cross"},
      {"away goal kick",
       true,
       {20.0f, 0.5f, 49.5f},
       {0.0f, 0.0f, 8.0f},
       InGameState::SAQUE_PUERTA_CARRERILLA,
       "Goal kick \u2014 Redcliffe Rovers",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startMatch(3);
    playOut(c.homeTouchedLast, c.at, c.velocity);
    stepUntil({c.taken});
    step();
    EXPECT_EQ(shown("Restart Reason"), c.line);
    EXPECT_EQ(shown("Set Piece Prompt"), c.prompt);
  }
}

TEST_F(MatchSignsTest, TheCameraButtonAndCCycleTheViewsWhichTheStoreKeepsAcrossARestart) {
  // A store from before the choice existed opens on the view that looks ahead.
  startMatch();
  EXPECT_FALSE(engine().store().hasKey(game::SettingsKeys::CAMERA_VIEW));
  const game::Camera_Script* camera = world().findComponent<game::Camera_Script>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(view(), 0);
  EXPECT_GT(camera->lookAhead.z, 0.0f);  // ahead of the home side's attack
  tap("Camera: Wide");
  EXPECT_EQ(view(), 1);
  tapKey(platform::Key::C);
  step();
  EXPECT_EQ(view(), 2);
  EXPECT_EQ(engine().store().getInt(game::SettingsKeys::CAMERA_VIEW), 2);
  EXPECT_TRUE(canTap("Camera: Far"));

  // Not while paused.
  tap("II");
  waitForAdverts();
  tapKey(platform::Key::C);
  step();
  EXPECT_EQ(view(), 2);
  tap("Restart");
  step(2);
  waitForAdverts();
  tap("OK");  // the first level's instructions, then the loading
  stepSeconds(2.1);
  ASSERT_EQ(screen(), game::SCREEN_NAME::GAME_PLAY);
  EXPECT_EQ(view(), 2);

  // A value no view has opens on the first.
  engine().store().setInt(game::SettingsKeys::CAMERA_VIEW, 9);
  startMatch();
  EXPECT_EQ(view(), 0);
}

}  // namespace
