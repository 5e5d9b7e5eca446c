/*
 * Sets up the scene the widget stack tests run in. The constructor first registers the panel
 * templates and the widget database with the engine's resources, then builds the tagged canvas and
 * the manager. A later push can thus go from a widget id through its database entry to a template,
 * whose callback makes a new panel. Tests reach the result through top(), which reads the
 * manager's own stack.
 */
#include "widgets/widget_fixture.h"

#include "platform/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace testing_support {

using Orvix::Widget::WidgetData;
using Orvix::Widget::WidgetName;

namespace {
platform::SceneObject& panel(platform::Engine& engine, bool animated) {
  platform::SceneObject& object = engine.world().create("Panel");
  object.addComponent<platform::RectTransform>().setSizeDelta({300.0f, 200.0f});
  object.addComponent<platform::CanvasGroup>();
  object.addComponent<CountingWidget>();
  if (animated) {
    Orvix::Widget::Tweens& tweens = object.addComponent<Orvix::Widget::WidgetTween>().TweenData;
    tweens.IsScale = true;
    // The show takes kAnimation seconds and grows the panel from scale 0 to 1; eScale is the scale
    // the hide ends at.
    tweens.sScale = {WidgetFixture::kAnimation, platform::Vec3(1.0f), platform::Vec3(0.0f)};
    tweens.eScale = platform::Vec3(0.0f);
    tweens.TweenType = platform::Ease::Linear;
  }
  return object;
}
}  // namespace

WidgetFixture::WidgetFixture() {
  platform::Resources& resources = engine().resources();
  resources.addTemplate(
      "panels/plain", [](platform::Engine & e) -> auto& { return panel(e, true); });
  resources.addTemplate(
      "panels/still", [](platform::Engine & e) -> auto& { return panel(e, false); });
  resources.addTemplate(
      "panels/empty", [](platform::Engine & e) -> auto& { return e.world().create("Empty"); });
  // The last field of an entry marks a widget that is kept for reuse after a pop; here only
  // AudioSetting sets it.
  resources.addAsset<Orvix::Widget::WidgetDatabase>(Orvix::Widget::kWidgetDatabasePath, [] {
    return std::make_shared<const Orvix::Widget::WidgetDatabase>(std::vector<WidgetData>{
        {WidgetName::MainMenu, "panels/plain", false},
        {WidgetName::AudioSetting, "panels/plain", true},
        {WidgetName::SaveSetting, "panels/plain", false},
        {WidgetName::MiniGame, "panels/still", false},
        {WidgetName::Setting, "panels/empty", false},
    });
  });
  build([&] {
    canvas = &spawn("Canvas", "Parent");
    canvas->addComponent<platform::Canvas>();
    manager_ = &spawn("Widget Manager").addComponent<Orvix::Widget::WidgetManager>();
  });
}

// The front of m_stack is the top. Null means an empty stack or a front that is not a
// CountingWidget.
CountingWidget* WidgetFixture::top() const {
  if (manager_->m_stack.empty()) return nullptr;
  return dynamic_cast<CountingWidget*>(manager_->m_stack.front().get());
}

}  // namespace testing_support
