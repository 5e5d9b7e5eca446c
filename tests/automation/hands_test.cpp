// The newcomer's hands on a bare engine: arrow keys that change no faster than a person's
// and taps of about a tenth of a second, a turn with the ball a diagonal at a time, and a
// thumb that lands on the stick's pad, pushes the way to run and taps the buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "automation/hands.h"
#include "platform/key_axes.h"
#include "platform/random.h"
#include "support/engine_fixture.h"

namespace {

using automation::Intent;
using automation::Picture;
using automation::Tap;
using platform::Key;
using platform::Vec2;
using platform::Vec3;

constexpr double kFrame = 1.0 / 60.0;

// The broadcast view: the camera on the +x side looking across the pitch, tilted down,
// so screen right runs along +z and screen up along -x.
Picture broadcastView() {
  Picture picture;
  picture.viewRight = {0.0f, 0.0f, 1.0f};
  picture.viewForward = platform::safeNormalize(Vec3(-0.8f, -0.6f, 0.0f));
  picture.stick = {true, {100.0f, 100.0f, 180.0f, 180.0f}};
  picture.pass = {true, {900.0f, 40.0f, 150.0f, 150.0f}};
  picture.shoot = {true, {1060.0f, 120.0f, 150.0f, 150.0f}};
  return picture;
}

class HandsTest : public testing_support::EngineFixture {
 protected:
  // The arrows held now, as a push of the keys (right, up).
  Vec2 arrows() { return platform::heldKeyAxes(input()); }
  // The one finger on the screen inside `rect`, or null.
  const platform::Touch* fingerIn(const platform::Rect& rect) {
    for (const platform::Touch& touch : input().touches()) {
      if (rect.contains(touch.position)) return &touch;
    }
    return nullptr;
  }

  platform::Random random{3};
  Picture seen = broadcastView();
  double clock = 0.0;
};

TEST_F(HandsTest, KeysChangeNoFasterThanAPersonAndAreWhatTheAxesRead) {
  auto hands = automation::keyHands(random);
  Intent intent;
  std::vector<double> changes;
  Vec2 held(0.0f);
  for (int frame = 0; frame < 180; ++frame, clock += kFrame) {
    // A mind that changes its way every frame: right, then left on the screen.
    intent.run = frame % 2 == 0 ? Vec3(0, 0, 1) : Vec3(0, 0, -1);
    hands->work(engine(), intent, seen, clock);
    if (arrows() != held) changes.push_back(clock);
    held = arrows();
    ASSERT_EQ(input().axis(platform::kAxisHorizontal), held.x);
    ASSERT_EQ(input().axis(platform::kAxisVertical), held.y);
    ASSERT_EQ(held.y, 0.0f) << "right and left on the screen are the Right and Left keys";
  }
  ASSERT_GE(changes.size(), 10u);
  for (std::size_t i = 1; i < changes.size(); ++i)
    EXPECT_GE(changes[i] - changes[i - 1], 0.1 - 1e-9) << "change " << i;
  EXPECT_EQ(input().deviceInUse(), platform::InputDevice::Keyboard);
}

TEST_F(HandsTest, PassAndShootAreShortTapsAndATackleIsAHeldPress) {
  auto hands = automation::keyHands(random);
  struct Case {
    Tap tap;
    float hold;
    Key key;
    double shortest;
    double longest;
  };
  Intent intent;
  for (const Case& c : {Case{Tap::Pass, 0.0f, Key::Space, 0.08, 0.14},
                        Case{Tap::Shoot, 0.0f, Key::LeftControl, 0.08, 0.14},
                        Case{Tap::Pass, 0.35f, Key::Space, 0.35, 0.37}}) {
    intent.tap = c.tap;
    intent.hold = c.hold;
    ++intent.taps;
    double down = -1.0;
    double up = -1.0;
    for (int frame = 0; frame < 60; ++frame, clock += kFrame) {
      hands->work(engine(), intent, seen, clock);
      if (input().keyHeld(c.key) && down < 0.0) down = clock;
      if (!input().keyHeld(c.key) && down >= 0.0 && up < 0.0) up = clock;
    }
    ASSERT_GE(down, 0.0);
    ASSERT_GE(up, 0.0);
    EXPECT_GE(up - down, c.shortest - 1e-9);
    EXPECT_LE(up - down, c.longest + kFrame);
  }
}

TEST_F(HandsTest, WithTheBallTheKeysTurnHimADiagonalAtATime) {
  for (const bool withBall : {true, false}) {
    auto hands = automation::keyHands(random);
    Intent intent;
    intent.run = Vec3(0, 0, 1);  // screen right
    for (int frame = 0; frame < 20; ++frame, clock += kFrame)
      hands->work(engine(), intent, seen, clock);
    ASSERT_EQ(arrows(), Vec2(1, 0));
    intent.run = Vec3(0, 0, -1);  // about turn
    intent.withBall = withBall;
    std::vector<Vec2> ways{arrows()};
    for (int frame = 0; frame < 60; ++frame, clock += kFrame) {
      hands->work(engine(), intent, seen, clock);
      if (arrows() != ways.back()) ways.push_back(arrows());
    }
    ASSERT_EQ(ways.back(), Vec2(-1, 0)) << withBall;
    if (!withBall) {
      EXPECT_EQ(ways.size(), 2u) << "without the ball he turns at once";
      continue;
    }
    ASSERT_EQ(ways.size(), 5u) << "right, two diagonals and up or down between, then left";
    for (std::size_t i = 1; i < ways.size(); ++i) {
      const float turn = platform::degrees(platform::safeAcos(
          glm::dot(platform::safeNormalize(ways[i - 1]), platform::safeNormalize(ways[i]))));
      EXPECT_LE(turn, 45.5f) << "step " << i;
    }
  }
}

TEST_F(HandsTest, TheThumbLandsOnThePadPushesTheWayToRunAndTapsTheButtons) {
  auto hands = automation::thumbHands(random);
  const Vec2 middle = seen.stick.rect.center();
  Intent intent;
  intent.run = Vec3(-1, 0, 0);  // away from the camera: up on the screen
  bool landed = false;
  for (int frame = 0; frame < 30; ++frame, clock += kFrame) {
    hands->work(engine(), intent, seen, clock);
    step();
    ASSERT_EQ(input().touchCount(), 1) << "frame " << frame;
    if (input().touch(0).phase == platform::TouchPhase::Began) {
      landed = true;
      EXPECT_TRUE(seen.stick.rect.contains(input().touch(0).position)) << "it lands on the knob";
    }
  }
  EXPECT_TRUE(landed);
  const Vec2 push = input().touch(0).position - middle;
  EXPECT_NEAR(glm::length(push), 0.8f * 90.0f, 1.0f) << "most of the way out";
  EXPECT_LT(platform::degrees(std::atan2(std::abs(push.x), push.y)), 9.0f) << "upwards";
  EXPECT_EQ(input().deviceInUse(), platform::InputDevice::Touch);

  intent.run = Vec3(0.0f);
  intent.tap = Tap::Shoot;
  ++intent.taps;
  int framesDown = 0;
  for (int frame = 0; frame < 30; ++frame, clock += kFrame) {
    hands->work(engine(), intent, seen, clock);
    step();
    const platform::Touch* tap = fingerIn(seen.shoot.rect);
    if (tap && tap->phase != platform::TouchPhase::Ended) ++framesDown;
  }
  EXPECT_EQ(input().touchCount(), 0) << "standing, he lifts his thumb; the tap is over";
  EXPECT_GE(framesDown, 5);
  EXPECT_LE(framesDown, 8);
}

}  // namespace
