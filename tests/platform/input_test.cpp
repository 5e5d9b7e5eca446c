// Keys, touches and axes as a feeder hands them to the frame.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "support/engine_fixture.h"

namespace {

using platform::Key;
using platform::TouchPhase;

// Copies what input reported during its frame, since edges clear at the frame's end.
class Sampler : public platform::Component {
 public:
  // Each frame the component runs overwrites these, so after step(3) or stepSeconds a test sees
  // only the last frame's values.
  bool pressed = false, held = false, released = false;
  std::vector<platform::Touch> touches;

 protected:
  void onFrame() override {
    const platform::Input& in = engine().input();
    pressed = in.keyPressed(Key::Space);
    held = in.keyHeld(Key::Space);
    released = in.keyReleased(Key::Space);
    // Copies the whole list, so a test can index it after the step even when the engine has moved
    // on to other touches.
    touches = in.touches();
  }
};

class InputTest : public testing_support::EngineFixture {
 protected:
  // Initialised after the fixture base is built, which spawn needs. The tests feed input first and
  // step afterwards, because the sampler learns nothing until a frame runs.
  Sampler& sampler = spawn("sampler").addComponent<Sampler>();
};

TEST_F(InputTest, KeysReportPressedHeldAndReleasedOnTheRightFrames) {
  input().pressKey(Key::Space);
  step();
  EXPECT_TRUE(sampler.pressed);
  EXPECT_TRUE(sampler.held);
  // No event is fed before this step: the pressed edge is gone, while held lasts until a release
  // is fed.
  step();
  EXPECT_FALSE(sampler.pressed);
  EXPECT_TRUE(sampler.held);
  input().releaseKey(Key::Space);
  step();
  EXPECT_TRUE(sampler.released);
  EXPECT_FALSE(sampler.held);
  step();
  EXPECT_FALSE(sampler.released);
}

// The keyboard's repeat, or a gamepad button fed as the same key, tells of a key that is
// already down.
TEST_F(InputTest, AKeyToldDownAgainWhileHeldIsNotPressedAgain) {
  input().pressKey(Key::Space);
  step();
  for (int frame = 0; frame < 3; ++frame) {
    input().pressKey(Key::Space);
    step();
    EXPECT_FALSE(sampler.pressed) << frame;
    EXPECT_TRUE(sampler.held) << frame;
  }
  // Only a release lets the next press count as a new one. It gets a frame of its own here, so the
  // last check does not depend on both events landing in one frame.
  input().releaseKey(Key::Space);
  step();
  input().pressKey(Key::Space);
  step();
  EXPECT_TRUE(sampler.pressed);
}

// Both events arrive before a single step. The two edges are each kept for that frame, while held
// shows only where the key ended up, which is up.
TEST_F(InputTest, ATapBetweenTwoFramesIsStillSeen) {
  input().pressKey(Key::Space);
  input().releaseKey(Key::Space);
  step();
  EXPECT_TRUE(sampler.pressed);
  EXPECT_TRUE(sampler.released);
  EXPECT_FALSE(sampler.held);
}

TEST_F(InputTest, FingersGoThroughBeganMovedStationaryAndEnded) {
  input().fingerDown(3, {100.0f, 50.0f});
  step();
  ASSERT_EQ(sampler.touches.size(), 1u);
  EXPECT_EQ(sampler.touches[0].fingerId, 3);
  EXPECT_EQ(sampler.touches[0].phase, TouchPhase::Began);

  input().fingerMove(3, {120.0f, 50.0f});
  step();
  EXPECT_EQ(sampler.touches[0].phase, TouchPhase::Moved);
  // The delta is the new position less the one of the frame before: 120 - 100 = 20 across and 50 -
  // 50 = 0 up.
  EXPECT_EQ(sampler.touches[0].deltaPosition, platform::Vec2(20.0f, 0.0f));
  // The finger is still down but nothing was fed for it, so its phase falls to Stationary without
  // any call from the feeder.
  step();
  EXPECT_EQ(sampler.touches[0].phase, TouchPhase::Stationary);

  input().fingerUp(3, {120.0f, 50.0f});
  step();
  EXPECT_EQ(sampler.touches[0].phase, TouchPhase::Ended);
  step();
  EXPECT_TRUE(sampler.touches.empty());
}

// A touch carries one phase per frame, so the lift that came in the same frame as the landing is
// held over and shown in the next one. Code that waits for Ended therefore still gets it, one
// frame late.
TEST_F(InputTest, AQuickFlickStillShowsBeganThenEnded) {
  input().fingerDown(0, {10.0f, 10.0f});
  input().fingerUp(0, {10.0f, 10.0f});
  step();
  ASSERT_EQ(sampler.touches.size(), 1u);
  EXPECT_EQ(sampler.touches[0].phase, TouchPhase::Began);
  step();
  ASSERT_EQ(sampler.touches.size(), 1u);
  EXPECT_EQ(sampler.touches[0].phase, TouchPhase::Ended);
}

TEST_F(InputTest, QuickTapsInOnePlaceCountUp) {
  for (int expected = 1; expected <= 3; ++expected) {
    input().fingerDown(0, {200.0f, 200.0f});
    step();
    EXPECT_EQ(sampler.touches.at(0).tapCount, expected);
    input().fingerUp(0, {200.0f, 200.0f});
    // Three frames let Ended be reported and the touch leave the list before the next landing.
    // With the landing frame that makes four frames a tap, well under a tenth of a second, so the
    // taps count as one run.
    step(3);
  }
  // A second without a tap ends the run: the same finger in the same place starts again at 1
  // instead of reaching 4.
  stepSeconds(1.0);
  input().fingerDown(0, {200.0f, 200.0f});
  step();
  EXPECT_EQ(sampler.touches.at(0).tapCount, 1);
}

TEST_F(InputTest, PhysicalAndVirtualAxesAreSeparateLayersUnderTheSameNames) {
  input().setAxis(platform::kAxisHorizontal, 1.0f);
  input().setVirtualAxis(platform::kAxisHorizontal, 0.5f);
  EXPECT_EQ(input().axis("Horizontal"), 1.0f);
  EXPECT_EQ(input().virtualAxis("Horizontal"), 0.5f);
  EXPECT_EQ(input().axis("Vertical"), 0.0f);

  // An unknown name reads as 0 rather than failing. It is read twice so that the count of 1 below
  // shows the message is not repeated at each read.
  EXPECT_EQ(input().axis("Jump"), 0.0f);
  EXPECT_EQ(input().axis("Jump"), 0.0f);
  EXPECT_EQ(log.count("Input axis \"Jump\" is not set up; it reads 0"), 1);
}

TEST_F(InputTest, ScriptedTouchesStandAsGivenForTheFrame) {
  // No fingerDown came before, yet the touch arrives as Moved with its tap count of 2: the given
  // values are not worked out again from earlier frames.
  input().setTouches({{7, {5.0f, 5.0f}, {0.0f, 0.0f}, TouchPhase::Moved, 2}});
  step();
  ASSERT_EQ(sampler.touches.size(), 1u);
  EXPECT_EQ(sampler.touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(sampler.touches[0].tapCount, 2);
}

}  // namespace
