// The small effects: the typewriter's rhythm, the sky chooser's wrap-around, the mouse
// look's pitch limits, the chase camera, and the helpers.
#include <gtest/gtest.h>

#include "effects/auto_type.h"
#include "effects/helpers.h"
#include "effects/kick_sound.h"
#include "effects/mouse_look.h"
#include "effects/sky_chooser.h"
#include "effects/smooth_follow_camera.h"
#include "platform/audio/audio.h"
#include "platform/gui/immediate_gui.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"
#include "platform/scenes.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "shell/shell_fixture.h"
#include "support/engine_fixture.h"

namespace {

using platform::Vec3;

// Checks the small effects components by building live objects, stepping the engine's frames and
// reading back what changed. Each fixture or test spawns its own objects, sets the component's
// public fields, then drives it through time, input or a velocity set by hand. The times given to
// the stepping calls add up within a test, so an expectation depends on the steps before it. The
// angle helper at the end is a plain function and needs no engine.
class EffectsTest : public testing_support::EngineFixture {};

// ---- typewriter -------------------------------------------------------------------------

class TypewriterTest : public EffectsTest {
 protected:
  // Sets up a label whose own text is the message to type. The text goes in before the component
  // is added, and AutoPlay lets typing begin without a call to StartTyping. It also fills `text`,
  // which `after` reads, so it must be called first.
  game::AutoType& typer(const std::string& message) {
    platform::SceneObject& label = spawn("Label");
    text = &label.addComponent<platform::Text>();
    text->text = message;
    auto& component = label.addComponent<game::AutoType>();
    component.Typer = text;
    component.AutoPlay = true;
    return component;
  }
  // The label at `seconds` from now.
  std::string after(double seconds) {
    stepSeconds(seconds);
    return text->text;
  }
  platform::Text* text = nullptr;
};

// The steps add up: the cursor shows at 0.1 s, is gone at 0.3 s and is back at 0.5 s. The label is
// still blank at 6.7 s, so the wait is measured from the end of the blinking, not from the start.
TEST_F(TypewriterTest, AnEmptyMessageBlinksClearsWaitsAndStartsOver) {
  typer("");
  EXPECT_EQ(after(0.1), "_");
  EXPECT_EQ(after(0.2), "");
  EXPECT_EQ(after(0.2), "_");
  EXPECT_EQ(after(1.4), "");   // 1.9 s: the blink is over
  EXPECT_EQ(after(4.8), "");   // still waiting out the five seconds
  EXPECT_EQ(after(0.2), "_");  // 6.9 s: blinking again
}

TEST_F(TypewriterTest, TheMessageIsTypedALetterAtATimeAndCanBeStopped) {
  game::AutoType& component = typer("GOAL");
  step();
  EXPECT_EQ(text->text, "_");  // the message was taken and the label cleared
  EXPECT_EQ(after(1.8), "G");
  EXPECT_EQ(after(0.12), "GO");
  EXPECT_EQ(after(0.25), "GOAL");
  // Stopping hides the whole label object. Starting again shows it and puts the cursor back within
  // the call itself, as no frame is stepped before the checks.
  component.StopTyping();
  EXPECT_FALSE(text->object().activeSelf());
  component.StartTyping();
  EXPECT_TRUE(text->object().activeSelf());
  EXPECT_EQ(text->text, "_");
}

// The restart comes in the middle of the word, at "GO". If the first run went on beside the
// second, both would add letters and the label would stop being a beginning of "GOAL".
TEST_F(TypewriterTest, TypingStartedAgainStartsTheTextAgain) {
  game::AutoType& component = typer("GOAL");
  step();
  EXPECT_EQ(after(1.95), "GO");
  component.StartTyping();
  EXPECT_EQ(text->text, "_");
  // From here on the label only ever shows the cursor or a beginning of the message.
  for (int frame = 0; frame < 60 * 3; ++frame) {
    step();
    // An empty label passes too, since every string starts with the empty one; that covers the
    // blank half of the cursor's blink.
    ASSERT_TRUE(text->text == "_" || std::string("GOAL").starts_with(text->text)) << text->text;
  }
  EXPECT_EQ(text->text, "GOAL");
}

// ---- kick sound -------------------------------------------------------------------------

TEST_F(EffectsTest, AKickSoundsWhenTheBallIsStruckNotWhenItRollsOrSlows) {
  platform::RigidBody* body = nullptr;
  platform::AudioSource* thump = nullptr;
  build([&] {
    platform::SceneObject& ball = spawn("Ball");
    body = &ball.addComponent<platform::RigidBody>();
    // Without gravity the ball's speed is just what the loop below sets.
    body->setUseGravity(false);
    thump = &ball.addComponent<platform::AudioSource>();
    thump->clip = std::make_shared<platform::AudioClip>("kick", 100, std::vector<float>{0.5f});
    auto& kicks = ball.addComponent<game::KickSound>();
    kicks.ball = body;
    kicks.sound = thump;
  });
  step();
  // The second number is the running total of plays. From 6 to 30 is a strike and makes it 1;
  // easing to 28 and dropping to 2 add nothing; the jump from 2 to 20 is a new strike and makes it
  // 2. The first 6, from rest, is too small to sound.
  for (auto [speed, played] : {std::pair{6.0f, 0}, {30.0f, 1}, {28.0f, 1}, {2.0f, 1}, {20.0f, 2}}) {
    body->setVelocity({speed, 0.0f, 0.0f});
    step();
    EXPECT_EQ(thump->timesPlayed(), played) << speed;
  }
}

// ---- sky chooser ------------------------------------------------------------------------

class SkyChooserTest : public EffectsTest {
 protected:
  SkyChooserTest() {
    engine().screen() = {1280, 720};
    sky = &spawn("Sky");
    sky->addComponent<platform::MeshRenderer>();
    chooser = &spawn("Chooser").addComponent<game::Gui>();
    for (const char* name : {"Day", "Dusk", "Night"}) {
      auto material = std::make_shared<platform::Material>();
      material->name = name;
      chooser->mats.push_back(material);
    }
    chooser->models.emplace_back(sky);
  }
  // Clicks at a point given with y down from the top, as GUI rectangles are.
  void click(float x, float yFromTop) {
    // Input points have y up from the bottom, so 20 from the top becomes 700 on this 720-high
    // screen.
    const platform::Vec2 at{x, 720.0f - yFromTop};
    // Press and release get a frame each, so the GUI sees them as two separate events.
    input().fingerDown(0, at);
    step();
    input().fingerUp(0, at);
    step();
  }
  std::string skyName() const {
    return sky->getComponent<platform::MeshRenderer>()->material->name;
  }

