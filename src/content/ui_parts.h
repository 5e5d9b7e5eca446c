// Small builders for screen UI elements: anchored rectangles, panels, labels, buttons.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/math.h"
#include "platform/render/texture.h"

namespace platform {
class Button;
class Engine;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace platform

namespace content {

inline const platform::Vec4 kPanelColour{0.04f, 0.08f, 0.16f, 0.82f};
inline const platform::Vec4 kButtonColour{0.16f, 0.45f, 0.85f, 1.0f};
inline const platform::Vec4 kQuietButtonColour{0.3f, 0.33f, 0.4f, 1.0f};
inline const platform::Vec4 kGold{1.0f, 0.82f, 0.2f, 1.0f};

// Where an element sits in its parent: `anchor` is a point of the parent, in fractions of
// its size from its bottom-left corner; the element's centre is `offset` pixels from there,
// and it is `size` pixels.
struct Layout {
  platform::Vec2 anchor;
  platform::Vec2 offset;
  platform::Vec2 size;
};

// The anchors at the parent's corners, the middles of its sides and its centre.
inline constexpr platform::Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr platform::Vec2 kTop{0.5f, 1.0f};
inline constexpr platform::Vec2 kTopRight{1.0f, 1.0f};
inline constexpr platform::Vec2 kLeft{0.0f, 0.5f};
inline constexpr platform::Vec2 kCentre{0.5f, 0.5f};
inline constexpr platform::Vec2 kRight{1.0f, 0.5f};
inline constexpr platform::Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr platform::Vec2 kBottom{0.5f, 0.0f};
inline constexpr platform::Vec2 kBottomRight{1.0f, 0.0f};

platform::RectTransform& uiElement(platform::Engine& engine, const char* name,
                                   platform::SceneObject& parent, const Layout& layout);
// An element that fills its parent.
platform::RectTransform& uiFill(platform::Engine& engine, const char* name,
                                platform::SceneObject& parent);
platform::Image& uiPanel(platform::Engine& engine, const char* name, platform::SceneObject& parent,
                         const Layout& layout, platform::Vec4 colour = kPanelColour);
platform::Text& uiLabel(platform::Engine& engine, const char* name, platform::SceneObject& parent,
                        const Layout& layout, const std::string& text, float fontSize);
// A dim layer over the whole screen that takes every pointer: what a dialog stands on, so
// that only the dialog answers while it shows.
platform::Image& uiShade(platform::Engine& engine, const char* name, platform::SceneObject& parent);
// A coloured button with a label that calls `onClick` when clicked.
platform::Button& uiButton(platform::Engine& engine, const char* label,
                           platform::SceneObject& parent, const Layout& layout,
                           std::function<void()> onClick, platform::Vec4 colour = kButtonColour,
                           float fontSize = 30.0f);

}  // namespace content
