// Two thumbs on the touch controls: the left one drags the joystick's knob the way to run
// (landing on the knob, gliding to its push, lifted to stand), the right one taps the pass
// and shoot buttons where the screen shows them.
#include <cmath>

#include "automation/hands.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"

namespace automation {

namespace {

using platform::Vec2;
using platform::Vec3;

// Apart from the screens' taps (1 << 21) and from any real or scripted finger.
constexpr int kStickThumb = 1 << 22;
constexpr int kButtonThumb = kStickThumb + 1;
// How far out on the pad the thumb pushes, and how much it misses by.
constexpr float kPushReach = 0.8f;
constexpr float kLandingScatter = 0.1f;
constexpr float kButtonScatter = 0.2f;
constexpr float kAimScatterDegrees = 8.0f;
// A thumb crosses the pad in a few hundredths of a second.
constexpr float kThumbPixelsPerSecond = 2500.0f;
// A new push unless the wanted one is within this of the thumb's; and with the ball at
// his feet the push turns no more than this at once (past a right angle loses it).
constexpr float kSamePushDegrees = 12.0f;
constexpr float kTurnWithBallDegrees = 50.0f;

float pushDegreesApart(Vec2 a, Vec2 b) {
  return platform::degrees(platform::safeAcos(glm::dot(a, b)));
}

Vec2 rotated(Vec2 v, float degrees) {
  const float r = platform::radians(degrees);
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// `to` turned from `from` by at most `most` degrees.
Vec2 turnedAtMost(Vec2 from, Vec2 to, float most) {
  const float off = pushDegreesApart(from, to);
  if (off <= most) return to;
  const float side = from.x * to.y - from.y * to.x;
  return rotated(from, side >= 0.0f ? most : -most);
}

bool isZero(Vec2 v) {
  return glm::dot(v, v) == 0.0f;
}

class ThumbHands : public Hands {
 public:
  explicit ThumbHands(platform::Random& random) : random_(random) {}

  void work(platform::Engine& engine, const Intent& intent, const Picture& seen,
            double clock) override {
    const float dt = static_cast<float>(clock - lastClock_);
    lastClock_ = clock;
    Vec2 wanted =
        intent.aim != 0 ? Vec2(static_cast<float>(intent.aim), 0.0f) : stickFor(intent.run, seen);
    if (intent.withBall && !isZero(wanted) && !isZero(lastPush_))
      wanted = turnedAtMost(lastPush_, wanted, kTurnWithBallDegrees);
    if (differs(wanted) && clock >= nextChange_) {
      push_ = isZero(wanted) ? wanted : rotated(wanted, scatter(kAimScatterDegrees));
      if (!isZero(push_)) lastPush_ = push_;
      nextChange_ = clock + nextChangeGap(random_);
    }
    moveStickThumb(engine, seen, dt);
    tap(engine, intent, seen, clock);
  }

  void letGo(platform::Engine& engine) override {
    platform::Input& input = engine.input();
    if (stickDown_) input.fingerUp(kStickThumb, thumbAt_);
    if (buttonDown_) input.fingerUp(kButtonThumb, buttonAt_);
    stickDown_ = buttonDown_ = false;
    push_ = Vec2(0.0f);
  }

 private:
  float scatter(float most) { return random_.range(-most, most); }
  // One draw after the other, up and down first as the recorded runs have them: two draws
  // in one call's arguments come either way round, and a seed played differently by GCC
  // and by clang.
  Vec2 scatterBy(Vec2 most) {
    const float down = scatter(most.y);
    return {scatter(most.x), down};
  }

  bool differs(Vec2 wanted) const {
    if (isZero(wanted) || isZero(push_)) return isZero(wanted) != isZero(push_);
    return pushDegreesApart(wanted, push_) > kSamePushDegrees;
  }

  void moveStickThumb(platform::Engine& engine, const Picture& seen, float dt) {
    platform::Input& input = engine.input();
    if (isZero(push_) || !seen.stick.shown) {
      if (stickDown_) input.fingerUp(kStickThumb, thumbAt_);
      stickDown_ = false;
      return;
    }
    const platform::Rect& pad = seen.stick.rect;
    const Vec2 middle = pad.center();
    if (!stickDown_) {
      const float miss = kLandingScatter * pad.width * 0.5f;
      thumbAt_ = middle + scatterBy({miss, miss});
      input.fingerDown(kStickThumb, thumbAt_);
      input.setDeviceInUse(platform::InputDevice::Touch);
      stickDown_ = true;
      return;
    }
    const Vec2 target = middle + push_ * (kPushReach * pad.width * 0.5f);
    const Vec2 gap = target - thumbAt_;
    const float length = glm::length(gap);
    if (length < 0.5f) return;
    const float step = std::fmin(length, kThumbPixelsPerSecond * std::fmax(dt, 0.0f));
    thumbAt_ += gap * (step / length);
    input.fingerMove(kStickThumb, thumbAt_);
  }

  void tap(platform::Engine& engine, const Intent& intent, const Picture& seen, double clock) {
    platform::Input& input = engine.input();
    if (buttonDown_ && clock >= tapEnds_) {
      input.fingerUp(kButtonThumb, buttonAt_);
      buttonDown_ = false;
    }
    if (intent.taps == tapsDone_) return;
    tapsDone_ = intent.taps;
    const SeenButton& button = intent.tap == Tap::Pass ? seen.pass : seen.shoot;
    if (buttonDown_ || intent.tap == Tap::None || !button.shown) return;
    const platform::Rect& rect = button.rect;
    buttonAt_ = rect.center() + scatterBy({kButtonScatter * rect.width * 0.5f,
                                           kButtonScatter * rect.height * 0.5f});
    input.fingerDown(kButtonThumb, buttonAt_);
    input.setDeviceInUse(platform::InputDevice::Touch);
    buttonDown_ = true;
    tapEnds_ = clock + (intent.hold > 0.0f ? intent.hold : tapLength(random_));
  }

  platform::Random& random_;
  double lastClock_ = 0.0;
  double nextChange_ = 0.0;
  Vec2 push_{0.0f};      // the push the thumb gives, unit length, or none
  Vec2 lastPush_{0.0f};  // the last push that ran him
  bool stickDown_ = false;
  Vec2 thumbAt_{0.0f};
  bool buttonDown_ = false;
  Vec2 buttonAt_{0.0f};
  double tapEnds_ = 0.0;
  int tapsDone_ = 0;
};

}  // namespace

std::unique_ptr<Hands> thumbHands(platform::Random& random) {
  return std::make_unique<ThumbHands>(random);
}

}  // namespace automation
