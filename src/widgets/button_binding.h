// A widget's hold on one of its buttons: binds a handler to the click once, and takes it
// off again when the widget is destroyed, so a button never calls into a widget that is gone.
#pragma once

#include <functional>

#include "platform/ref.h"
#include "platform/ui/selectable.h"

namespace Orvix::Widget {

class ButtonBinding {
 public:
  ButtonBinding() = default;
  ButtonBinding(const ButtonBinding&) = delete;
  ButtonBinding& operator=(const ButtonBinding&) = delete;

  void bind(platform::Button* button, std::function<void()> handler) {
    unbind();
    if (!button) return;
    button_ = button;
    id_ = button->onClick.add(std::move(handler));
  }
  void unbind() {
    if (platform::Button* button = button_.get()) button->onClick.remove(id_);
    button_.reset();
  }
  bool bound() const { return static_cast<bool>(button_); }

 private:
  platform::Ref<platform::Button> button_;
  platform::Event<>::Id id_ = 0;
};

}  // namespace Orvix::Widget
