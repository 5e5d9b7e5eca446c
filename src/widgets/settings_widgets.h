// The widget framework's settings panel and its sub-panels (audio, game, a yes/no save
// prompt), the generic pop-up, and the toggle that plays an actor forward or back.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "widgets/actor.h"
#include "widgets/button_binding.h"
#include "widgets/widget.h"

namespace Orvix::Widget {

class wSetting : public Widget {
 public:
  platform::Ref<platform::Button> m_audioButton;
  platform::Ref<platform::Button> m_gameButton;
  platform::Ref<platform::Button> m_saveButton;
  platform::Ref<platform::Button> m_closeButton;

  void OnAudioButtonClick();
  void OnGameButtonClick();
  void OnSaveButtonClick();
  void OnCloseButtonClick();

 protected:
  void Awake() override;
  void onDestroyed() override;

 private:
  ButtonBinding audio_, game_, save_, close_;
};

// A panel with only a close button; how it closes is its own.
class ClosingWidget : public Widget {
 public:
  platform::Ref<platform::Button> m_closeButton;
  virtual void OnCloseButtonClick() = 0;

 protected:
  void bindClose();
  void onDestroyed() override { close_.unbind(); }

 private:
  ButtonBinding close_;
};

class wAudioSettings : public ClosingWidget {
 public:
  void OnCloseButtonClick() override;

 protected:
  void Awake() override { bindClose(); }
};

class wGameSettings : public ClosingWidget {
 public:
  // Closes this panel by its own id, whatever lies above it.
  void OnCloseButtonClick() override;

 protected:
  void Awake() override {
    Widget::Awake();
    bindClose();
  }
};

class wPopUp : public ClosingWidget {
 public:
  void OnCloseButtonClick() override;
  void UpdateWidget() override {}
  // Takes the close handler off; what the pop-up does when destroyed.
  void Reset() { ClosingWidget::onDestroyed(); }

 protected:
  void Awake() override {
    Widget::Awake();
    bindClose();
  }
  void onDestroyed() override { Reset(); }
};

class wSaveChanges : public Widget {
 public:
  platform::Ref<platform::Button> m_yesButton;
  platform::Ref<platform::Button> m_noButton;

  void OnYesButtonClick();
  void OnNoButtonClick();

 protected:
  void Awake() override;
  void onDestroyed() override;

 private:
  ButtonBinding yes_, no_;
};

class SettingButton : public platform::Component {
 public:
  platform::Ref<Orvix::Actor::Actor> ToggleButtonActor;

  // Bound to a toggle's value change: on plays the actor forward, off backward.
  void OnToggleSet(bool value);
};

}  // namespace Orvix::Widget
