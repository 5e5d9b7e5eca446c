/*
 * Counts the pointers holding a control down, never letting the count fall below zero; a button
 * updates that count before its handlers run, and a toggle stores its new value before telling its
 * own.
 */
#include "platform/ui/selectable.h"

#include "platform/scene_object.h"
#include "platform/ui/canvas.h"

namespace platform {

bool Selectable::isInteractable() const {
  return interactable && isActiveAndEnabled() && groupEffectOn(object()).interactable;
}

void Selectable::pointerDown() {
  ++pressCount_;
}

void Selectable::pointerUp() {
  if (pressCount_ > 0) --pressCount_;
}

void Button::pointerDown() {
  Selectable::pointerDown();
  onPointerDown.invoke();
}

void Button::pointerUp() {
  Selectable::pointerUp();
  onPointerUp.invoke();
}

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.invoke(on);
}

}  // namespace platform
