// One screen at a time: the screen manager hides the current screen and shows another.
// Screens are components on their own objects; the three common buttons live on them.
#pragma once

#include <vector>

#include "common/game_status.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace game {

class UIScreen : public platform::Component {
 public:
  SCREEN_NAME Name = SCREEN_NAME::MAIN_MENU;

  virtual void OnMenuButton();
  virtual void OnRestartButton();
  virtual void OnResumeButton();
  void HideScreen();

 protected:
  // Back to normal time, the click, and the game scene loaded again in this status.
  void reloadAs(GAME_STATUS status);
};

class UIManager : public platform::Component {
 public:
  std::vector<platform::Ref<UIScreen>> UI_LIST;

  SCREEN_NAME CurrentScreen() const { return currentScreen_; }
  void setCurrentScreen(SCREEN_NAME screen) { currentScreen_ = screen; }
  SCREEN_NAME LastScreen() const { return lastScreen_; }
  void setLastScreen(SCREEN_NAME screen) { lastScreen_ = screen; }

  // Hides the current screen and shows the named one; a name with no screen is reported
  // and leaves everything as it was.
  void Show(SCREEN_NAME sName);
  UIScreen* screen(SCREEN_NAME name) const;

 protected:
  void onCreated() override;

 private:
  SCREEN_NAME currentScreen_ = SCREEN_NAME::SELECTION_MENU;
  SCREEN_NAME lastScreen_ = SCREEN_NAME::SELECTION_MENU;
};

// The screen manager of the loaded scene, or null.
UIManager* screens(platform::Engine& engine);
// A match's end screen shows: game over or level complete.
bool atAnEndScreen(platform::Engine& engine);

}  // namespace game
