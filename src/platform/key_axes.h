// The run axes that held arrow and W A S D keys make, in one place for every feeder of the
// input (the window's keyboard, a script, a built-in player): right and up read +1, both
// of a pair held cancel out.
#pragma once

#include <algorithm>

#include "platform/input.h"
#include "platform/math.h"

namespace platform {

inline Vec2 heldKeyAxes(const Input& input) {
  auto held = [&](Key a, Key b) { return input.keyHeld(a) || input.keyHeld(b) ? 1.0f : 0.0f; };
  return {held(Key::Right, Key::D) - held(Key::Left, Key::A),
          held(Key::Up, Key::W) - held(Key::Down, Key::S)};
}

// Sets the "Horizontal" and "Vertical" axes from the held keys and the gamepad's stick
// together, as every feeder that has them (a window, a script) does each frame.
inline void setRunAxes(Input& input) {
  const Vec2 run = heldKeyAxes(input) + input.stick();
  input.setAxis(kAxisHorizontal, std::clamp(run.x, -1.0f, 1.0f));
  input.setAxis(kAxisVertical, std::clamp(run.y, -1.0f, 1.0f));
}

}  // namespace platform
