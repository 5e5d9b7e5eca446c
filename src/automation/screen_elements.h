// What a player sees on the screen and can tap: the pixel-placed screen textures (the
// joystick), the immediate GUI's images, labels and controls, and the screen UI's, in the
// order they are drawn, with their rectangles in pixels from the window's top-left.
// Scripts and the autoplay press buttons by their label through it, and the state report
// lists it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/rect.h"
#include "platform/ref.h"

namespace platform {
class Engine;
}

namespace automation {

struct ScreenElement {
  std::string name;            // the scene object's name ("gui" for the immediate GUI's)
  std::string kind;            // "button", "toggle", "text" or "image"
  std::string text;            // a label's text, a control's label
  bool usable = false;         // a control a tap would reach and work now
  bool focused = false;        // the control the keyboard's and gamepad's focus is on
  platform::Rect rect;         // pixels, origin at the window's top-left
  float alpha = 1.0f;          // how opaque it is drawn, its canvas groups' fading included
  int parent = -1;             // the listed element it is part of (a button's label), or -1
  platform::ObjectRef object;  // empty for the immediate GUI's
};

std::vector<ScreenElement> visibleElements(platform::Engine& engine);

// The visible, usable buttons and toggles with this label, or with this name where two
// labels read alike (the settings' "ON" buttons are "Sound Choice" and "Music Choice").
std::vector<ScreenElement> usableControls(platform::Engine& engine, std::string_view label);
bool isUsableControl(const ScreenElement& element, std::string_view label);

// The middle of an element, in the input's bottom-left pixels.
platform::Vec2 tapPoint(platform::Engine& engine, const ScreenElement& element);

}  // namespace automation
