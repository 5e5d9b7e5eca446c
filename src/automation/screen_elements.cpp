/*
 * Gathers what is drawn on the screen into one flat vector, with rectangles turned to top-left
 * pixels. Screen textures go in first, then the immediate GUI, then the screen UI. An element's
 * parent is a position in this full list, so the order of the appends matters. usableControls
 * gathers afresh on each call and keeps the matching controls, and tapPoint turns an element's
 * middle back into the input's pixels.
 */
#include "automation/screen_elements.h"

#include <map>

#include "platform/ads/advert_display.h"
#include "platform/engine.h"
#include "platform/gui/immediate_gui.h"
#include "platform/gui/screen_texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_ui.h"
#include "platform/ui/selectable.h"
#include "platform/world.h"

namespace automation {

namespace {

platform::Selectable* controlOf(platform::SceneObject& object) {
  return object.getComponent<platform::Selectable>();
}

// A control's label: the first text in its own subtree.
std::string labelOf(platform::SceneObject& object) {
  // An object's own text ends the search even when it is empty; the children are searched only
  // when the object has no Text.
  if (const auto* text = object.getComponent<platform::Text>()) return text->text;
  for (platform::SceneObject* child : object.children()) {
    // A hidden child gives no label, so a button with two captions is named by the one that shows.
    if (!child->activeInHierarchy()) continue;
    std::string found = labelOf(*child);
    if (!found.empty()) return found;
  }
  return {};
}

// Colour and group fading multiply: a colour alpha of 0.5 in a group at 0.5 gives 0.25, and a zero
// in either hides the graphic.
float alphaOf(const platform::Graphic& graphic) {
  return graphic.color.a * platform::groupEffectOn(graphic.object()).alpha;
}

// The nearest listed element that `object` sits under, or -1.
int listedAncestor(const platform::SceneObject& object,
                   const std::map<const platform::SceneObject*, int>& listed) {
  // Starts above the object, so it never finds the object itself. An ancestor skipped as invisible
  // is not in the map, and the climb goes on past it.
  for (const platform::SceneObject* at = object.parent(); at; at = at->parent()) {
    if (const auto found = listed.find(at); found != listed.end()) return found->second;
  }
  return -1;
}

void addScreenTextures(platform::Engine& engine, std::vector<ScreenElement>& out) {
  std::vector<platform::LayeredScreenTexture> textures;
  platform::gatherScreenTexturesInDrawOrder(engine.world(), textures);
  for (const auto& [z, sequence, texture] : textures) {
    if (texture->color.a <= 0.0f) continue;
    ScreenElement element;
    element.name = texture->object().name();
    element.kind = "image";
    element.rect = platform::flippedVertically(texture->screenRect(), engine.screen().height);
    element.alpha = texture->color.a;
    element.object = &texture->object();
    out.push_back(std::move(element));
  }
}

void addScreenUi(platform::Engine& engine, std::vector<ScreenElement>& out) {
  platform::ScreenUi& ui = engine.screenUi();
  const bool covered = engine.adverts().showing();
  std::map<const platform::SceneObject*, int> listed;
  for (platform::Graphic* graphic : ui.graphicsOnScreen()) {
    platform::SceneObject& object = graphic->object();
    platform::Selectable* control = controlOf(object);
    const auto* text = dynamic_cast<const platform::Text*>(graphic);
    // A button's face counts when it is drawn or when its label is.
    if (alphaOf(*graphic) <= 0.0f && !(control && !labelOf(object).empty())) continue;
    ScreenElement element;
    element.name = object.name();
    element.object = &object;
    element.rect = platform::flippedVertically(graphic->rectTransform()->screenBounds(),
                                               engine.screen().height);
    element.alpha = alphaOf(*graphic);
    element.parent = listedAncestor(object, listed);
    // Taken before the push_back below, so it is the place this element is about to get: after two
    // textures and three GUI entries the first graphic is 5. Skipping the push after this point
    // would shift the parents of later elements.
    listed.emplace(&object, static_cast<int>(out.size()));
    if (control) {
      element.kind = dynamic_cast<platform::Toggle*>(control) ? "toggle" : "button";
      element.text = labelOf(object);
      // A control under a shown "Lock" (a level still to be won) explains itself when
      // tapped but does not work.
      const platform::SceneObject* lock = object.findChild("Lock");
      // The hit test at the middle rules out a control that another one covers there. It takes the
      // raw bounds, because element.rect is already flipped.
      element.usable = !covered && control->isInteractable() &&
                       !(lock && lock->activeInHierarchy()) &&
                       ui.controlAt(graphic->rectTransform()->screenBounds().center()) == control;
      element.focused = ui.focused() && ui.focused()->control == control;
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
    const platform::FocusTarget* focus = engine.screenUi().focused();
    // An immediate GUI control has no Selectable to compare, so the focus is matched by its
    // caption.
    element.focused = element.usable && focus && !focus->control && focus->caption == command.text;
    element.alpha = command.color.a;
    out.push_back(std::move(element));
  }
}

}  // namespace

std::vector<ScreenElement> visibleElements(platform::Engine& engine) {
  std::vector<ScreenElement> elements;
  addScreenTextures(engine, elements);
  addImmediateGui(engine, elements);
  addScreenUi(engine, elements);
  return elements;
}

bool isUsableControl(const ScreenElement& element, std::string_view label) {
  // Immediate GUI elements have no object and share the name "gui", so they match by text alone.
  const bool named = element.text == label || (element.object && element.name == label);
  return element.usable && named;
}

std::vector<ScreenElement> usableControls(platform::Engine& engine, std::string_view label) {
  std::vector<ScreenElement> found;
  // The list belongs to this call, so elements can be moved out of it. Their parent still counts
  // in the full list, not in the result.
  for (ScreenElement& element : visibleElements(engine)) {
    if (isUsableControl(element, label)) found.push_back(std::move(element));
  }
  return found;
}

platform::Vec2 tapPoint(platform::Engine& engine, const ScreenElement& element) {
  const platform::Vec2 middle = element.rect.center();
  // In a window 720 high, a middle 100 from the top is 620 from the bottom.
  return {middle.x, static_cast<float>(engine.screen().height) - middle.y};
}

}  // namespace automation
