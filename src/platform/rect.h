// An axis-aligned rectangle of pixels: x, y is its lower corner in the coordinates it is
// given in (bottom-left screen pixels for the screen UI, top-left for the immediate GUI).
#pragma once

#include "platform/math.h"

namespace platform {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The same rectangle measured from the other edge of a screen this tall: bottom-left
// coordinates to top-left ones, and back.
inline Rect flippedVertically(const Rect& r, int screenHeight) {
  return {r.x, static_cast<float>(screenHeight) - r.y - r.height, r.width, r.height};
}

}  // namespace platform
