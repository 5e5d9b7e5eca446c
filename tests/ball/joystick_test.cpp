// The touch joystick: latching, following inside its box, touch-pad travel, dead zone,
// taps, one finger handed from one joystick to another, and the pad it moves on.
#include <gtest/gtest.h>

#include "ball/joystick_base.h"
#include "ball/joystick_script.h"
#include "platform/globals.h"
#include "platform/gui/screen_texture.h"
#include "platform/log.h"
#include "support/engine_fixture.h"

namespace {

using platform::Vec2;

// Fixture for one or more joysticks on a screen of fixed size, each built through makeJoystick and
// then driven with finger events and steps. The finger coordinates in the tests are worked out by
// hand from this screen, so a change of its size or of the graphic's box means redoing them.
class JoystickTest : public testing_support::EngineFixture {
 protected:
  // At 1280 × 720 the anchors used here fall on whole pixels: x 0.25 is 320, 0.5 is 640, 0.75 is
  // 960, and y 0.5 is 360.
  JoystickTest() { engine().screen() = {1280, 720}; }

  // A 100 × 100 joystick anchored at `anchor` (screen fractions), centred on it.
  game::Joystick_Script& makeJoystick(Vec2 anchor, bool touchPad = false, bool withTexture = true) {
    game::Joystick_Script* joystick = nullptr;
    build([&] {
      platform::SceneObject& object = spawn("joystick", "joystick");
      object.transform().setPosition({anchor.x, anchor.y, 0.0f});
      auto& graphic = object.addComponent<platform::ScreenTexture>();
      // Without this the graphic keeps no texture, which is the case the error test asks for with
      // its third argument.
      if (withTexture) graphic.texture = std::make_shared<platform::Texture>();
      // The offset of minus half the size is what centres the box: an anchor at (320, 360) gives a
      // left edge of 270 and a lower edge of 310. Half the box, 50 pixels, is the travel that
      // counts as full deflection in every test below.
      graphic.pixelRect = {-50.0f, -50.0f, 100.0f, 100.0f};
      joystick = &object.addComponent<game::Joystick_Script>();
      joystick->touchPad = touchPad;
      // Fading goes with the touch pad here, so only the touch-pad test can check the two alphas.
      joystick->fadeGUI = touchPad;
    });
    return *joystick;
  }
};

TEST_F(JoystickTest, TheGraphicFollowsTheFingerInsideItsBoxAndTheValueSaturates) {
  game::Joystick_Script& stick = makeJoystick({0.25f, 0.5f});  // centre (320, 360)
  EXPECT_EQ(stick.defaultRect, (platform::Rect{270.0f, 310.0f, 100.0f, 100.0f}));
  input().fingerDown(0, {320.0f, 360.0f});
  step();
  EXPECT_TRUE(stick.isFingerDown());
  EXPECT_EQ(stick.position, Vec2(0.0f));

  // 25 pixels right of the centre, over a half width of 50, gives 0.5.
  input().fingerMove(0, {345.0f, 360.0f});
  step();
  EXPECT_NEAR(stick.position.x, 0.5f, 1e-5f);
  // Compared exactly, since with a single joystick the shared axis should carry its value
  // unchanged.
  EXPECT_EQ(input().virtualAxis("Horizontal"), stick.position.x);

  // Far outside the box and at the bottom of the screen: the offset of (580, -360) is cut to (1,
  // -1), and the graphic halts at its boundary instead of leaving with the finger.
  input().fingerMove(0, {900.0f, 0.0f});
  step();
  EXPECT_EQ(stick.position, Vec2(1.0f, -1.0f));
  EXPECT_EQ(stick.gui->pixelRect.x, stick.guiBoundary.max.x);

  input().fingerUp(0, {900.0f, 0.0f});
  step();
  EXPECT_FALSE(stick.isFingerDown());
  // One step after the release is enough for the graphic to be back. The axis, last driven to -1,
  // is read a step later.
  EXPECT_EQ(stick.gui->pixelRect, stick.defaultRect);
  step();
  EXPECT_EQ(input().virtualAxis("Vertical"), 0.0f);
}

TEST_F(JoystickTest, ItsPadStaysAtRestUnderTheMovingKnobAndHidesWithIt) {
  game::Joystick_Script& stick = makeJoystick({0.25f, 0.5f});
  platform::ScreenTexture* pad = nullptr;
  build([&] {
    // The pad is a child of the joystick's object. That is why switching the parent off below is
    // enough to hide it, with no step between.
    platform::SceneObject& object = spawn("pad", "", &stick.object());
    pad = &object.addComponent<platform::ScreenTexture>();
    object.addComponent<game::JoystickBase>().stick = &stick;
  });
  input().fingerDown(0, {320.0f, 360.0f});
  step();
  // Moves the knob by (25, 20), so the two rectangles can no longer agree by accident.
  input().fingerMove(0, {345.0f, 380.0f});
  step();
  EXPECT_NE(stick.gui->screenRect(), stick.defaultRect);
  EXPECT_EQ(pad->screenRect(), stick.defaultRect);
  std::vector<platform::LayeredScreenTexture> drawn;
  platform::gatherScreenTexturesInDrawOrder(world(), drawn);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn.front().element, pad);  // under the knob

