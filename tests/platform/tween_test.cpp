// The tweening service: eases, loops, delays, callbacks, cancelling, and that it steps in
// real time.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene_object.h"
#include "platform/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "support/engine_fixture.h"

namespace {

using platform::Ease;
using platform::Vec3;

// Checks the ease curves on their own, then runs tweens through the engine and reads back the
// objects and components they change. A tween is started with a target, an end value and a
// duration, and chained setters add delay, loops and callbacks; stepping frames then moves it
// along. Callbacks capture locals of the test by reference, so they must fire only while that test
// is stepping. Without a chosen ease progress is even, which is what makes the half-way values
// below predictable.
TEST(Ease, EveryCurveStartsAtZeroAndEndsWhereItShould) {
  for (int i = 0; i <= static_cast<int>(Ease::Punch); ++i) {
    const auto curve = static_cast<Ease>(i);
    const bool returns = curve == Ease::Shake || curve == Ease::Punch;
    EXPECT_NEAR(platform::ease(curve, 0.0f), 0.0f, 1e-4f) << i;
    EXPECT_NEAR(platform::ease(curve, 1.0f), returns ? 0.0f : 1.0f, 1e-3f) << i;
    for (float t = 0.0f; t <= 1.0f; t += 0.05f)
      EXPECT_TRUE(std::isfinite(platform::ease(curve, t))) << i;
  }
  EXPECT_NEAR(platform::ease(Ease::Linear, 0.25f), 0.25f, 1e-6f);
  EXPECT_LT(platform::ease(Ease::InQuad, 0.5f), 0.5f);
  EXPECT_GT(platform::ease(Ease::OutQuad, 0.5f), 0.5f);
  EXPECT_LT(platform::ease(Ease::InBack, 0.2f), 0.0f);  // pulls back before it goes
}

class TweenTest : public testing_support::EngineFixture {
 protected:
  platform::Tweens& tweens() { return engine().tweens(); }
  // The fixture base is built before this member, so the world already exists when the box is
  // spawned.
  platform::SceneObject& box = spawn("box");
};

TEST_F(TweenTest, MovesFromWhereTheObjectIsAndCompletesOnce) {
  box.transform().setPosition({10.0f, 0.0f, 0.0f});
  int started = 0, completed = 0;
  tweens().move(box, {20.0f, 0.0f, 0.0f}, 1.0f).setOnStart([&] { ++started; }).setOnComplete([&] {
    ++completed;
  });
  stepSeconds(0.5);
  // The box covers 10 units in a second, about 0.17 a frame, so the tolerance allows for one frame
  // more or less.
  EXPECT_NEAR(box.transform().position().x, 15.0f, 0.2f);
  EXPECT_EQ(started, 1);
  stepSeconds(0.6);
  // Compared exactly: the last step must land on the target itself, not on a rounded
  // interpolation.
  EXPECT_EQ(box.transform().position(), Vec3(20.0f, 0.0f, 0.0f));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tweens().isTweening(box));
}

TEST_F(TweenTest, TheStartCallbackRunsAfterTheDelayAndItsPlacementIsTheStart) {
  int started = 0;
  tweens().scale(box, {3.0f, 3.0f, 3.0f}, 1.0f).setDelay(0.5f).setOnStart([&] {
    ++started;
    box.transform().setLocalScale({1.0f, 1.0f, 1.0f});
  });
  // Changed during the delay to show when the start value is read. Half way from the callback's 1
  // to 3 is 2, while from 9 it would be 6.
  box.transform().setLocalScale({9.0f, 9.0f, 9.0f});
  stepSeconds(0.4);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(box.transform().localScale().x, 9.0f);
  stepSeconds(0.6);  // half a second into the pass
  EXPECT_EQ(started, 1);
  EXPECT_NEAR(box.transform().localScale().x, 2.0f, 0.1f);
}

// Frames long enough that a lost part of one would show.
TEST_F(TweenTest, TheFrameInWhichADelayEndsPutsWhatIsLeftOfItIntoTheTween) {
  tweens().move(box, {10.0f, 0.0f, 0.0f}, 1.0f).setDelay(0.3f);
  engine().runFrame(0.2);
  EXPECT_EQ(box.transform().position().x, 0.0f);
  // This frame reaches 0.4 s, 0.1 past the delay, so the box has already moved 1 unit of its 10.
  // The next full frame brings it to 3.
  engine().runFrame(0.2);
  EXPECT_NEAR(box.transform().position().x, 1.0f, 1e-4f);
  engine().runFrame(0.2);
  EXPECT_NEAR(box.transform().position().x, 3.0f, 1e-4f);
}

