// The widget framework's main menu (settings and a mini-game), the lucky-number mini-game,
// and the loader that opens the main menu when its scene starts.
#pragma once

#include "platform/ref.h"
#include "widgets/button_binding.h"
#include "widgets/widget.h"

namespace platform {
class Text;
}

namespace Orvix::Widget {

class WidgetManager;

class wMainMenu : public Widget {
 public:
  platform::Ref<platform::Button> m_settingButton;
  platform::Ref<platform::Button> m_miniGameButton;

  void OnSettingButtonClick();
  void OnMiniGameButtonClick();
  // From 1 to 98, both included.
  int GetRandomGeneratedNumber();

 protected:
  void Awake() override;
  void onDestroyed() override;

 private:
  ButtonBinding setting_, miniGame_;
};

class wMiniGame : public Widget {
 public:
  platform::Ref<platform::Button> m_closeButton;
  platform::Ref<platform::Text> m_text;

  void OnCloseButtonClick();
  void UpdateWidget() override;

 protected:
  void Awake() override;
  void onFrame() override;
  void onDestroyed() override;

 private:
  ButtonBinding close_;
};

class LoadMainMenuWidget : public platform::Component {
 protected:
  void onFirstFrame() override;
};

// The scene's widget manager, or null.
WidgetManager* widgetManager(platform::Engine& engine);

}  // namespace Orvix::Widget
