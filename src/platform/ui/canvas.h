// A canvas: the root of a screen UI tree, covering the whole screen. Its elements are
// laid out in canvas pixels, scaled so that the canvas is at least `referenceWidth` wide
// and `referenceHeight` tall, and exactly one of them on the screen's tighter side: a
// layout that fits the reference size fits every screen, wide or tall. A canvas group
// fades and locks a subtree.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class Canvas : public Component {
 public:
  float referenceWidth = 960.0f;
  float referenceHeight = 720.0f;
  int sortOrder = 0;  // higher draws later, on top

  float scaleFactor() const;
  Vec2 canvasSize() const;
  // Layout use: puts the canvas object over the screen.
  void placeOverScreen();

 protected:
  void onCreated() override;
};

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// What the groups above an element (and on it) add up to.
struct GroupEffect {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupEffect groupEffectOn(const SceneObject& object);

}  // namespace platform
