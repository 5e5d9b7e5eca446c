/*
 * Opens and closes the main menu and the mini-game by pushing and popping widgets on the scene's
 * WidgetManager. The widgets bind their buttons in Awake and unbind them in onDestroyed, and a
 * click looks the manager up afresh, doing nothing when there is none. LoadMainMenuWidget starts
 * the chain by pushing the main menu on its first frame.
 */
#include "widgets/menu_widgets.h"

#include <string>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui/graphic.h"
#include "widgets/widget_manager.h"

namespace Orvix::Widget {

WidgetManager* widgetManager(platform::Engine& engine) {
  return WidgetManager::Instance(engine);
}

void wMainMenu::Awake() {
  setting_.bind(m_settingButton.get(), [this] { OnSettingButtonClick(); });
  miniGame_.bind(m_miniGameButton.get(), [this] { OnMiniGameButtonClick(); });
}

void wMainMenu::onDestroyed() {
  setting_.unbind();
  miniGame_.unbind();
}

void wMainMenu::OnSettingButtonClick() {
  if (WidgetManager* manager = widgetManager(engine()))
    manager->Push(WidgetName::Setting, false, true, false, false);
}

// The third argument is false, unlike in the settings push, so the menu hides with its animation;
// the mini-game's Pop(true) later shows it again with one.
void wMainMenu::OnMiniGameButtonClick() {
  if (WidgetManager* manager = widgetManager(engine()))
    manager->Push(WidgetName::MiniGame, true, false, false, false);
}

int wMainMenu::GetRandomGeneratedNumber() {
  return engine().random().range(1, 99);
}

void wMiniGame::Awake() {
  Widget::Awake();
  close_.bind(m_closeButton.get(), [this] { OnCloseButtonClick(); });
}

void wMiniGame::onDestroyed() {
  close_.unbind();
}

void wMiniGame::OnCloseButtonClick() {
  if (WidgetManager* manager = widgetManager(engine())) manager->Pop(true);
}

void wMiniGame::UpdateWidget() {
  engine().log().debug("Mini Game UpdateWidget Get Called From Widget Manager");
}

void wMiniGame::onFrame() {
  if (!engine().input().keyPressed(platform::Key::Space)) return;
  WidgetManager* manager = widgetManager(engine());
  if (!manager) return;
  // GetWidget searches the whole stack, so the menu is found while hidden beneath the game; if it
  // is not there, the cast gives null and the text stays as it was.
  if (auto* menu = dynamic_cast<wMainMenu*>(manager->GetWidget(WidgetName::MainMenu))) {
    if (m_text) m_text->text = "Your Lucky # " + std::to_string(menu->GetRandomGeneratedNumber());
  }
  manager->UpdateWidget(WidgetName::MiniGame);
}

void LoadMainMenuWidget::onFirstFrame() {
  if (WidgetManager* manager = widgetManager(engine()))
    manager->Push(WidgetName::MainMenu, true, false, false, false);
}

}  // namespace Orvix::Widget
