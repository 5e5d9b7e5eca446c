// A canvas tagged "Parent", a widget manager and a database of small test panels: each a
// screen element with a canvas group and a 0.2 s scale animation in and out. MiniGame
// has no animations; Setting's template holds no widget; GameSetting has no entry.
#pragma once

#include "support/engine_fixture.h"
#include "widgets/widget_manager.h"

namespace testing_support {

// A panel that counts how often it was set up for showing.
class CountingWidget : public Orvix::Widget::Widget {
 public:
  int inits = 0;
  void Init() override { ++inits; }
};

class WidgetFixture : public EngineFixture {
 public:
  static constexpr float kAnimation = 0.2f;

 protected:
  WidgetFixture();

  Orvix::Widget::WidgetManager& manager() { return *manager_; }
  CountingWidget* top() const;
  // Steps past any show or hide animation.
  void settle() { stepSeconds(kAnimation + 0.1); }

  platform::SceneObject* canvas = nullptr;

 private:
  Orvix::Widget::WidgetManager* manager_ = nullptr;
};

}  // namespace testing_support
