// The widget stack over the canvas tagged "Parent": pushes build (or reuse) a widget from
// the widget database and show it; pops hide the top (or a named) widget, show the one
// underneath again, and destroy the popped one once hidden unless it is kept for reuse.
#pragma once

#include <memory>
#include <vector>

#include "platform/persistent_singleton.h"
#include "platform/tween/tweens.h"
#include "widgets/widget.h"
#include "widgets/widget_database.h"

namespace Orvix::Widget {

template <class T>
class wSingleton : public platform::PersistentSingleton<T> {
 protected:
  void onCreated() override { this->claimInstance(); }
};

class WidgetManager : public wSingleton<WidgetManager> {
 public:
  // The canvas the widgets go under.
  platform::ObjectRef m_parent;
  // Index 0 is the top.
  std::vector<platform::Ref<Widget>> m_stack;
  // Every instance built (or placed by the scene), in order; destroyed ones read empty.
  std::vector<platform::Ref<Widget>> m_pooledWidgets;
  platform::TweenHandle m_handler;

  const WidgetDatabase* Database();

  void Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
            bool firstChild);
  void Pop(bool isPlayShowTween);
  void Pop(WidgetName id, bool isPlayShowTween);
  Widget* GetWidget(WidgetName name) const;
  Widget* GetPooledWidget(WidgetName name) const;
  void UpdateWidget(WidgetName name);
  void UnWindStack();

 protected:
  void onCreated() override;

 private:
  // Drops the entries whose widgets went with a scene the manager has left.
  void forgetGoneWidgets();
  Widget* reuseOrBuild(WidgetName id);
  Widget* build(WidgetName id);
  // Once `widget` is hidden, `finish` runs: at the end of its hide animation when it has
  // one, or at once.
  void whenHidden(Widget& widget, std::function<void()> finish);
  enum class Removal { ThroughWidget, ObjectDirectly };
  // Drops a popped widget from the pool and destroys it once it is hidden.
  void retire(Widget& widget, Removal removal);

  std::shared_ptr<const WidgetDatabase> m_database;
};

}  // namespace Orvix::Widget
