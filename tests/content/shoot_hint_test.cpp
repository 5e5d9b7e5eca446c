// The hint that a shot needs the ball, through the real match: shoot pressed (by key, by
// holding the screen's button, by a quick tap of it) while the user's footballer is away
// from the ball says so for a moment, once a match; a shot with the ball, or a press on
// the pause screen, says nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ball/sphere.h"
#include "content/game_fixture.h"
#include "match/in_game_state_script.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_ui.h"
#include "players/player_script.h"
#include "shell/shoot_hint.h"

namespace {

using game::InGameState;
using platform::Vec3;

class ShootHintTest : public testing_support::GameFixture {
 protected:
  ShootHintTest() : GameFixture(5) {}

  // A match in open play, with a footballer under the user's control.
  void startMatch() {
    content::startAt(engine(), "match", {1, 1});
    waitForPlay();
  }
  void waitForPlay() {
    for (int frame = 0; frame < 60 * 20 && !(inPlay() && ball().inputPlayer); ++frame)
      step();
    ASSERT_TRUE(inPlay() && ball().inputPlayer) << "no open play";
  }
  bool inPlay() {
    const game::InGameState_Script* referee = game::referee(engine());
    return screen() == game::SCREEN_NAME::GAME_PLAY && referee &&
           referee->state == InGameState::PLAYING;
  }
  game::Sphere& ball() { return *world().findComponent<game::Sphere>(); }
  // The ball, loose, far from where the kick-off left everybody.
  void sendTheBallAway() {
    ball().owner.reset();
    ball().body()->setPosition({-26.0f, 0.56f, 38.0f});
    ball().body()->setVelocity(Vec3(0.0f));
    step();
  }
  std::string shown() {
    const platform::SceneObject* label = world().findByName("Shoot Hint");
    const auto* text = label ? label->getComponent<platform::Text>() : nullptr;
    return text && label->activeInHierarchy() ? text->text : std::string();
  }
  platform::Vec2 shootButton() {
    const platform::SceneObject* button = world().findByName("Shoot");
    const auto* rect = button ? button->getComponent<platform::RectTransform>() : nullptr;
    return rect ? rect->screenBounds().center() : platform::Vec2(-1.0f);
  }
  // Each control's press, and its letting go (a quick tap is both at once).
  void pressKey() {
    input().pressKey(platform::Key::LeftControl);
    step(2);
  }
  void releaseKey() {
    input().releaseKey(platform::Key::LeftControl);
    step();
  }
  void pressButton() {
    input().fingerDown(4, shootButton());
    step(2);
  }
  void releaseButton() {
    input().fingerUp(4, shootButton());
    step();
  }
  void tapButton() {
    engine().screenUi().tap(shootButton());
    step();
  }
};

TEST_F(ShootHintTest, ShootWithoutTheBallSaysSoForAMomentOnceAMatchByEveryControl) {
  struct Case {
    const char* name;
    std::function<void()> press, release;
  };
  const Case cases[] = {
      {"left Ctrl", [this] { pressKey(); }, [this] { releaseKey(); }},
      {"the button held", [this] { pressButton(); }, [this] { releaseButton(); }},
      {"the button tapped", [this] { tapButton(); }, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startMatch();
    sendTheBallAway();
    ASSERT_NE(ball().owner, ball().inputPlayer);
    EXPECT_EQ(shown(), "");
    c.press();
    EXPECT_EQ(shown(), game::ShootHint::kText);
    c.release();
    stepSeconds(game::ShootHint::kSeconds + 0.05);
    EXPECT_EQ(shown(), "");

    // Once a match: the next press without the ball passes in silence.
    sendTheBallAway();
    c.press();
    c.release();
    step(10);
    EXPECT_EQ(shown(), "");
  }
}

TEST_F(ShootHintTest, AShotWithTheBallSaysNothingAndLeavesTheHintForLater) {
  startMatch();
  const game::Player_Script* steered = game::footballer(ball().inputPlayer);
  ASSERT_NE(steered, nullptr);
  const platform::Transform& feet = steered->transform();
  ball().body()->setPosition(feet.position() + feet.forward() * 0.5f + Vec3(0.0f, 0.22f, 0.0f));
  ball().body()->setVelocity(Vec3(0.0f));
  for (int frame = 0; frame < 120 && ball().owner != ball().inputPlayer; ++frame)
    step();
  ASSERT_EQ(ball().owner, ball().inputPlayer) << "he never took the ball";
  pressKey();
  releaseKey();
  for (int frame = 0; frame < 120 && ball().owner; ++frame) {
    EXPECT_EQ(shown(), "") << frame;
    step();
  }
  EXPECT_FALSE(ball().owner) << "no shot left his foot";
  step(30);
  EXPECT_EQ(shown(), "");

  // Nor does a press on the pause screen; the next one in play does.
  waitForPlay();
  sendTheBallAway();
  tap("II");
  waitForAdverts();
  pressKey();
  releaseKey();
  tap("Resume");
  EXPECT_EQ(shown(), "");
  pressKey();
  EXPECT_EQ(shown(), game::ShootHint::kText);
}

}  // namespace
