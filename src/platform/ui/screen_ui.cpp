/*
 * Turns the canvases' hierarchy into one ordered list of graphics, which raycast() searches from
 * its end for the topmost hit and drawList() turns into draw commands from its start. update()
 * lays out first, since hits are tested against placed rectangles, then handles touches, hover and
 * focus keys in that order. Touches and script taps share press() and release(), with pressed_
 * holding what each pointer went down on. Saved versions, sort orders and sizes decide whether the
 * canvases, the graphics and the layout are worked out again.
 */
#include "platform/ui/screen_ui.h"

#include <algorithm>
#include <optional>

#include "platform/ads/advert_display.h"
#include "platform/engine.h"
#include "platform/gui/immediate_gui.h"
#include "platform/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/world.h"

namespace platform {

namespace {

// A fixed finger number for taps made by scripts, out of the way of real fingers.
constexpr int kScriptPointer = 1 << 20;
const Vec4 kFocusColour{1.0f, 0.82f, 0.15f, 1.0f};

// Every active object under `root`, parents before children, siblings in order: the
// order the elements are drawn in. Visits may move elements, not change the hierarchy.
template <class Visit>
void walk(SceneObject& root, Visit& visit) {
  // An inactive object hides its whole branch, so its children are not looked at.
  if (!root.activeInHierarchy()) return;
  visit(root);
  for (SceneObject* child : root.children())
    walk(*child, visit);
}

// Climbs from a graphic to the nearest object with a control, starting at the graphic's own, so a
// touch on a button's label reaches the button.
Selectable* controlOn(SceneObject& object) {
  for (SceneObject* at = &object; at; at = at->parent()) {
    if (Selectable* control = at->getComponent<Selectable>()) return control;
  }
  return nullptr;
}

// The panel a control belongs to: the nearest object above it that fades as one (a canvas
// group), or its canvas.
SceneObject* layerOf(SceneObject& control) {
  SceneObject* layer = &control;
  // The climb starts at the parent, so a group on the control itself does not make it its own
  // panel. With no group above, it ends at the topmost ancestor.
  for (SceneObject* at = control.parent(); at; at = at->parent()) {
    layer = at;
    if (at->getComponent<CanvasGroup>()) break;
  }
  return layer;
}

bool labelled(SceneObject& object, std::string_view label) {
  bool found = false;
  auto visit = [&](SceneObject& part) {
    if (const Text* text = part.getComponent<Text>()) found = found || text->text == label;
  };
  walk(object, visit);
  return found;
}

}  // namespace

const std::vector<Canvas*>& ScreenUi::rootCanvases() {
  const World& world = engine_.world();
  if (rootsVersion_ != world.structureVersion()) {
    rootsInCreationOrder_.clear();
    world.forEachComponent<Canvas>([&](Canvas& canvas) {
      const SceneObject* parent = canvas.object().parent();
      bool nested = false;
      for (; parent && !nested; parent = parent->parent())
        nested = parent->getComponent<Canvas>();
      if (!nested && canvas.isActiveAndEnabled()) rootsInCreationOrder_.push_back(&canvas);
    });
    rootsVersion_ = world.structureVersion();
    rootSortOrders_.clear();
  }
  // Sort orders are plain fields, so they are compared every time.
  bool sorted = rootSortOrders_.size() == rootsInCreationOrder_.size();
  // The orders are saved in creation order, not sorted order, so each is compared with the canvas
  // it came from.
  for (std::size_t i = 0; sorted && i < rootSortOrders_.size(); ++i)
    sorted = rootSortOrders_[i] == rootsInCreationOrder_[i]->sortOrder;
  if (!sorted) {
    roots_ = rootsInCreationOrder_;
    // Stable, so canvases with equal sort orders stay in creation order and do not swap places
    // between sorts.
    std::stable_sort(roots_.begin(), roots_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    rootSortOrders_.clear();
    for (const Canvas* canvas : rootsInCreationOrder_)
      rootSortOrders_.push_back(canvas->sortOrder);
    // A new sort order need not come with a new structure version, so the graphics list has to be
    // told separately that its order is out of date.
    graphicsStale_ = true;
  }
  return roots_;
}

const std::vector<Graphic*>& ScreenUi::graphicsInDrawOrder() {
  // Asked for before the stale flag is tested, because a sort in there sets that flag. The other
  // way round, this call would return the old order.
  const std::vector<Canvas*>& canvases = rootCanvases();
  const std::uint64_t version = engine_.world().structureVersion();
  if (!graphicsStale_ && graphicsVersion_ == version) return graphics_;
  graphics_.clear();
  auto collect = [&](SceneObject& object) {
    object.forEachComponent<Graphic>([&](Graphic& graphic) {
      // Graphics without a rectangle are left out here, which is why the users of this list call
      // rectTransform() without a null check.
      if (graphic.isActiveAndEnabled() && graphic.rectTransform()) graphics_.push_back(&graphic);
    });
  };
  for (Canvas* canvas : canvases)
    walk(canvas->object(), collect);
  graphicsVersion_ = version;
  graphicsStale_ = false;
  return graphics_;
}

bool ScreenUi::layoutIsCurrent() {
  const Screen& screen = engine_.screen();
  bool current = !rectsChanged_ && layoutVersion_ == engine_.world().structureVersion() &&
                 layoutWidth_ == screen.width && layoutHeight_ == screen.height;
  // Reference sizes are plain fields too, and every canvas's size depends on its own.
  std::size_t count = 0;
  engine_.world().forEachComponent<Canvas>([&](const Canvas& canvas) {
    // The count is tested before the index, so a newly added canvas makes the layout out of date
    // and does not read past the end. A canvas that went away shows in the final comparison: one
    // counted against two saved.
    current = current && count < layoutCanvasSizes_.size() &&
              layoutCanvasSizes_[count] == Vec2(canvas.referenceWidth, canvas.referenceHeight);
    ++count;
  });
  return current && count == layoutCanvasSizes_.size();
}

void ScreenUi::layout() {
  const bool current = layoutIsCurrent();
  auto place = [](SceneObject& object) {
    if (RectTransform* rect = object.getComponent<RectTransform>()) rect->layout();
  };
  for (Canvas* canvas : rootCanvases()) {
    // Done on each call, even when the layout is current; just the walk over the elements is
    // skipped then.
    canvas->placeOverScreen();
    if (!current) walk(canvas->object(), place);
  }
  if (current) return;
  const Screen& screen = engine_.screen();
  layoutVersion_ = engine_.world().structureVersion();
  layoutWidth_ = screen.width;
  layoutHeight_ = screen.height;
  layoutCanvasSizes_.clear();
  engine_.world().forEachComponent<Canvas>([&](const Canvas& canvas) {
    layoutCanvasSizes_.emplace_back(canvas.referenceWidth, canvas.referenceHeight);
  });
  rectsChanged_ = false;
}

ScreenUi::Hit ScreenUi::raycast(Vec2 screenPoint) {
  const std::vector<Graphic*>& graphics = graphicsInDrawOrder();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic& graphic = **it;
    // Skipping lets the pointer through to whatever lies beneath.
    if (!graphic.raycastTarget || !groupEffectOn(graphic.object()).blocksRaycasts) continue;
    if (!graphic.rectTransform()->containsScreenPoint(screenPoint)) continue;
    // The search ends at the first graphic hit even when no control is found above it, so a plain
    // panel shields the buttons behind it.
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
  // A press on nothing or on a locked control leaves no entry, so lifting that finger later does
  // nothing, even over a usable button.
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
  // The entry goes before the control is called, so one press gives one click at most. The control
  // is read first, as erasing ends the life of the reference.
  pressed_.erase(found);
  if (!control) return;
  // Sent for cancelled touches and for fingers that slid off too, so it pairs with the
  // pointerDown() of the press. Whether the control is usable is asked again afterwards, since it
  // may have been locked while held.
  control->pointerUp();
  // A click needs the finger to come up still over the control it pressed.
  if (!canceled && control->isInteractable() && raycast(screenPoint).control.get() == control)
    control->click();
}

void ScreenUi::update(Input& input, float realSeconds) {
  layout();
  // Kept for drawFocusFrame(), which asks it for the device in use, so the input must still exist
  // when drawList() is called.
  input_ = &input;
  for (const Touch& touch : input.touches()) {
    if (touch.phase == TouchPhase::Began) press(touch.fingerId, touch.position);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
      release(touch.fingerId, touch.position, touch.phase == TouchPhase::Canceled);
  }
  hovered_ = input.mouseInWindow() ? raycast(input.mousePosition()).control.get() : nullptr;
  // An advert over the game takes the keys itself.
  if (engine_.adverts().showing()) return;
  gatherFocusTargets();
  if (const FocusTarget* pressed = focus_.update(focusTargets_, input, realSeconds)) {
    const FocusTarget chosen = *pressed;  // pressing may change the screen
    pressByKey(chosen);
  }
}

void ScreenUi::gatherFocusTargets() {
  focusTargets_.clear();
  Selectable* last = nullptr;
  for (Graphic* graphic : graphicsInDrawOrder()) {
    // Looks on the graphic's own object and not up its parents, so a button's child label adds no
    // second target.
    Selectable* control = graphic->object().getComponent<Selectable>();
    // The graphics of one object follow each other in the list, so comparing with the last control
    // is enough to give an object with several graphics one target.
    if (!control || control == last) continue;
    last = control;
    // A control that cancels but is not navigable is still listed: the focus cannot move to it,
    // but the back keys can find it.
    if (!(control->navigable || control->cancels) || !control->isInteractable()) continue;
    const Rect bounds = graphic->rectTransform()->screenBounds();
    // Only what a finger could reach there: not a control under an open panel.
    if (raycast(bounds.center()).control.get() != control) continue;
    FocusTarget& target = focusTargets_.emplace_back();
    target.bounds = bounds;
    target.control = control;
    target.layer = layerOf(control->object());
    target.navigable = control->navigable;
    target.overPlay = control->overPlay;
    target.cancels = control->cancels;
  }
  const int height = engine_.screen().height;
  for (const GuiDrawCommand& command : engine_.gui().drawList()) {
    using Kind = GuiDrawCommand::Kind;
    if (command.kind != Kind::Button && command.kind != Kind::Toggle) continue;
    FocusTarget target;
    // The focus compares all targets with the bottom-left as origin, so the immediate GUI's
    // rectangles are turned over to match.
    target.bounds = flippedVertically(command.rect, height);
    target.caption = command.text;
    // Two buttons reading OK get ordinals 0 and 1, which lets the focus tell them apart from one
    // frame to the next.
    for (const FocusTarget& earlier : focusTargets_)
      target.ordinal += earlier.caption == command.text ? 1 : 0;
    focusTargets_.push_back(std::move(target));
  }
}

void ScreenUi::pressByKey(const FocusTarget& target) {
  if (Selectable* control = target.control.get()) {
    // Goes straight to the control without an entry in pressed_, so a finger's press held at the
    // same time is left alone. The second test is needed because the first two calls may lock it.
    control->pointerDown();
    control->pointerUp();
    if (control->isInteractable()) control->click();
    return;
  }
  const Vec2 middle = target.bounds.center();
  // Turns the height back over for the GUI: a middle at 200 on a screen 1080 high becomes 880.
  engine_.gui().clickAt({middle.x, static_cast<float>(engine_.screen().height) - middle.y});
}

void ScreenUi::tap(Vec2 screenPoint) {
  layout();
  press(kScriptPointer, screenPoint);
  // Hits are tested again here, so there is no click if pointerDown() locked the control or put
  // something over it.
  release(kScriptPointer, screenPoint, false);
}

Button* ScreenUi::findButton(std::string_view label) {
  // Of several buttons with one label (a panel open over another), the one that can be used.
  Button* locked = nullptr;
  for (Button* button : engine_.world().findComponents<Button>()) {
    if (!button->isActiveAndEnabled() || !labelled(button->object(), label)) continue;
    if (button->isInteractable()) return button;
    // Only the first locked match is kept, as a fallback while the search goes on for a usable
    // one.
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
  // The tap takes the ordinary route, so whatever is topmost at the middle gets it. The result
  // tells that a button with a rectangle was found, not that it was clicked.
  tap(rect->screenBounds().center());
  return true;
}

const std::vector<Graphic*>& ScreenUi::graphicsOnScreen() {
  layout();
  return graphicsInDrawOrder();
}

const std::vector<UiDrawCommand>& ScreenUi::drawList() {
  layout();
  // The commands are rewritten in place, so their texts keep their storage frame to frame.
  std::size_t count = 0;
  for (Graphic* graphic : graphicsInDrawOrder()) {
    auto* image = dynamic_cast<Image*>(graphic);
    auto* text = dynamic_cast<Text*>(graphic);
    if (!image && !text) continue;
    if (count == drawList_.size()) drawList_.emplace_back();
    UiDrawCommand& command = drawList_[count++];
    command.corners = graphic->rectTransform()->screenCorners();
    command.color = graphic->color;
    // A colour alpha of 0.8 under groups at 0.5 gives 0.4, and a locked control halves that to
    // 0.2.
    command.color.a *= groupEffectOn(graphic->object()).alpha;
    // A control shows when it is held down, when the mouse is over it and when it cannot
    // be used.
    if (const Selectable* control = graphic->object().getComponent<Selectable>()) {
      // Being locked wins over being held, and held over hovered. A channel at 0.5 goes to 0.375
      // when held and to 0.6 when hovered, a fifth of the way to white.
      const Vec3 rgb(command.color);
      if (!control->isInteractable()) {
        command.color.a *= 0.5f;
      } else if (control->pressCount() > 0) {
        command.color = Vec4(rgb * 0.75f, command.color.a);
      } else if (control == hovered_.get()) {
        command.color = Vec4(rgb + (Vec3(1.0f) - rgb) * 0.2f, command.color.a);
      }
    }
    // Each field is set for both kinds, because the slot may hold an earlier frame's command: a
    // text must drop the texture of an image that was there.
    command.kind = image ? UiDrawCommand::Kind::Image : UiDrawCommand::Kind::Text;
    command.texture = image ? image->texture : nullptr;
    command.fill = image ? image->fill : Image::Fill::Whole;
    command.fillAmount = image ? std::clamp(image->fillAmount, 0.0f, 1.0f) : 1.0f;
    if (text) {
      command.text = text->text;
    } else {
      command.text.clear();
    }
    // A size of 24 under a vertical scale of 1.5 is drawn at 36 pixels.
    command.fontSize = text ? text->fontSize * graphic->transform().lossyScale().y : 0.0f;
    command.align = text ? text->align : Text::Align::Center;
  }
  drawFocusFrame(count);
  // Cuts off what a longer earlier list left behind. It has to follow the focus frame, which adds
  // to the count.
  drawList_.resize(count);
  return drawList_;
}

void ScreenUi::drawFocusFrame(std::size_t& count) {
  const std::optional<Rect> at = input_ ? focus_.shownAt(*input_) : std::nullopt;
  if (!at) return;
  // A bright rim just outside the control, over everything.
  const float rim = std::max(3.0f, 0.006f * static_cast<float>(engine_.screen().height));
  const Rect outer{at->x - rim, at->y - rim, at->width + 2.0f * rim, at->height + 2.0f * rim};
  // Bottom, top, left and right. The strips overlap at the corners, which does not show because
  // the colour is opaque.
  const Rect sides[] = {{outer.x, outer.y, outer.width, rim},
                        {outer.x, outer.y + outer.height - rim, outer.width, rim},
                        {outer.x, outer.y, rim, outer.height},
                        {outer.x + outer.width - rim, outer.y, rim, outer.height}};
  for (const Rect& side : sides) {
    if (count == drawList_.size()) drawList_.emplace_back();
    UiDrawCommand& command = drawList_[count++];
    // Clears the text, texture and fill that a reused slot may still carry.
    command = UiDrawCommand{};
    command.kind = UiDrawCommand::Kind::Image;
    command.color = kFocusColour;
    command.corners = {Vec2(side.x, side.y), Vec2(side.x, side.y + side.height),
                       Vec2(side.x + side.width, side.y + side.height),
                       Vec2(side.x + side.width, side.y)};
  }
}

}  // namespace platform
