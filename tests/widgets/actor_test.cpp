// Actors: which tweens each acting starts, its start and stop events, the acting flag, and
// the widget hide handle.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "widgets/actor.h"
#include "widgets/widget_tween.h"

namespace {

using Orvix::Actor::ActingType;
using Orvix::Actor::Actor;
using Orvix::Actor::LoopType;
using platform::Vec3;
using platform::Vec4;

// Gives each test one actor with passes of 0.5 seconds and counts its start and stop events. Tests
// choose the type and range, start the acting, and step frames to see where it has got to.
class ActorTest : public testing_support::EngineFixture {
 protected:
  ActorTest() {
    // Positions are given as fractions of the screen, and this size makes them easy to check:
    // (0.1, 0.2) is (100, 100) in pixels.
    engine().screen() = {1000, 500};
    build([&] {
      element = &spawn("Element");
      element->addComponent<platform::RectTransform>();
      actor = &element->addComponent<Actor>();
    });
    // Set after the build scope has closed, so the creation hooks still saw the default settings.
    // The first frame has not run yet, which is why a test can still switch on auto-play.
    actor->ActorData.IsActive = true;
    actor->ActorData.Time = 0.5f;
    actor->OnStart.add([&] { ++starts; });
    actor->OnStop.add([&] { ++stops; });
  }
  Vec3 scale() const { return element->transform().localScale(); }
  Vec3 position() const { return element->transform().position(); }

