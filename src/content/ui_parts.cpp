#include "content/ui_parts.h"

#include "platform/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace content {

platform::RectTransform& uiElement(platform::Engine& engine, const char* name,
                                   platform::SceneObject& parent, platform::Vec2 anchor,
                                   platform::Vec2 offset, platform::Vec2 size) {
  platform::SceneObject& object = engine.world().create(name, &parent);
  auto& rect = object.addComponent<platform::RectTransform>();
  rect.setAnchors(anchor, anchor);
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(offset);
  return rect;
}

platform::Text& uiLabel(platform::Engine& engine, const char* name, platform::SceneObject& parent,
                        platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size,
                        const std::string& text, float fontSize) {
  auto& label =
      uiElement(engine, name, parent, anchor, offset, size).object().addComponent<platform::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.raycastTarget = false;
  return label;
}

}  // namespace content
