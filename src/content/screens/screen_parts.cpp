/*
 * Builds labels and a badge from the uiLabel and uiPanel helpers, under the screen object passed
 * in. The live labels go back to the caller, as a return value or through the Ref parameters of
 * totals, so a screen can change them later.
 */
#include "content/screens/screen_parts.h"

#include "content/ui_parts.h"
#include "platform/scene_object.h"
#include "platform/ui/graphic.h"

namespace content {

using platform::SceneObject;
using platform::Vec2;

platform::Text& title(platform::Engine& engine, SceneObject& screen, const std::string& text) {
  // Spans 30 to 650 from the left; on a canvas 960 wide the totals begin at 680, which leaves 30
  // between.
  platform::Text& label =
      uiLabel(engine, "Title", screen, {kTopLeft, {340.0f, -55.0f}, {620.0f, 80.0f}}, text, 52.0f);
  label.align = platform::Text::Align::Left;
  label.color = kGold;
  return label;
}

void totals(platform::Engine& engine, SceneObject& screen, platform::Ref<platform::Text>& stars,
            platform::Ref<platform::Text>& score) {
  platform::Image& badge =
      uiPanel(engine, "Totals", screen, {kTopRight, {-150.0f, -55.0f}, {260.0f, 80.0f}});
  uiLabel(engine, "Stars Label", badge.object(), {kLeft, {55.0f, 16.0f}, {100.0f, 30.0f}}, "Stars",
          22.0f);
  uiLabel(engine, "Score Label", badge.object(), {kLeft, {55.0f, -16.0f}, {100.0f, 30.0f}},
          "Points", 22.0f);
  // Assigned to the caller's own references, replacing what they held; both figures read "0" until
  // the screen sets them.
  stars = &uiLabel(engine, "Stars", badge.object(), {kRight, {-70.0f, 16.0f}, {120.0f, 30.0f}}, "0",
                   26.0f);
  score = &uiLabel(engine, "Score", badge.object(), {kRight, {-70.0f, -16.0f}, {120.0f, 30.0f}},
                   "0", 26.0f);
  stars->color = kGold;
}

platform::Text& heading(platform::Engine& engine, SceneObject& screen, const std::string& text,
                        Vec2 at, float width) {
  platform::Text& label =
      uiLabel(engine, "Heading", screen, {kCentre, at, {width, 90.0f}}, text, 64.0f);
  label.color = kGold;
  return label;
}

}  // namespace content
