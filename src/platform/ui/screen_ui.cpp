#include "platform/ui/screen_ui.h"

#include <algorithm>
#include <functional>

#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace platform {

namespace {

// A fixed finger number for taps made by scripts, out of the way of real fingers.
constexpr int kScriptPointer = 1 << 20;

// Every active object under `root`, parents before children, siblings in order: the
// order the elements are drawn in.
void walk(SceneObject& root, const std::function<void(SceneObject&)>& visit) {
  if (!root.activeInHierarchy()) return;
  visit(root);
  const std::vector<SceneObject*> children = root.children();
  for (SceneObject* child : children)
    walk(*child, visit);
}

std::vector<Graphic*> graphicsInDrawOrder(const std::vector<Canvas*>& canvases) {
  std::vector<Graphic*> graphics;
  for (Canvas* canvas : canvases) {
    walk(canvas->object(), [&](SceneObject& object) {
      for (Graphic* graphic : object.getComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled() && graphic->rectTransform()) graphics.push_back(graphic);
      }
    });
  }
  return graphics;
}

Selectable* controlOn(SceneObject& object) {
  for (SceneObject* at = &object; at; at = at->parent()) {
    if (Selectable* control = at->getComponent<Selectable>()) return control;
  }
  return nullptr;
}

bool labelled(SceneObject& object, std::string_view label) {
  bool found = false;
  walk(object, [&](SceneObject& part) {
    if (const Text* text = part.getComponent<Text>()) found = found || text->text == label;
  });
  return found;
}

}  // namespace

std::vector<Canvas*> ScreenUi::rootCanvases() {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : engine_.world().findComponents<Canvas>()) {
    const SceneObject* parent = canvas->object().parent();
    bool nested = false;
    for (; parent && !nested; parent = parent->parent())
      nested = parent->getComponent<Canvas>();
    if (!nested && canvas->isActiveAndEnabled()) canvases.push_back(canvas);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

void ScreenUi::layout() {
  for (Canvas* canvas : rootCanvases()) {
    canvas->placeOverScreen();
    walk(canvas->object(), [](SceneObject& object) {
      if (RectTransform* rect = object.getComponent<RectTransform>()) rect->layout();
    });
  }
}

ScreenUi::Hit ScreenUi::raycast(Vec2 screenPoint) {
  const std::vector<Graphic*> graphics = graphicsInDrawOrder(rootCanvases());
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic& graphic = **it;
    if (!graphic.raycastTarget || !groupEffectOn(graphic.object()).blocksRaycasts) continue;
    if (!graphic.rectTransform()->containsScreenPoint(screenPoint)) continue;
    return Hit{true, controlOn(graphic.object())};
  }
  return Hit{};
}

Selectable* ScreenUi::controlAt(Vec2 screenPoint) {
  layout();
  return raycast(screenPoint).control.get();
}

void ScreenUi::press(int pointer, Vec2 screenPoint) {
  Selectable* control = raycast(screenPoint).control.get();
  if (!control || !control->isInteractable()) {
    pressed_.erase(pointer);
    return;
  }
  pressed_[pointer] = control;
  control->pointerDown();
}

void ScreenUi::release(int pointer, Vec2 screenPoint, bool canceled) {
  const auto found = pressed_.find(pointer);
  if (found == pressed_.end()) return;
  Selectable* control = found->second.get();
  pressed_.erase(found);
  if (!control) return;
  control->pointerUp();
  // A click needs the finger to come up still over the control it pressed.
  if (!canceled && control->isInteractable() && raycast(screenPoint).control.get() == control)
    control->click();
}

void ScreenUi::update(const Input& input) {
  layout();
  for (const Touch& touch : input.touches()) {
    if (touch.phase == TouchPhase::Began) press(touch.fingerId, touch.position);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
      release(touch.fingerId, touch.position, touch.phase == TouchPhase::Canceled);
  }
}

void ScreenUi::tap(Vec2 screenPoint) {
  layout();
  press(kScriptPointer, screenPoint);
  release(kScriptPointer, screenPoint, false);
}

Button* ScreenUi::findButton(std::string_view label) {
  // Of several buttons with one label (a panel open over another), the one that can be used.
  Button* locked = nullptr;
  for (Button* button : engine_.world().findComponents<Button>()) {
    if (!button->isActiveAndEnabled() || !labelled(button->object(), label)) continue;
    if (button->isInteractable()) return button;
    if (!locked) locked = button;
  }
  return locked;
}

bool ScreenUi::tapButton(std::string_view label) {
  layout();
  Button* button = findButton(label);
  if (!button) return false;
  const RectTransform* rect = button->object().getComponent<RectTransform>();
  if (!rect) return false;
  tap(rect->screenBounds().center());
  return true;
}

std::vector<Graphic*> ScreenUi::graphicsOnScreen() {
  layout();
  return graphicsInDrawOrder(rootCanvases());
}

std::vector<UiDrawCommand> ScreenUi::drawList() {
  layout();
  std::vector<UiDrawCommand> commands;
  for (Graphic* graphic : graphicsInDrawOrder(rootCanvases())) {
    UiDrawCommand command;
    command.corners = graphic->rectTransform()->screenCorners();
    command.color = graphic->color;
    command.color.a *= groupEffectOn(graphic->object()).alpha;
    // A control shows when it is held down, and when it cannot be used.
    if (const Selectable* control = graphic->object().getComponent<Selectable>()) {
      if (control->pressCount() > 0)
        command.color = Vec4(Vec3(command.color) * 0.75f, command.color.a);
      if (!control->isInteractable()) command.color.a *= 0.5f;
    }
    if (auto* image = dynamic_cast<Image*>(graphic)) {
      command.kind = UiDrawCommand::Kind::Image;
      command.texture = image->texture;
      command.fill = image->fill;
      command.fillAmount = std::clamp(image->fillAmount, 0.0f, 1.0f);
    } else if (auto* text = dynamic_cast<Text*>(graphic)) {
      command.kind = UiDrawCommand::Kind::Text;
      command.text = text->text;
      command.fontSize = text->fontSize * graphic->transform().lossyScale().y;
      command.align = text->align;
    } else {
      continue;
    }
    commands.push_back(std::move(command));
  }
  return commands;
}

}  // namespace platform
