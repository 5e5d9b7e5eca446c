// tweeny asks for <cstdint> before it is included.
#include <cstdint>

#include "platform/tween/ease.h"

#include <tweeny/easing.h>

#include <cmath>

namespace platform {

namespace {
// Running a curve from 0 to 1 makes its result the eased fraction itself, which a caller can scale
// to its own range.
template <class Curve>
float run(const Curve& curve, float t) {
  return curve.run(t, 0.0f, 1.0f);
}
constexpr float kPi = 3.14159265f;

// Expects t strictly between 0 and 1, as ease settles the ends itself. The Back and Elastic curves
// leave the 0 to 1 range on the way.
float curveAt(Ease curve, float t) {
  using E = tweeny::easing;
  switch (curve) {
    case Ease::Linear: return t;
    case Ease::InQuad: return run(E::quadraticIn, t);
    case Ease::OutQuad: return run(E::quadraticOut, t);
    case Ease::InOutQuad: return run(E::quadraticInOut, t);
    case Ease::InCubic: return run(E::cubicIn, t);
    case Ease::OutCubic: return run(E::cubicOut, t);
    case Ease::InOutCubic: return run(E::cubicInOut, t);
    case Ease::InQuart: return run(E::quarticIn, t);
    case Ease::OutQuart: return run(E::quarticOut, t);
    case Ease::InOutQuart: return run(E::quarticInOut, t);
    case Ease::InQuint: return run(E::quinticIn, t);
    case Ease::OutQuint: return run(E::quinticOut, t);
    case Ease::InOutQuint: return run(E::quinticInOut, t);
    case Ease::InSine: return run(E::sinusoidalIn, t);
    case Ease::OutSine: return run(E::sinusoidalOut, t);
    case Ease::InOutSine: return run(E::sinusoidalInOut, t);
    case Ease::InExpo: return run(E::exponentialIn, t);
    case Ease::OutExpo: return run(E::exponentialOut, t);
    case Ease::InOutExpo: return run(E::exponentialInOut, t);
    case Ease::InCirc: return run(E::circularIn, t);
    case Ease::OutCirc: return run(E::circularOut, t);
    case Ease::InOutCirc: return run(E::circularInOut, t);
    case Ease::InBounce: return run(E::bounceIn, t);
    case Ease::OutBounce: return run(E::bounceOut, t);
    case Ease::InOutBounce: return run(E::bounceInOut, t);
    case Ease::InBack: return run(E::backIn, t);
    case Ease::OutBack: return run(E::backOut, t);
    case Ease::InOutBack: return run(E::backInOut, t);
    case Ease::InElastic: return run(E::elasticIn, t);
    case Ease::OutElastic: return run(E::elasticOut, t);
    case Ease::InOutElastic: return run(E::elasticInOut, t);
    // A cosine that dies away around 1: at t = 0.4 the cosine is -1 and the result about 1.08,
    // past the end. The last factor brings it to 1 as t nears 1.
    case Ease::Spring: return 1.0f - std::cos(t * kPi * 2.5f) * std::exp(-5.0f * t) * (1.0f - t);
    // Four full swings whose reach shrinks steadily from 0.5 to 0.
    case Ease::Shake: return std::sin(t * kPi * 8.0f) * (1.0f - t) * 0.5f;
    // One and a half swings, fading fast: about 0.51 at t = 1/6, then about -0.11 at t = 0.5.
    case Ease::Punch: return std::sin(t * kPi * 3.0f) * std::exp(-3.0f * t) * (1.0f - t);
  }
  // Reached only by a value that is no enumerator, which then runs linearly.
  return t;
}

}  // namespace

// The Penner formulas of the exponential curves miss their ends by a thousandth; a tween
// must land exactly where it was sent.
float ease(Ease curve, float t) {
  const bool returns = curve == Ease::Shake || curve == Ease::Punch;
  // A t beyond either end gives that end's exact result.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return returns ? 0.0f : 1.0f;
  return curveAt(curve, t);
}

}  // namespace platform