  platform::SceneObject* element = nullptr;
  Actor* actor = nullptr;
  int starts = 0, stops = 0;
};

TEST_F(ActorTest, AnInactiveActorDoesNothingEitherWay) {
  actor->ActorData.IsActive = false;
  actor->PerformActing();
  actor->PerformReverseActing();
  step();
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(engine().tweens().count(), 0u);
  // A refused acting does not use up the first run.
  EXPECT_TRUE(actor->onFirstRun());
}

TEST_F(ActorTest, ScaleLoopsPingPongWhileTheActingFlagIsUp) {
  // With ping-pong a count of 2 means two round trips: 0.5 seconds out and 0.5 back, twice, so 2
  // seconds in all. That is why no stop has come after one second.
  actor->ActorData.TweenCount = 2;
  actor->ActorData.From = {1.0f, 1.0f, 1.0f, 0.0f};
  actor->ActorData.To = {2.0f, 2.0f, 2.0f, 0.0f};
  actor->PerformActing();
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(actor->onFirstRun());
  step();
  EXPECT_TRUE(actor->ActorData.IsActing);
  stepSeconds(0.5);
  EXPECT_NEAR(scale().x, 2.0f, 0.05f);
  stepSeconds(0.5);
  EXPECT_NEAR(scale().x, 1.0f, 0.05f);
  EXPECT_EQ(stops, 0);
  stepSeconds(1.0);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(actor->ActorData.IsActing);
}

TEST_F(ActorTest, ScaleOnceAndItsReverse) {
  actor->ActorData.IsOnce = true;
  actor->ActorData.From = {1.0f, 1.0f, 1.0f, 0.0f};
  actor->ActorData.To = {3.0f, 3.0f, 3.0f, 0.0f};
  actor->PerformActing();
  // 0.6 seconds is longer than the pass, so the end value can be compared exactly.
  stepSeconds(0.6);
  EXPECT_EQ(scale(), Vec3(3.0f));
  actor->PerformReverseActing();
  stepSeconds(0.6);
  EXPECT_EQ(scale(), Vec3(1.0f));
  EXPECT_EQ(starts, 1);  // reverse actings do not announce a start
  // The stop event does come for both directions, unlike the start.
  EXPECT_EQ(stops, 2);
}

TEST_F(ActorTest, RotationWithNeitherLoopNorOnceOnlyAnnouncesItsStart) {
  actor->Type = ActingType::Rotation;
  actor->PerformActing();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(engine().tweens().count(), 0u);
  actor->PerformReverseActing();
  EXPECT_EQ(engine().tweens().count(), 0u);
}

TEST_F(ActorTest, RotationStartingOverSpinsEndlesslyAboutTheForwardAxis) {
  actor->Type = ActingType::Rotation;
  actor->ActorData.IsLoop = true;
  actor->ActorData.LoopType = LoopType::StartOver;
  // One turn takes 0.5 seconds, so 0.125 seconds is a quarter turn clockwise, from 0 to -90, which
  // reads as 270. A frame turns it by 12 degrees and 0.125 seconds is 7.5 frames, so rounding
  // alone can put it 6 degrees off; the tolerance of 10 allows for that.
  actor->ActorData.From = {0.0f, 0.0f, 1.0f, 0.0f};  // one turn a pass, clockwise
  actor->PerformActing();
  stepSeconds(0.125);
  EXPECT_NEAR(element->transform().eulerAngles().z, 270.0f, 10.0f);
  stepSeconds(10.0);
  EXPECT_TRUE(actor->ActorData.IsActing);
  EXPECT_TRUE(engine().tweens().isTweening(*element));
}

// How far apart two angles are, the short way round.
float apart(float a, float b) {
  // The remainder lies between -180 and 180, so 359 and 1 come out 2 apart and not 358.
  return std::abs(std::remainder(a - b, 360.0f));
}

TEST_F(ActorTest, RotationsTurnFromTheirFromAngleToTheirToAngleAsWritten) {
  actor->Type = ActingType::Rotation;
  actor->ActorData.IsOnce = true;
  actor->ActorData.TweenCount = 1;
  struct Case {
    float from, to, halfway;
  };
  // The halfway angle tells the direction: 0 to 270 must pass 135, while the short way round would
  // pass 315. Likewise -30 to 30 must pass 0 and not 180.
  for (const Case& c : {Case{-30.0f, 30.0f, 0.0f}, Case{0.0f, 270.0f, 135.0f}}) {
    actor->ActorData.From = {0.0f, 0.0f, c.from, 0.0f};
    actor->ActorData.To = {0.0f, 0.0f, c.to, 0.0f};
    actor->PerformActing();
    stepSeconds(0.25);
    EXPECT_LT(apart(element->transform().eulerAngles().z, c.halfway), 3.0f)
        << c.from << "→" << c.to;
    stepSeconds(0.4);
    EXPECT_LT(apart(element->transform().eulerAngles().z, c.to), 0.1f);
  }
}

TEST_F(ActorTest, AWidgetTurnsInAsWrittenAndOutTheShortWay) {
  Orvix::Widget::Tweens tweens;
  tweens.IsRotation = true;
  tweens.TweenType = platform::Ease::Linear;
  // The order is time, end, start, the reverse of the actor's From and To: this turns from 0 to
  // 270.
  tweens.sRotation = {0.5f, Vec3(0.0f, 0.0f, 270.0f), Vec3(0.0f, 0.0f, 0.0f)};
  tweens.eRotation = {0.0f, 0.0f, 30.0f};
  tweens.PerformOnShowTweens(*element);
  stepSeconds(0.25);
  EXPECT_LT(apart(element->transform().eulerAngles().z, 135.0f), 3.0f);  // three quarters round
  stepSeconds(0.3);
  element->transform().setEulerAngles({0.0f, 0.0f, -30.0f});  // read back as 330
  tweens.PerformOnHideTweens(*element, {});
  // Hiding takes its time from sRotation as well, so this is halfway. From 330 to 30 the short way
  // passes 0, while turning back through the written numbers would pass 180.
  stepSeconds(0.25);
  EXPECT_LT(apart(element->transform().eulerAngles().z, 0.0f), 3.0f);
}

TEST_F(ActorTest, PositionStartingOverJumpsBackAndAnnouncesEachPass) {
  actor->Type = ActingType::Position;
  actor->ActorData.LoopType = LoopType::StartOver;
  actor->ActorData.From = {0.1f, 0.2f, 0.0f, 0.0f};
  actor->ActorData.To = {0.5f, 0.2f, 0.0f, 0.0f};
  actor->PerformActing();
  // No frame has run yet: the acting itself puts the element at its start.
  EXPECT_EQ(position(), Vec3(100.0f, 100.0f, 0.0f));
  EXPECT_EQ(actor->startPosition(), Vec3(100.0f, 100.0f, 0.0f));
  stepSeconds(0.25);
  EXPECT_NEAR(position().x, 300.0f, 10.0f);
  // 0.55 seconds in all is 0.05 into the second pass, about x = 140 at an even pace.
  stepSeconds(0.3);  // past the end of the first pass: back at the start and going again
  EXPECT_LT(position().x, 200.0f);
  EXPECT_EQ(starts, 2);
  stepSeconds(1.0);
  // After 1.55 seconds passes have begun at 0, 0.5, 1.0 and 1.5, and each one raised a start
  // event.
  EXPECT_EQ(starts, 4);
}

TEST_F(ActorTest, ColourWhereOnlyTheAlphaDiffersFadesTheGroupAndLeavesTheImage) {
  actor->Type = ActingType::Color;
  actor->ActorData.IsOnce = true;
  auto& image = element->addComponent<platform::Image>();
  auto& group = element->addComponent<platform::CanvasGroup>();
  // A colour unlike both From and To, so any write to the image would show.
  image.color = {0.2f, 0.4f, 0.6f, 1.0f};
  actor->ActorData.From = {1.0f, 1.0f, 1.0f, 1.0f};
  actor->ActorData.To = {1.0f, 1.0f, 1.0f, 0.0f};
  actor->PerformActing();
  EXPECT_FLOAT_EQ(group.alpha, 1.0f);
  stepSeconds(0.6);
  EXPECT_FLOAT_EQ(group.alpha, 0.0f);
  EXPECT_EQ(image.color, Vec4(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(stops, 1);
  actor->PerformReverseActing();
  stepSeconds(0.6);
  EXPECT_FLOAT_EQ(group.alpha, 1.0f);
}

TEST_F(ActorTest, AutoPlayRunsBeforeTheFirstFrameAndOnLaterEnablings) {
  actor->ActorData.IsAutoPlay = true;
  actor->ActorData.IsOnce = true;
  actor->ActorData.To = {2.0f, 2.0f, 2.0f, 0.0f};
  step();
  EXPECT_EQ(starts, 1);
  element->setActive(false);
  EXPECT_EQ(engine().tweens().count(), 0u);  // turned off: its tweens stop where they are
  element->setActive(true);
  // Turning the element on again starts the acting at once, without a frame in between.
  EXPECT_EQ(starts, 2);
}

TEST_F(ActorTest, AnActorMadeToAutoPlayActsOnceAtItsStart) {
  Actor* made = nullptr;
  int madeStarts = 0;
  // Here the settings are already in place when the creation hooks run, so both being enabled and
  // starting could set the acting off. It must happen once.
  build([&] {
    platform::SceneObject& other = spawn("Auto");
    other.addComponent<platform::RectTransform>();
    made = &other.addComponent<Actor>();
    made->ActorData.IsActive = true;
    made->ActorData.IsAutoPlay = true;
    made->ActorData.IsOnce = true;
    made->ActorData.Time = 0.5f;
    made->ActorData.To = {2.0f, 2.0f, 2.0f, 0.0f};
    made->OnStart.add([&] { ++madeStarts; });
  });
  // Three frames are 0.05 seconds, well inside the 0.5 of the tween, so it is still running and a
  // doubled start would leave two.
  step(3);
  EXPECT_EQ(madeStarts, 1);
  EXPECT_EQ(engine().tweens().count(), 1u);
}

TEST_F(ActorTest, AWidgetHideHandsBackItsLastAnimation) {
  Orvix::Widget::Tweens tweens;
  tweens.IsScale = true;
  tweens.IsRotation = true;
  // The different times tell the two tweens apart: after about 0.4 seconds the scale is over and
  // the rotation still runs, so a valid handle must belong to the rotation.
  tweens.sScale.Time = 0.3f;
  tweens.sRotation.Time = 0.6f;
  tweens.eRotation = {0.0f, 0.0f, 90.0f};
  int hidden = 0;
  tweens.PerformOnHideTweens(*element, [&] { ++hidden; });
  step();
  ASSERT_TRUE(tweens.GetTweenHandler().valid());
  stepSeconds(0.4);
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(tweens.GetTweenHandler().valid());  // the rotation, still going
  stepSeconds(0.3);
  // The callback runs once for each tween that ends, not once for the whole hide, so a caller with
  // several tweens has to expect repeats.
  EXPECT_EQ(hidden, 2);
}

TEST_F(ActorTest, AWidgetShowPlacesItsMoveInScreenFractions) {
  Orvix::Widget::Tweens tweens;
  tweens.IsPosition = true;
  tweens.TweenType = platform::Ease::Linear;
  // Again time, end, start. The start of -0.5 is half a screen height below the bottom edge, so on
  // a height of 500 the element comes in from -250 up to 250.
  tweens.sPosition = {0.5f, Vec3(0.5f, 0.5f, 0.0f), Vec3(0.5f, -0.5f, 0.0f)};
  tweens.PerformOnShowTweens(*element);
  EXPECT_EQ(position(), Vec3(500.0f, -250.0f, 0.0f));
  stepSeconds(0.6);
  EXPECT_EQ(position(), Vec3(500.0f, 250.0f, 0.0f));
}

}  // namespace
