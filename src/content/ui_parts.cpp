/*
 * Creates scene objects under a given parent, giving each its rectangle first and then any graphic
 * on the same object. Two functions do the placing: uiElement() pins a fixed size to a point of
 * the parent, and uiFill() stretches with it. Panels, labels and buttons build on the first, the
 * shade on the second. The component comes back by reference, and its object() serves as the
 * parent for further elements.
 */
#include "content/ui_parts.h"

#include "platform/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/world.h"

namespace content {

using platform::Vec4;

platform::RectTransform& uiElement(platform::Engine& engine, const char* name,
                                   platform::SceneObject& parent, const Layout& layout) {
  platform::SceneObject& object = engine.world().create(name, &parent);
  auto& rect = object.addComponent<platform::RectTransform>();
  // Both anchors are the same point, so the element does not stretch with its parent and the size
  // delta is its whole size.
  rect.setAnchors(layout.anchor, layout.anchor);
  rect.setSizeDelta(layout.size);
  rect.setAnchoredPosition(layout.offset);
  return rect;
}

platform::RectTransform& uiFill(platform::Engine& engine, const char* name,
                                platform::SceneObject& parent) {
  platform::SceneObject& object = engine.world().create(name, &parent);
  auto& rect = object.addComponent<platform::RectTransform>();
  rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // With the anchors at opposite corners the size delta is added to the parent's size, so zero
  // means an exact fit.
  rect.setSizeDelta({0.0f, 0.0f});
  rect.setAnchoredPosition({0.0f, 0.0f});
  return rect;
}

platform::Image& uiPanel(platform::Engine& engine, const char* name, platform::SceneObject& parent,
                         const Layout& layout, platform::Vec4 colour) {
  auto& image = uiElement(engine, name, parent, layout).object().addComponent<platform::Image>();
  image.color = colour;
  return image;
}

platform::Text& uiLabel(platform::Engine& engine, const char* name, platform::SceneObject& parent,
                        const Layout& layout, const std::string& text, float fontSize) {
  auto& label = uiElement(engine, name, parent, layout).object().addComponent<platform::Text>();
  label.text = text;
  label.fontSize = fontSize;
  // A label covers its button's whole face, so it must let the pointer through to the button
  // beneath.
  label.raycastTarget = false;
  return label;
}

platform::Image& uiShade(platform::Engine& engine, const char* name,
                         platform::SceneObject& parent) {
  auto& shade = uiFill(engine, name, parent).object().addComponent<platform::Image>();
  shade.color = Vec4(0.0f, 0.0f, 0.0f, 0.55f);
  return shade;
}

platform::Button& uiButton(platform::Engine& engine, const char* label,
                           platform::SceneObject& parent, const Layout& layout,
                           std::function<void()> onClick, platform::Vec4 colour, float fontSize) {
  platform::Image& face = uiPanel(engine, label, parent, layout, colour);
  auto& button = face.object().addComponent<platform::Button>();
  // An empty function is left out, as calling one would throw.
  if (onClick) button.onClick.add(std::move(onClick));
  // buildSettings finds this child by the name "Label" to update its text, so renaming it breaks
  // that link.
  uiLabel(engine, "Label", face.object(), {kCentre, {0.0f, 0.0f}, layout.size}, label, fontSize);
  return button;
}

}  // namespace content
