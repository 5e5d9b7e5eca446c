/*
 * Works out an element's rectangle from its parent's, or from the whole screen when the parent has
 * none, and keeps the object's transform in step. Positions are offsets from one reference point
 * inside the parent, and placedAgainst_ remembers the point last used, so an offset survives a
 * change of the parent until layout() shifts the element. Sizes are computed on demand up the
 * parents, and the screen queries put the result through the transform.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen_ui.h"

namespace platform {

// Children lay out against this rectangle: a change means a fresh layout.
void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  // Read before the anchors change and written back after, so the element keeps its offset and
  // moves along with its reference point.
  const Vec2 position = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  setAnchoredPosition(position);
  engine().screenUi().rectChanged();
}

void RectTransform::setPivot(Vec2 pivot) {
  const Vec2 position = anchoredPosition();
  pivot_ = pivot;
  setAnchoredPosition(position);
  engine().screenUi().rectChanged();
}

void RectTransform::setSizeDelta(Vec2 size) {
  sizeDelta_ = size;
  engine().screenUi().rectChanged();
}

Rect RectTransform::parentRect() const {
  if (const SceneObject* parent = object().parent()) {
    if (const auto* parentRect = parent->getComponent<RectTransform>()) return parentRect->rect();
  }
  const Screen& screen = engine().screen();
  return Rect{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

Vec2 RectTransform::anchorReference() const {
  const Rect parent = parentRect();
  // With a parent from x -400 to 400, anchors 0 to 1 and a pivot of 0.25, the reference is -400 +
  // 800 * 0.25 = -200.
  return parent.min() + parent.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Rect RectTransform::rect() const {
  if (const auto* canvas = object().getComponent<Canvas>()) {
    const Vec2 size = canvas->canvasSize();
    return Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
  }
  // Equal anchors leave just sizeDelta_; anchors 0 to 1 in a parent 800 wide with a delta of -20
  // give 780.
  const Vec2 size = parentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  const Vec2 min = -pivot_ * size;
  return Rect{min.x, min.y, size.x, size.y};
}

Vec2 RectTransform::anchoredPosition() const {
  return Vec2(transform().localPosition()) - placedAgainst_.value_or(anchorReference());
}

void RectTransform::setAnchoredPosition(Vec2 position) {
  const Vec2 reference = anchorReference();
  const Vec3 local = transform().localPosition();
  transform().setLocalPosition(Vec3(reference + position, local.z));
  placedAgainst_ = reference;
}

void RectTransform::layout() {
  if (object().getComponent<Canvas>()) return;  // the canvas places itself
  const Vec2 reference = anchorReference();
  // If the reference went from 400 to 500, an element at 430 goes to 530 and its offset stays 30.
  // The first layout moves nothing: it takes the position as it stands and records the reference.
  if (placedAgainst_ && *placedAgainst_ != reference) {
    const Vec3 local = transform().localPosition();
    transform().setLocalPosition(local + Vec3(reference - *placedAgainst_, 0.0f));
  }
  placedAgainst_ = reference;
}

std::array<Vec2, 4> RectTransform::screenCorners() const {
  const Rect r = rect();
  const Transform& t = transform();
  auto corner = [&](float x, float y) { return Vec2(t.transformPoint(Vec3(x, y, 0.0f))); };
  return {corner(r.x, r.y), corner(r.x, r.y + r.height), corner(r.x + r.width, r.y + r.height),
          corner(r.x + r.width, r.y)};
}

Rect RectTransform::screenBounds() const {
  const auto corners = screenCorners();
  Vec2 low = corners[0];
  Vec2 high = corners[0];
  for (const Vec2& c : corners) {
    low = glm::min(low, c);
    high = glm::max(high, c);
  }
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RectTransform::containsScreenPoint(Vec2 point) const {
  // Into the element's own space, so turned and scaled elements are hit where drawn.
  const Vec3 local = transform().inverseTransformPoint(Vec3(point, 0.0f));
  const Rect r = rect();
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

}  // namespace platform
