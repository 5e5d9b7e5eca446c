// Small builders for screen UI elements: anchored rectangles, labels, images, buttons.
#pragma once

#include <functional>
#include <string>

#include "platform/math.h"

namespace platform {
class Button;
class Engine;
class RectTransform;
class SceneObject;
class Text;
}  // namespace platform

namespace content {

// An element anchored at `anchor` of its parent (fractions), offset by `offset` pixels.
platform::RectTransform& uiElement(platform::Engine& engine, const char* name,
                                   platform::SceneObject& parent, platform::Vec2 anchor,
                                   platform::Vec2 offset, platform::Vec2 size);
platform::Text& uiLabel(platform::Engine& engine, const char* name, platform::SceneObject& parent,
                        platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size,
                        const std::string& text, float fontSize);

}  // namespace content
