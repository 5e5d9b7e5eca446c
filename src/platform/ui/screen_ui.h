// The retained screen UI as a whole: lays out every canvas, routes each finger's
// pointer to the topmost element under it, and lists what the window should draw.
// Several fingers at once are routed independently, so two buttons can be held together.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace platform {

class Canvas;
class Engine;
class Input;
class Selectable;
class Button;

struct UiDrawCommand {
  enum class Kind { Image, Text } kind;
  std::array<Vec2, 4> corners;  // screen pixels, bottom-left origin: LL, UL, UR, LR
  Vec4 color;                   // alpha already includes the canvas groups above
  std::shared_ptr<const Texture> texture;
  Image::Fill fill = Image::Fill::Whole;
  float fillAmount = 1.0f;
  std::string text;
  float fontSize = 0.0f;  // screen pixels
  Text::Align align = Text::Align::Center;
};

class ScreenUi {
 public:
  explicit ScreenUi(Engine& engine) : engine_(engine) {}

  // Frame use: layout, then the pointers of this frame's touches.
  void update(const Input& input);
  void layout();

  // The control a pointer at this screen point would reach, or null when it would reach
  // nothing (or something that takes pointers but is no control).
  Selectable* controlAt(Vec2 screenPoint);
  // A finger pressing and lifting at once at a point, as a test or script taps.
  void tap(Vec2 screenPoint);
  // The first active button whose label (its own or a child's text) reads `label`, one that
  // can be used before one that is locked.
  Button* findButton(std::string_view label);
  // Taps the middle of the named button as a finger would; false when there is none.
  bool tapButton(std::string_view label);

  // What to draw, back to front.
  std::vector<UiDrawCommand> drawList();
  // The graphics on screen after layout, back to front.
  std::vector<Graphic*> graphicsOnScreen();

 private:
  struct Hit {
    bool any = false;
    Ref<Selectable> control;
  };
  std::vector<Canvas*> rootCanvases();
  Hit raycast(Vec2 screenPoint);
  void press(int pointer, Vec2 screenPoint);
  void release(int pointer, Vec2 screenPoint, bool canceled);

  Engine& engine_;
  std::map<int, Ref<Selectable>> pressed_;
};

}  // namespace platform