  platform::SceneObject* sky = nullptr;
  game::Gui* chooser = nullptr;
};

TEST_F(SkyChooserTest, PrevAndNextWrapAroundTheList) {
  click(20.0f, 20.0f);  // Prev at the first sky
  EXPECT_EQ(chooser->currentSky, 2);
  EXPECT_EQ(skyName(), "Night");
  click(1250.0f, 20.0f);  // Next at the last
  EXPECT_EQ(chooser->currentSky, 0);
  EXPECT_EQ(skyName(), "Day");
  step();  // the label of the click's frame was drawn before the click was answered
  const auto& draws = engine().gui().drawList();
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws[0].text, "Skysphere : Day");
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(draws[0].rect, (platform::Rect{565.0f, 10.0f, 200.0f, 30.0f}));
}

TEST_F(SkyChooserTest, TheToggleSwapsArrowsForOneButtonPerSky) {
  click(600.0f, 705.0f);  // the toggle at the bottom
  EXPECT_TRUE(chooser->toggle);
  std::vector<platform::Rect> buttons;
  for (const auto& draw : engine().gui().drawList()) {
    if (draw.kind == platform::GuiDrawCommand::Kind::Button) buttons.push_back(draw.rect);
  }
  // One sky in the left column, two on the right.
  EXPECT_EQ(buttons, (std::vector<platform::Rect>{{10.0f, 10.0f, 110.0f, 20.0f},
                                                  {1160.0f, 10.0f, 110.0f, 20.0f},
                                                  {1160.0f, 40.0f, 110.0f, 20.0f}}));
  // This point lies in the last rectangle above, x 1160 to 1270 and y 40 to 60, which belongs to
  // the third sky.
  click(1200.0f, 50.0f);
  EXPECT_EQ(skyName(), "Night");
}

// ---- mouse look and the chase camera ------------------------------------------------------

