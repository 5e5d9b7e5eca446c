/*
 * Fits a screen UI to the screen and combines the groups that fade or lock its parts. One scale
 * factor serves both the canvas size and the canvas object's scale, so the two agree. Creation
 * places the canvas once; after a change of screen or reference size, placeOverScreen has to run
 * again.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/transform.h"
#include "platform/ui/rect_transform.h"

namespace platform {

float Canvas::scaleFactor() const {
  const float width = static_cast<float>(engine().screen().width);
  const float height = static_cast<float>(engine().screen().height);
  if (referenceWidth <= 0.0f || referenceHeight <= 0.0f || width <= 0.0f || height <= 0.0f)
    return 1.0f;
  // A 1920 by 1080 screen with the default 960 by 720 reference takes min(2, 1.5) = 1.5, making
  // the canvas 1280 by 720.
  return std::min(width / referenceWidth, height / referenceHeight);
}

Vec2 Canvas::canvasSize() const {
  const Screen& screen = engine().screen();
  return Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / scaleFactor();
}

void Canvas::placeOverScreen() {
  const Screen& screen = engine().screen();
  transform().setPosition(
      {static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f, 0.0f});
  transform().setRotation(identityRotation());
  transform().setLocalScale(Vec3(scaleFactor(), scaleFactor(), 1.0f));
}

void Canvas::onCreated() {
  if (!object().getComponent<RectTransform>()) object().addComponent<RectTransform>();
  placeOverScreen();
}

GroupEffect groupEffectOn(const SceneObject& object) {
  GroupEffect effect;
  // Groups add up along the way to the root: two at alpha 0.5 give 0.25, and a lock set by one
  // can't be lifted by another.
  for (const SceneObject* at = &object; at; at = at->parent()) {
    at->forEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
      if (!group.enabled()) return;
      effect.alpha *= group.alpha;
      effect.interactable = effect.interactable && group.interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group.blocksRaycasts;
    });
  }
  return effect;
}

}  // namespace platform