TEST_F(TweenTest, PingPongGoesThereAndBackForEachLoop) {
  int completed = 0;
  tweens().move(box, {4.0f, 0.0f, 0.0f}, 0.5f).setLoopPingPong(2).setOnComplete([&] {
    ++completed;
  });
  // One loop is a pass out and a pass back. Two loops of 0.5 s passes take 2 s, so completion must
  // not come at 1 s, when the box is home for the first time.
  stepSeconds(0.5);
  EXPECT_NEAR(box.transform().position().x, 4.0f, 1e-4f);
  stepSeconds(0.5);
  EXPECT_NEAR(box.transform().position().x, 0.0f, 1e-4f);
  EXPECT_EQ(completed, 0);
  stepSeconds(1.0);
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(box.transform().position().x, 0.0f, 1e-4f);
}

TEST_F(TweenTest, ClampLoopsStartOverAndEndlessLoopsNeverComplete) {
  int completed = 0;
  tweens().move(box, {4.0f, 0.0f, 0.0f}, 0.5f).setLoopClamp(3).setOnComplete([&] { ++completed; });
  // Three passes of 0.5 s take 1.5 s. At 0.75 s the second pass is half done, which puts the box
  // at 2 again.
  stepSeconds(0.75);
  EXPECT_NEAR(box.transform().position().x, 2.0f, 0.2f);  // back at the start, half way again
  stepSeconds(1.0);
  EXPECT_EQ(completed, 1);

  platform::SceneObject& spinner = spawn("spinner");
  // A repeat count of -1 means without end, so after ten full turns the tween is still there.
  tweens().rotateAround(spinner, {0.0f, 0.0f, 1.0f}, -360.0f, 1.0f).setRepeat(-1);
  stepSeconds(10.0);
  EXPECT_TRUE(tweens().isTweening(spinner));
}

TEST_F(TweenTest, RotateAroundTurnsByTheAngleAboutTheLocalAxis) {
  tweens().rotateAround(box, {0.0f, 1.0f, 0.0f}, 90.0f, 0.5f);
  stepSeconds(0.6);
  EXPECT_NEAR(box.transform().eulerAngles().y, 90.0f, 1e-2f);
}

TEST_F(TweenTest, CancelStopsWithoutCompletionAndDestroyedTargetsDropOut) {
  int completed = 0;
  tweens().move(box, {4.0f, 0.0f, 0.0f}, 1.0f).setOnComplete([&] { ++completed; });
  // One frame runs first, so that cancel meets a tween already under way.
  step();
  tweens().cancel(box);
  stepSeconds(2.0);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(tweens().count(), 0u);

  platform::SceneObject& panel = spawn("panel");
  auto& group = panel.addComponent<platform::CanvasGroup>();
  // The tween's target is the component, but what gets destroyed is the object that holds it. The
  // tween must still drop out, and without calling its completion.
  tweens().alpha(group, 0.0f, 1.0f).setOnComplete([&] { ++completed; });
  world().destroy(panel);
  stepSeconds(2.0);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenTest, ColourAndAlphaTweenTheirComponents) {
  auto& image = box.addComponent<platform::Image>();
  auto& group = box.addComponent<platform::CanvasGroup>();
  image.color = {1.0f, 1.0f, 1.0f, 1.0f};
  tweens().colour(image, {0.0f, 0.0f, 0.0f, 1.0f}, 0.5f);
  // Both tweens work on components of the same object, and neither may replace the other.
  tweens().alpha(group, 0.25f, 0.5f);
  stepSeconds(0.6);
  EXPECT_EQ(image.color, platform::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(group.alpha, 0.25f);
}

TEST_F(TweenTest, TweensRunWhileTheGameIsPaused) {
  // Game time stands still from here, so only real time can carry the box to its end.
  engine().time().setTimeScale(0.0f);
  tweens().move(box, {1.0f, 0.0f, 0.0f}, 0.2f);
  stepSeconds(0.3);
  EXPECT_EQ(box.transform().position().x, 1.0f);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
  // The callback adds a tween while the service is still stepping the one that ended, so its store
  // must bear growing at that moment. Both take 0.4 s together, inside the 0.5 s stepped below.
  tweens().move(box, {1.0f, 0.0f, 0.0f}, 0.2f).setOnComplete([&] {
    tweens().move(box, {2.0f, 0.0f, 0.0f}, 0.2f);
  });
  stepSeconds(0.5);
  EXPECT_NEAR(box.transform().position().x, 2.0f, 1e-4f);
}

}  // namespace