TEST_F(EffectsTest, MouseLookNeverPitchesPastItsLimits) {
  auto& look = spawn("Head").addComponent<game::MouseLook>();
  // Ten frames at this rate would carry the pitch beyond 60, so the exact value shows the clamp.
  // Looking up is a negative turn about x.
  input().setAxis(platform::kAxisMouseY, 3.0f);
  step(10);
  EXPECT_FLOAT_EQ(look.rotationY, 60.0f);
  EXPECT_NEAR(look.transform().localEulerAngles().x, 300.0f, 1e-3f);  // -60, read in [0, 360)
  input().setAxis(platform::kAxisMouseY, -3.0f);
  step(10);
  EXPECT_FLOAT_EQ(look.rotationY, -60.0f);

  look.axes = game::RotationAxes::MouseX;
  // The yaw builds on the current angles, so they are cleared first; two frames of 15 degrees each
  // then give 30.
  look.transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
  input().setAxis(platform::kAxisMouseY, 0.0f);
  input().setAxis(platform::kAxisMouseX, 1.0f);
  step(2);
  EXPECT_NEAR(look.transform().localEulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(EffectsTest, TheChaseCameraSettlesBehindAndAboveItsTarget) {
  platform::SceneObject& car = spawn("Target");
  car.transform().setPosition({10.0f, 1.0f, 0.0f});
  car.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // facing +x
  auto& follow = spawn("Camera").addComponent<game::SmoothFollowCamera>();
  follow.target = &car;
  // The camera eases toward its place, so it gets five seconds to come within 0.05 of it: 10
  // behind the target, from x 10 to 0, and 5 above, from y 1 to 6.
  stepSeconds(5.0);
  const Vec3 at = follow.transform().position();
  EXPECT_NEAR(at.x, 0.0f, 0.05f);
  EXPECT_NEAR(at.y, 6.0f, 0.05f);
  EXPECT_NEAR(at.z, 0.0f, 0.05f);
  // From there the line to the target is (10, -5, 0), whose unit vector has an x of about 0.89;
  // looking level or down at the target passes, looking away does not.
  EXPECT_GT(glm::dot(follow.transform().forward(), Vec3(1.0f, 0.0f, 0.0f)), 0.8f);
}

TEST(LerpAngle, GoesRoundTheShortSide) {
  struct Case {
    float from, to, t, expected;
  };
  // Results are not wrapped: halfway from 350 to 10 is 360, not 0. A t of 2 counts as 1, and whole
  // turns in the difference drop out, so 750 is reached as 30.
  for (const Case c : {Case{0.0f, 90.0f, 0.5f, 45.0f}, Case{350.0f, 10.0f, 0.5f, 360.0f},
                       Case{10.0f, 350.0f, 0.5f, 0.0f}, Case{0.0f, 90.0f, 2.0f, 90.0f},
                       Case{0.0f, 720.0f + 30.0f, 1.0f, 30.0f}}) {
    EXPECT_NEAR(game::lerpAngle(c.from, c.to, c.t), c.expected, 1e-3f) << c.from << " → " << c.to;
  }
}

// ---- helpers ----------------------------------------------------------------------------

TEST_F(EffectsTest, ScoreDisplaySettersMoveOnlyWhatTheyName) {
  auto& display = spawn("Score").addComponent<game::TweenTest>();
  display.UpdateScoreDisplay({30.0f, 40.0f});
  EXPECT_EQ(display.transform().localPosition(), Vec3(30.0f, 40.0f, 0.0f));
  // The x of 30 set by the call before must survive.
  display.UpdateScoreDisplayY(90.0f);
  EXPECT_EQ(display.transform().localPosition(), Vec3(30.0f, 90.0f, 0.0f));
}

TEST_F(EffectsTest, AKeptObjectOutlivesASceneLoadAndASelfDestructDoesNot) {
  engine().scenes().add("Only", [](platform::Engine& e) { e.world().create("Scenery"); });
  engine().scenes().load(engine(), 0);
  step();
  platform::ObjectRef kept = &spawn("Music");
  kept->addComponent<game::Communicator>();
  // This refers to the object made by the first load. The second load creates another "Scenery",
  // but the reference does not move over to it.
  platform::ObjectRef scenery = world().findByName("Scenery");
  engine().scenes().load(engine(), 0);
  step();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(scenery);
  // The object is gone as soon as the call returns; no frame is stepped before the check.
  kept->addComponent<game::DestroyMe>().ItsDestroyTime();
  EXPECT_FALSE(kept);
}

class ScreenShortcutsTest : public testing_support::ShellFixture {};

// S is tapped first because the main menu is already showing, where M would change nothing that
// could be seen.
TEST_F(ScreenShortcutsTest, MAndSSwitchBetweenTheMainMenuAndTheTeamSelection) {
  addScreen<game::UIScreen>(game::SCREEN_NAME::MAIN_MENU);
  addScreen<game::UIScreen>(game::SCREEN_NAME::SELECTION_MENU);
  build([&] { spawn("Shortcuts").addComponent<game::GameTest>(); });
  step();
  EXPECT_EQ(ui().CurrentScreen(), game::SCREEN_NAME::MAIN_MENU);
  tapKey(platform::Key::S);
  EXPECT_EQ(ui().CurrentScreen(), game::SCREEN_NAME::SELECTION_MENU);
  tapKey(platform::Key::M);
  EXPECT_EQ(ui().CurrentScreen(), game::SCREEN_NAME::MAIN_MENU);
}

}  // namespace
