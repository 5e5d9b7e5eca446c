// The retained screen UI as a whole: lays out every canvas, routes each finger's
// pointer to the topmost element under it, and lists what the window should draw.
// Several fingers at once are routed independently, so two buttons can be held together.
// The canvases, the elements in draw order and the layout are kept until the hierarchy,
// the screen, a canvas or an element's rectangle changes.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"
#include "platform/ui/key_focus.h"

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

  // Frame use: layout, then the pointers of this frame's touches and the mouse's hover,
  // then the keys that move the focus and press what it is on.
  void update(Input& input, float realSeconds);
  // Puts the canvases over the screen, and the elements where their anchors say if any
  // of that may have moved them.
  void layout();
  // An element's anchors, pivot or size changed.
  void rectChanged() { rectsChanged_ = true; }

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

  // What the keyboard's and gamepad's focus is on, if anything.
  const FocusTarget* focused() const { return focus_.focused(); }

  // What to draw, back to front; valid until the next call.
  const std::vector<UiDrawCommand>& drawList();
  // The graphics on screen after layout, back to front; valid until the hierarchy changes.
  const std::vector<Graphic*>& graphicsOnScreen();

 private:
  struct Hit {
    bool any = false;
    Ref<Selectable> control;
  };
  const std::vector<Canvas*>& rootCanvases();
  const std::vector<Graphic*>& graphicsInDrawOrder();
  bool layoutIsCurrent();
  Hit raycast(Vec2 screenPoint);
  void press(int pointer, Vec2 screenPoint);
  void release(int pointer, Vec2 screenPoint, bool canceled);
  void gatherFocusTargets();
  void pressByKey(const FocusTarget& target);
  void drawFocusFrame(std::size_t& count);

  Engine& engine_;
  std::map<int, Ref<Selectable>> pressed_;
  Ref<Selectable> hovered_;  // under the mouse

  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  // The root canvases in creation order, then sorted by their sort order as last seen.
  std::vector<Canvas*> rootsInCreationOrder_;
  std::vector<Canvas*> roots_;
  std::vector<int> rootSortOrders_;
  std::uint64_t rootsVersion_ = kNever;
  std::vector<Graphic*> graphics_;
  std::uint64_t graphicsVersion_ = kNever;
  bool graphicsStale_ = true;
  // What the last layout saw.
  std::uint64_t layoutVersion_ = kNever;
  int layoutWidth_ = -1;
  int layoutHeight_ = -1;
  std::vector<Vec2> layoutCanvasSizes_;
  bool rectsChanged_ = true;
  std::vector<UiDrawCommand> drawList_;
  KeyFocus focus_;
  std::vector<FocusTarget> focusTargets_;
  const Input* input_ = nullptr;
};

}  // namespace platform
