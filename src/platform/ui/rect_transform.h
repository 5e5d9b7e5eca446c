// Where a screen UI element sits: anchors in its parent's rectangle, a pivot, a size and
// an offset from the anchors, in pixels of its canvas. The object's transform holds the
// result (screen pixels in the world), so moving, turning or scaling the object through
// its transform (as tweens do) moves the element too.
#pragma once

#include <array>
#include <optional>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/rect.h"

namespace platform {

class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 pivot);
  void setSizeDelta(Vec2 size);

  // The pivot's offset from the anchors' reference point.
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);

  // The element's rectangle in its own space (the pivot at the origin).
  Rect rect() const;
  // Corners on the screen, in pixels from the bottom-left: lower left, upper left, upper
  // right, lower right.
  std::array<Vec2, 4> screenCorners() const;
  Rect screenBounds() const;
  bool containsScreenPoint(Vec2 point) const;

  // Layout use: follows a change of the parent's rectangle, keeping the offset.
  void layout();

 private:
  Rect parentRect() const;
  Vec2 anchorReference() const;

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{100.0f};
  std::optional<Vec2> placedAgainst_;  // the anchor reference the position was set against
};

}  // namespace platform
