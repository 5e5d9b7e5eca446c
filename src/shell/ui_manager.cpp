/*
 * Tracks which screen is up, switches between screens and handles the buttons they share. The
 * manager registers itself with the GameManager on creation, and screens() reads it from there.
 * Menu and restart both reload the current scene and differ only in the game status set
 * beforehand; resume keeps the scene and goes back to play.
 */
#include "shell/ui_manager.h"

#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "shell/game_manager.h"

namespace game {

UIManager* screens(platform::Engine& engine) {
  return GameManager::shared(engine).UI.get();
}

bool atAnEndScreen(platform::Engine& engine) {
  const UIManager* ui = screens(engine);
  return ui && (ui->CurrentScreen() == SCREEN_NAME::GAME_OVER ||
                ui->CurrentScreen() == SCREEN_NAME::LEVEL_COMPLETE);
}

void UIManager::onCreated() {
  GameManager::shared(engine()).UI = this;
  currentScreen_ = SCREEN_NAME::SELECTION_MENU;
}

UIScreen* UIManager::screen(SCREEN_NAME name) const {
  for (const platform::Ref<UIScreen>& entry : UI_LIST) {
    // Empty references are skipped, and the first entry with the name wins.
    if (UIScreen* candidate = entry.get(); candidate && candidate->Name == name) return candidate;
  }
  return nullptr;
}

void UIManager::Show(SCREEN_NAME sName) {
  UIScreen* shown = screen(sName);
  if (!shown) {
    engine().log().warning(std::string("No screen ") + toString(sName) + " to show");
    return;
  }
  lastScreen_ = currentScreen_;
  currentScreen_ = shown->Name;
  // Hiding comes before showing: when the named screen is already current, the other order would
  // leave it hidden.
  if (UIScreen* hidden = screen(lastScreen_)) hidden->HideScreen();
  shown->object().setActive(true);
}

void UIScreen::HideScreen() {
  object().setActive(false);
}

void UIScreen::reloadAs(GAME_STATUS status) {
  engine().time().setTimeScale(1.0f);
  // Without a GameManager the reload still goes ahead, with no click and no status set.
  if (GameManager* manager = GameManager::Instance(engine())) {
    manager->click();
    manager->gameStatus = status;
  }
  engine().scenes().requestLoad(engine().scenes().currentIndex());
}

void UIScreen::OnMenuButton() {
  reloadAs(GAME_STATUS::BEGIN);
}

void UIScreen::OnRestartButton() {
  reloadAs(GAME_STATUS::GAME_PLAY);
}

void UIScreen::OnResumeButton() {
  GameManager* manager = GameManager::Instance(engine());
  if (manager) manager->click();
  if (manager) manager->gameStatus = GAME_STATUS::GAME_PLAY;
  engine().time().setTimeScale(1.0f);
  if (UIManager* ui = screens(engine())) ui->Show(SCREEN_NAME::GAME_PLAY);
}

}  // namespace game
