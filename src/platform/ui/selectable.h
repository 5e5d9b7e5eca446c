// Controls that take pointers: buttons (pointer down, pointer up and click events) and
// toggles (a value that a click flips). Locked when not interactable, or when a canvas
// group above them is not.
#pragma once

#include "platform/component.h"
#include "platform/ui/event.h"

namespace platform {

class Selectable : public Component {
 public:
  bool interactable = true;
  // The keyboard's and gamepad's focus can rest on it (not on the match's own controls,
  // which their keys already work).
  bool navigable = true;
  // It shows over play that goes on (the offer of more time), whose keys stay the match's:
  // the focus comes to it only when the player moves there, and only Enter (the gamepad's
  // Back) presses it, never the pass key, where a press by mistake would cost the player.
  bool overPlay = false;

  // Escape and the gamepad's B press it: the screen's way back (back, close, resume).
  bool cancels = false;

  // Interactable itself and under every canvas group above it.
  bool isInteractable() const;
  // Pointers holding it down now.
  int pressCount() const { return pressCount_; }

  // Pointer routing use.
  virtual void pointerDown();
  virtual void pointerUp();
  virtual void click() = 0;

 private:
  int pressCount_ = 0;
};

class Button : public Selectable {
 public:
  Event<> onPointerDown;
  Event<> onPointerUp;
  Event<> onClick;

  void pointerDown() override;
  void pointerUp() override;
  void click() override { onClick.invoke(); }
};

class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Tells the handlers only when the value changes.
  void setIsOn(bool on);
  void click() override { setIsOn(!isOn_); }

 private:
  bool isOn_ = false;
};

}  // namespace platform
