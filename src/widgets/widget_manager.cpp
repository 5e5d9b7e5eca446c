/*
 * Runs the widget stack: Push gets a widget from the pool or builds it from its database entry,
 * puts it under the canvas, shows it and makes it the top. Pop shows the second entry again, takes
 * a widget off the stack and hides it; a widget not marked for the pool is then destroyed when its
 * hide ends. The stack and the pool list both hold references that can read empty, so lookups skip
 * those.
 */
#include "widgets/widget_manager.h"

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/ui/screen_ui.h"
#include "platform/world.h"

namespace Orvix::Widget {

void WidgetManager::onCreated() {
  if (!claimInstance()) return;
  platform::SceneObject* canvas = engine().world().findWithTag("Parent");
  // A missing canvas is not final: Push searches for the tag again whenever m_parent is empty.
  if (!canvas) {
    engine().log().error("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>");
    return;
  }
  m_parent = canvas;
  m_stack.clear();
}

// Loaded on first use and then kept; after a failed load the next call tries again.
const WidgetDatabase* WidgetManager::Database() {
  if (!m_database) m_database = engine().resources().load<WidgetDatabase>(kWidgetDatabasePath);
  return m_database.get();
}

// Searches from the top down, so of several entries with this id the uppermost is returned.
Widget* WidgetManager::GetWidget(WidgetName name) const {
  for (const auto& widget : m_stack) {
    if (widget && widget->m_id == name) return widget.get();
  }
  return nullptr;
}

Widget* WidgetManager::GetPooledWidget(WidgetName name) const {
  for (const auto& widget : m_pooledWidgets) {
    if (widget && widget->m_id == name) return widget.get();
  }
  return nullptr;
}

void WidgetManager::UpdateWidget(WidgetName name) {
  if (Widget* widget = GetWidget(name)) widget->UpdateWidget();
}

void WidgetManager::forgetGoneWidgets() {
  const auto gone = [](const platform::Ref<Widget>& widget) { return !widget; };
  std::erase_if(m_stack, gone);
  std::erase_if(m_pooledWidgets, gone);
}

void WidgetManager::UnWindStack() {
  // Works on a copy, so the loop stays valid even if destroying a widget changes the pool list.
  const auto built = m_pooledWidgets;
  for (const auto& widget : built) {
    if (widget) widget->DestroyWidget();
  }
  m_stack.clear();
}

Widget* WidgetManager::build(WidgetName id) {
  const WidgetDatabase* database = Database();
  const WidgetData* entry = database ? database->find(id) : nullptr;
  const std::string name(nameOf(id));
  if (!entry) {
    engine().log().error("Widget " + name + " has no entry in the widget database");
    return nullptr;
  }
  platform::SceneObject* instance = engine().resources().instantiate(entry->perfabPath);
  Widget* widget = instance ? instance->getComponent<Widget>() : nullptr;
  if (!widget) {
    engine().log().error("Widget " + name + ": template " + entry->perfabPath + " holds no widget");
    // An instance without a widget would be in neither list and nothing here could remove it
    // later, so it is destroyed now.
    if (instance) engine().world().destroy(*instance);
    return nullptr;
  }
  widget->m_isPool = entry->PoolOnLoad;
  widget->m_id = id;
  // Listed whether or not it is to be reused; m_isPool makes that choice in reuseOrBuild.
  m_pooledWidgets.emplace_back(widget);
  return widget;
}

Widget* WidgetManager::reuseOrBuild(WidgetName id) {
  Widget* pooled = GetPooledWidget(id);
  // A widget not marked for reuse may still be listed while it is in use or playing its hide
  // before being destroyed, so a new one is built instead.
  if (pooled && pooled->m_isPool) return pooled;
  return build(id);
}

// With Setting above MainMenu, pushing AudioSetting gives AudioSetting, Setting, MainMenu. The
// first three flags concern the old top: whether its hide is animated, whether it stays shown and
// whether it keeps input. The new widget always plays its show animation.
void WidgetManager::Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                         bool firstChild) {
  // Found before the top is touched, so a push that fails leaves the stack as it was.
  Widget* widget = reuseOrBuild(id);
  if (!widget) return;
  if (!m_stack.empty() && m_stack.front()) {
    Widget& top = *m_stack.front();
    if (!lastActive) top.Hide(isPlayHideTween);
    top.setInteractable(lastInteractive);
  }
  // The manager outlives scene loads; its canvas does not, nor the widgets of that scene.
  if (!m_parent) {
    m_parent = engine().world().findWithTag("Parent");
    forgetGoneWidgets();
  }
  widget->object().setParent(m_parent.get(), false);
  if (firstChild) {
    widget->object().setAsFirstSibling();
  } else {
    widget->object().setAsLastSibling();
  }
  engine().screenUi().layout();  // placed on its new canvas before it is first drawn
  widget->Init();
  widget->Show(true);
  m_stack.insert(m_stack.begin(), platform::Ref<Widget>(widget));
}