  stick.object().setActive(false);
  EXPECT_FALSE(pad->isActiveAndEnabled());
}

TEST_F(JoystickTest, ATouchPadMeasuresTravelFromWhereTheFingerWentDown) {
  game::Joystick_Script& pad = makeJoystick({0.5f, 0.5f}, true);
  step();
  EXPECT_FLOAT_EQ(pad.gui->color.a, game::Joystick_Script::kReleasedAlpha);
  // Ten pixels off the centre on both axes, so a value measured from the centre would differ from
  // one measured from the touch.
  input().fingerDown(3, {630.0f, 350.0f});
  step();
  EXPECT_FLOAT_EQ(pad.gui->color.a, game::Joystick_Script::kTouchedAlpha);
  input().fingerMove(3, {680.0f, 350.0f});  // half the zone's width
  step();
  EXPECT_FLOAT_EQ(pad.position.x, 1.0f);
  // From the touch at (630, 350) this is (170, -20). Over 50 that makes 3.4, cut to 1, and -0.4,
  // which shows that each axis is limited by itself.
  input().fingerMove(3, {800.0f, 330.0f});
  step();
  EXPECT_FLOAT_EQ(pad.position.x, 1.0f);
  EXPECT_FLOAT_EQ(pad.position.y, -0.4f);
}

TEST_F(JoystickTest, TheDeadZoneCutsSmallValuesAndNormalisingRescalesTheRest) {
  struct Case {
    float raw;
    bool normalize;
    float expected;
  };
  // With a zone of 0.2 the normalised result is (0.6 - 0.2) / (1 - 0.2) = 0.5, and -1 stays -1
  // because the sign is kept. Without normalising, 0.6 passes unchanged while -0.19 still falls
  // inside the zone.
  const Case cases[] = {{0.1f, true, 0.0f},
                        {0.6f, true, 0.5f},
                        {-1.0f, true, -1.0f},
                        {0.6f, false, 0.6f},
                        {-0.19f, false, 0.0f}};
  game::Joystick_Script& stick = makeJoystick({0.25f, 0.5f});
  stick.deadZone = {0.2f, 0.2f};
  for (const Case& c : cases) {
    stick.normalize = c.normalize;
    // The finger lands straight on the offset, with no move after it: raw 0.6 is 30 pixels, so x
    // is 350.
    input().fingerDown(0, {320.0f + c.raw * 50.0f, 360.0f});
    step();
    // The graphic centres on the finger, so the raw value is the finger's offset.
    EXPECT_NEAR(stick.position.x, c.expected, 1e-4f) << c.raw << (c.normalize ? " normalised" : "");
    input().fingerUp(0, {320.0f, 360.0f});
    step(20);
  }
}

TEST_F(JoystickTest, ADeadZoneOfOneLeavesNothingLiveAndANegativeOneNoDrift) {
  game::Joystick_Script& pad = makeJoystick({0.5f, 0.5f}, true);
  pad.normalize = true;
  // Rescaling by (1 - 1) / (1 - 1) has no value, so full deflection under such a zone has to come
  // out as plain zero.
  pad.deadZone = {1.0f, 1.0f};
  input().fingerDown(0, {630.0f, 350.0f});
  step();
  input().fingerMove(0, {900.0f, 350.0f});  // full deflection: exactly 1 before the zone
  step();
  EXPECT_EQ(pad.position, Vec2(0.0f));
  input().fingerUp(0, {900.0f, 350.0f});
  step();
  // Rescaling a resting 0 with this zone would give 0.2 / 1.2, about 0.17, a drift with no finger
  // down.
  pad.deadZone = {-0.2f, -0.2f};
  step();  // at rest
  EXPECT_EQ(pad.position, Vec2(0.0f));
  EXPECT_EQ(input().virtualAxis("Horizontal"), 0.0f);
}

