// A canvas over a 1280 × 720 screen and labelled buttons on it, for the screen UI's tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/gui/immediate_gui.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "support/engine_fixture.h"

namespace testing_support {

using platform::Vec2;

class UiTest : public testing_support::EngineFixture {
 protected:
  UiTest() {
    engine().screen() = {1280, 720};
    canvas = &spawn("Canvas");
    canvas->addComponent<platform::Canvas>();
  }

  // A 200 × 80 button centred at `offset` from the canvas centre, labelled `label`.
  platform::Button& makeButton(const char* label, Vec2 offset,
                               platform::SceneObject* parent = nullptr) {
    platform::SceneObject& object = spawn(label, "", parent ? parent : canvas);
    auto& rect = object.addComponent<platform::RectTransform>();
    rect.setSizeDelta({200.0f, 80.0f});
    rect.setAnchoredPosition(offset);
    object.addComponent<platform::Image>();
    auto& button = object.addComponent<platform::Button>();
    platform::SceneObject& text = spawn("Text", "", &object);
    text.addComponent<platform::RectTransform>();
    text.addComponent<platform::Text>().text = label;
    text.getComponent<platform::Text>()->raycastTarget = false;
    return button;
  }

  void touch(int finger, Vec2 at) {
    input().fingerDown(finger, at);
    step();
  }
  void lift(int finger, Vec2 at) {
    input().fingerUp(finger, at);
    step();
  }

  platform::SceneObject* canvas = nullptr;
};

// Draws a button and a label in every pass, as a component's GUI hook does.
class GuiUser : public platform::Component {
 public:
  int clicks = 0;
  int passes = 0;
  bool toggleValue = false;

 protected:
  void onGui() override {
    ++passes;
    platform::ImmediateGui& gui = engine().gui();
    gui.color = {1.0f, 0.75f, 0.5f, 1.0f};
    gui.label({10.0f, 10.0f, 200.0f, 30.0f}, "Skysphere : night");
    if (gui.button({5.0f, 5.0f, 50.0f, 30.0f}, "Prev")) ++clicks;
    toggleValue = gui.toggle({100.0f, 100.0f, 200.0f, 30.0f}, toggleValue, "Toggle buttons");
  }
};

}  // namespace testing_support