// The manager or the widget may be gone by the time the hide ends, so the callback holds
// references and checks both. ThroughWidget goes by the virtual DestroyWidget, which a subclass
// can replace; ObjectDirectly bypasses it.
void WidgetManager::retire(Widget& widget, Removal removal) {
  platform::Ref<WidgetManager> self(*this);
  platform::Ref<Widget> popped(widget);
  whenHidden(widget, [self, popped, removal] {
    if (!popped) return;
    if (self) {
      std::erase_if(self->m_pooledWidgets, [&](const auto& entry) { return entry == popped; });
    }
    if (removal == Removal::ThroughWidget) {
      popped->DestroyWidget();
    } else {
      popped->engine().world().destroy(popped->object());
    }
  });
}

// Call this after Hide, which starts the animation whose handle is taken here. m_handler keeps
// only the latest handle.
void WidgetManager::whenHidden(Widget& widget, std::function<void()> finish) {
  Tweens* animations = widget.Tweens();
  if (animations) m_handler = animations->GetTweenHandler();
  // A handle whose animation has already ended would never call back: finish at once.
  if (animations && m_handler.valid()) {
    m_handler.setOnComplete(std::move(finish));
  } else {
    finish();
  }
}

void WidgetManager::Pop(bool isPlayShowTween) {
  if (m_stack.empty()) {
    engine().log().debug("<color=red>There is no more Widget in stack:</color>");
    return;
  }
  if (m_stack.size() >= 2 && m_stack[1]) m_stack[1]->Show(isPlayShowTween);
  // Copied before the erase, which removes the entry it comes from.
  const platform::Ref<Widget> top = m_stack.front();
  m_stack.erase(m_stack.begin());
  if (!top) return;
  top->Hide(true);
  if (!top->m_isPool) retire(*top, Removal::ThroughWidget);
}

void WidgetManager::Pop(WidgetName id, bool isPlayShowTween) {
  if (m_stack.empty()) {
    engine().log().debug("<color=red>There is no more item in stack:</color>");
    return;
  }
  if (m_stack.size() >= 2 && m_stack[1]) m_stack[1]->Show(isPlayShowTween);
  // A non-null result is on the stack, so the search below finds an entry and erase never receives
  // end().
  Widget* found = GetWidget(id);
  if (!found) {
    engine().log().debug("<color=red>There is no Active Widget by this Id:</color> " +
                         std::string(nameOf(id)));
    return;
  }
  // One entry: a pooled widget pushed twice is on the stack twice.
  m_stack.erase(std::find_if(m_stack.begin(), m_stack.end(),
                             [&](const auto& entry) { return entry.get() == found; }));
  found->Hide(true);
  // A pooled widget stays hidden in m_pooledWidgets, ready for the next Push of its id.
  if (!found->m_isPool) retire(*found, Removal::ObjectDirectly);
}

}  // namespace Orvix::Widget