TEST_F(JoystickTest, TapsWithinTheWindowCountUpThenTheCountFalls) {
  game::Joystick_Script& stick = makeJoystick({0.25f, 0.5f});
  EXPECT_EQ(stick.tapCount, -1);
  step();
  EXPECT_EQ(stick.tapCount, 0);
  const Vec2 at(320.0f, 360.0f);
  input().fingerDown(0, at);
  step();
  EXPECT_EQ(stick.tapCount, 1);
  input().fingerUp(0, at);
  stepSeconds(0.2);
  // Another finger, ten pixels away, still makes it two: the count belongs to the joystick and not
  // to a finger.
  input().fingerDown(1, {330.0f, 360.0f});
  step();
  EXPECT_EQ(stick.tapCount, 2);
  input().fingerUp(1, at);
  stepSeconds(0.3);
  EXPECT_EQ(stick.tapCount, 0);
}

TEST_F(JoystickTest, AFingerMovedOntoASecondJoystickIsHandedOver) {
  game::Joystick_Script& left = makeJoystick({0.25f, 0.5f});
  game::Joystick_Script& right = makeJoystick({0.75f, 0.5f});
  input().fingerDown(0, {320.0f, 360.0f});
  step();
  EXPECT_TRUE(left.isFingerDown());
  // 960 is the centre of the right joystick. Both results are read after the same step, so the
  // finger is not left with two holders or none.
  input().fingerMove(0, {960.0f, 360.0f});
  step();
  EXPECT_TRUE(right.isFingerDown());
  EXPECT_FALSE(left.isFingerDown());
}

TEST_F(JoystickTest, SeveralJoysticksAddUpAndAnIdleOneOverwritesNothing) {
  game::Joystick_Script& left = makeJoystick({0.25f, 0.5f});
  game::Joystick_Script& right = makeJoystick({0.75f, 0.5f});
  input().fingerDown(0, {320.0f, 360.0f});
  step();
  // (25, -25) over 50 gives 0.5 and -0.5, while the right joystick lies idle and must not write
  // its zeros over them.
  input().fingerMove(0, {345.0f, 335.0f});  // the first half right and half down
  step();
  EXPECT_NEAR(input().virtualAxis("Horizontal"), 0.5f, 1e-5f);
  EXPECT_NEAR(input().virtualAxis("Vertical"), -0.5f, 1e-5f);
  input().fingerDown(1, {960.0f, 360.0f});
  step();
  // Adds another 0.5 to the horizontal sum, making 1. Its own vertical value is 0, so the -0.5 of
  // the first has to survive.
  input().fingerMove(1, {985.0f, 360.0f});  // and the second half right too
  step();
  EXPECT_NEAR(input().virtualAxis("Horizontal"), 1.0f, 1e-5f);
  EXPECT_NEAR(input().virtualAxis("Vertical"), -0.5f, 1e-5f);
  (void)left;
  (void)right;
}

TEST_F(JoystickTest, AJoystickOfAReloadedSceneJoinsTheSharedListAndDeadOnesDrop) {
  game::Joystick_Script& first = makeJoystick({0.25f, 0.5f});
  world().destroy(first.object());
  step();
  game::Joystick_Script& later = makeJoystick({0.75f, 0.5f});
  // The list lives in the engine's globals, looked up by type, so it outlasts any one joystick and
  // could still hold the destroyed one.
  const auto& shared = engine().globals().get<game::JoystickShared>();
  ASSERT_EQ(shared.joysticks.size(), 1u);
  EXPECT_EQ(shared.joysticks.front().get(), &later);
}

TEST_F(JoystickTest, WithoutATextureTheJoystickReportsAndSwitchesItsObjectOff) {
  game::Joystick_Script& stick = makeJoystick({0.25f, 0.5f}, false, false);
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "Joystick object requires a valid texture!"));
  // Off as soon as makeJoystick returns, before any step.
  EXPECT_FALSE(stick.object().activeSelf());
}

TEST_F(JoystickTest, ATaggedObjectWithoutAJoystickIsReportedAndTheNextJoystickTriesAgain) {
  // Carries the joystick tag but no joystick component, and is there before the real one looks for
  // its fellows.
  spawn("impostor", "joystick");
  makeJoystick({0.25f, 0.5f});
  EXPECT_TRUE(log.contains(platform::LogLevel::Error,
                           "Error collecting Joystick objects: Joystick gameObject found without a "
                           "suitable Joystick component."));
  // Had the flag been set by the failed search, later joysticks would take the list as complete
  // and not look again.
  EXPECT_FALSE(engine().globals().get<game::JoystickShared>().enumeratedJoysticks);
  step();  // a joystick that failed its creation stays idle
  EXPECT_EQ(input().virtualAxis("Horizontal"), 0.0f);
}

}  // namespace
