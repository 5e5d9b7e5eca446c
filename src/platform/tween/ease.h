// Easing curves: linear, the Penner families in their in, out and in-out forms (the
// curves are tweeny's), and spring, shake and punch.
#pragma once

namespace platform {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBounce,
  OutBounce,
  InOutBounce,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  Spring,  // overshoots and settles on the end
  Shake,   // wobbles about the start, ending there
  Punch,   // kicks toward the end and swings back to the start
};

// The eased fraction of the way for `t` in [0, 1]: 0 at the start; 1 at the end, except
// shake and punch, which come back to 0.
float ease(Ease curve, float t);

}  // namespace platform
