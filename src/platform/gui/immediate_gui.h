// The immediate-mode GUI that components use in their GUI passes. Rectangles are in
// pixels with y running down from the top of the screen. Drawing is recorded in the
// repaint pass for the window to draw; a button or toggle answers in the repaint pass,
// once a frame, when a pointer that went down on it comes up on it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/rect.h"
#include "platform/render/texture.h"

namespace platform {

class Input;

// Each frame has two GUI passes: layout, then repaint.
enum class GuiPass { Layout, Repaint };

struct GuiDrawCommand {
  enum class Kind { Texture, Label, Button, Toggle } kind;
  Rect rect;  // top-left origin
  Vec4 color;
  std::shared_ptr<const Texture> texture;
  std::string text;
  bool on = false;       // toggles
  bool pressed = false;  // buttons and toggles held down
  bool hovered = false;  // buttons and toggles under the mouse
};

class ImmediateGui {
 public:
  // Tints everything drawn after it is set, until it is set again.
  Vec4 color{1.0f};

  void drawTexture(const Rect& rect, std::shared_ptr<const Texture> texture);
  void label(const Rect& rect, const std::string& text);
  bool button(const Rect& rect, const std::string& text);
  // Returns the toggle's value after this frame's clicks.
  bool toggle(const Rect& rect, bool value, const std::string& text);

  // This frame's control at that point answers as if tapped (the keyboard pressed it).
  void clickAt(Vec2 point) { keyClicks_.push_back({point, point}); }

  GuiPass pass() const { return pass_; }
  const std::vector<GuiDrawCommand>& drawList() const { return drawList_; }

  // Frame use.
  void beginFrame(const Input& input, int screenHeight);
  void beginPass(GuiPass pass);

 private:
  bool recording() const;
  bool clicked(const Rect& rect) const;
  bool held(const Rect& rect) const;
  bool hovered(const Rect& rect) const;

  struct Release {
    Vec2 down;
    Vec2 up;
  };
  GuiPass pass_{};
  std::vector<GuiDrawCommand> drawList_;
  std::map<int, Vec2> downAt_;      // fingers held, where they went down (GUI coordinates)
  std::vector<Vec2> heldAt_;        // where held fingers are now
  std::vector<Release> releases_;   // fingers lifted this frame
  std::vector<Release> keyClicks_;  // for the next frame
  std::optional<Vec2> mouseAt_;     // while the mouse is over the window
};

}  // namespace platform
