#include "automation/screen_elements.h"

#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace automation {

namespace {

platform::Selectable* controlOf(platform::SceneObject& object) {
  return object.getComponent<platform::Selectable>();
}

// A control's label: the first text in its own subtree.
std::string labelOf(platform::SceneObject& object) {
  if (const auto* text = object.getComponent<platform::Text>()) return text->text;
  for (platform::SceneObject* child : object.children()) {
    if (!child->activeInHierarchy()) continue;
    const std::string found = labelOf(*child);
    if (!found.empty()) return found;
  }
  return {};
}

platform::Rect topLeftRect(const platform::Rect& bottomLeft, int screenHeight) {
  return {bottomLeft.x, static_cast<float>(screenHeight) - bottomLeft.y - bottomLeft.height,
          bottomLeft.width, bottomLeft.height};
}

bool shows(const platform::Graphic& graphic) {
  return graphic.color.a * platform::groupEffectOn(graphic.object()).alpha > 0.0f;
}

void addScreenUi(platform::Engine& engine, std::vector<ScreenElement>& out) {
  platform::ScreenUi& ui = engine.screenUi();
  const bool covered = engine.adverts().showing();
  for (platform::Graphic* graphic : ui.graphicsOnScreen()) {
    platform::SceneObject& object = graphic->object();
    platform::Selectable* control = controlOf(object);
    const auto* text = dynamic_cast<const platform::Text*>(graphic);
    // A button's face counts when it is drawn or when its label is.
    if (!shows(*graphic) && !(control && !labelOf(object).empty())) continue;
    ScreenElement element;
    element.name = object.name();
    element.object = &object;
    element.rect = topLeftRect(graphic->rectTransform()->screenBounds(), engine.screen().height);
    if (control) {
      element.kind = dynamic_cast<platform::Toggle*>(control) ? "toggle" : "button";
      element.text = labelOf(object);
      element.usable = !covered && control->isInteractable() &&
                       ui.controlAt(graphic->rectTransform()->screenBounds().center()) == control;
    } else {
      element.kind = text ? "text" : "image";
      element.text = text ? text->text : std::string();
    }
    out.push_back(std::move(element));
  }
}

void addImmediateGui(platform::Engine& engine, std::vector<ScreenElement>& out) {
  const bool covered = engine.adverts().showing();
  for (const platform::GuiDrawCommand& command : engine.gui().drawList()) {
    using Kind = platform::GuiDrawCommand::Kind;
    ScreenElement element;
    element.name = "gui";
    element.rect = command.rect;
    element.text = command.text;
    switch (command.kind) {
      case Kind::Texture: element.kind = "image"; break;
      case Kind::Label: element.kind = "text"; break;
      case Kind::Button: element.kind = "button"; break;
      case Kind::Toggle: element.kind = "toggle"; break;
    }
    element.usable = !covered && (command.kind == Kind::Button || command.kind == Kind::Toggle);
    out.push_back(std::move(element));
  }
}

}  // namespace

std::vector<ScreenElement> visibleElements(platform::Engine& engine) {
  std::vector<ScreenElement> elements;
  addScreenUi(engine, elements);
  addImmediateGui(engine, elements);
  return elements;
}

std::vector<ScreenElement> usableControls(platform::Engine& engine, std::string_view label) {
  std::vector<ScreenElement> found;
  for (ScreenElement& element : visibleElements(engine)) {
    const bool named = element.text == label || (element.object && element.name == label);
    if (element.usable && named) found.push_back(std::move(element));
  }
  return found;
}

platform::Vec2 tapPoint(platform::Engine& engine, const ScreenElement& element) {
  const platform::Vec2 middle = element.rect.center();
  return {middle.x, static_cast<float>(engine.screen().height) - middle.y};
}

}  // namespace automation
