// Arrow keys, eight ways, and Space and left Control for pass and shoot: pressed and
// let go in the game's input as a keyboard's are, the run axes made from the held keys.
#include <array>
#include <cmath>
#include <optional>

#include "automation/ground.h"
#include "automation/hands.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/key_axes.h"
#include "platform/random.h"

namespace automation {

namespace {

using platform::Key;
using platform::Vec2;
using platform::Vec3;

// The eight ways round the keys, a step of a diagonal apart; 8 is none.
constexpr std::array<Vec2, 8> kWays{
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
constexpr int kNoWay = 8;
// A held way is kept while it is within this much of the best one: nobody hops between
// two keys for a few degrees.
constexpr float kKeepWithinDegrees = 12.0f;

class KeyHands : public Hands {
 public:
  explicit KeyHands(platform::Random& random) : random_(random) {}

  void work(platform::Engine& engine, const Intent& intent, const Picture& seen,
            double clock) override {
    platform::Input& input = engine.input();
    int wanted = intent.aim != 0 ? (intent.aim > 0 ? 0 : 4) : nearestWay(intent.run, seen);
    if (intent.withBall && wanted != kNoWay) wanted = oneStepTowards(wanted);
    if (wanted != held_ && clock >= nextChange_) {
      hold(input, wanted);
      nextChange_ = clock + nextChangeGap(random_);
    }
    tap(input, intent, clock);
    platform::setRunAxes(input);
  }

  void letGo(platform::Engine& engine) override {
    platform::Input& input = engine.input();
    hold(input, kNoWay);
    if (tapKey_) input.releaseKey(*tapKey_);
    tapKey_.reset();
    platform::setRunAxes(input);
  }

 private:
  int nearestWay(Vec3 run, const Picture& seen) const {
    if (glm::dot(run, run) == 0.0f) return kNoWay;
    int best = kNoWay;
    float bestOff = 360.0f;
    for (int way = 0; way < 8; ++way) {
      const float off = degreesApart(groundWayOf(kWays[static_cast<std::size_t>(way)], seen),
                                     platform::safeNormalize(run));
      if (off < bestOff) {
        bestOff = off;
        best = way;
      }
    }
    if (held_ != kNoWay) {
      const float heldOff = degreesApart(groundWayOf(kWays[static_cast<std::size_t>(held_)], seen),
                                         platform::safeNormalize(run));
      if (heldOff < bestOff + kKeepWithinDegrees) return held_;
    }
    return best;
  }

  // With the ball a turn of more than a right angle loses it: he turns a diagonal at a
  // time from the way he last ran.
  int oneStepTowards(int wanted) const {
    if (lastRun_ == kNoWay) return wanted;
    int step = (wanted - lastRun_ + 8) % 8;
    if (step > 4) step -= 8;
    if (std::abs(step) <= 1) return wanted;
    return (lastRun_ + (step > 0 ? 1 : -1) + 8) % 8;
  }

  void hold(platform::Input& input, int way) {
    const Vec2 push = way == kNoWay ? Vec2(0.0f) : kWays[static_cast<std::size_t>(way)];
    press(input, Key::Right, push.x > 0.0f);
    press(input, Key::Left, push.x < 0.0f);
    press(input, Key::Up, push.y > 0.0f);
    press(input, Key::Down, push.y < 0.0f);
    held_ = way;
    if (way != kNoWay) lastRun_ = way;
  }

  void press(platform::Input& input, Key key, bool down) {
    if (down && !input.keyHeld(key)) {
      input.pressKey(key);
      input.setDeviceInUse(platform::InputDevice::Keyboard);
    }
    if (!down && input.keyHeld(key)) input.releaseKey(key);
  }

  void tap(platform::Input& input, const Intent& intent, double clock) {
    if (tapKey_ && clock >= tapEnds_) {
      input.releaseKey(*tapKey_);
      tapKey_.reset();
    }
    if (intent.taps == tapsDone_) return;
    tapsDone_ = intent.taps;
    if (tapKey_ || intent.tap == Tap::None) return;
    tapKey_ = intent.tap == Tap::Pass ? Key::Space : Key::LeftControl;
    press(input, *tapKey_, true);
    tapEnds_ = clock + (intent.hold > 0.0f ? intent.hold : tapLength(random_));
  }

  platform::Random& random_;
  int held_ = kNoWay;
  int lastRun_ = kNoWay;
  double nextChange_ = 0.0;
  std::optional<Key> tapKey_;
  double tapEnds_ = 0.0;
  int tapsDone_ = 0;
};

}  // namespace

std::unique_ptr<Hands> keyHands(platform::Random& random) {
  return std::make_unique<KeyHands>(random);
}

}  // namespace automation
