// What several screens show alike. Every screen is laid out for a canvas of at least
// 960 × 720: a screen's title goes top left, its totals top right, its own controls between
// them and a bottom row of buttons.
#pragma once

#include <string>

#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class Engine;
class SceneObject;
class Text;
}  // namespace platform

namespace content {

// A menu's title, top left.
platform::Text& title(platform::Engine& engine, platform::SceneObject& screen,
                      const std::string& text);
// The star and point totals in the top-right corner ("Points": what a win earns and a team
// costs, never "Score", which is a match's goals).
void totals(platform::Engine& engine, platform::SceneObject& screen,
            platform::Ref<platform::Text>& stars, platform::Ref<platform::Text>& score);
// A match screen's big headline, `at` from the centre.
platform::Text& heading(platform::Engine& engine, platform::SceneObject& screen,
                        const std::string& text, platform::Vec2 at, float width);

}  // namespace content
