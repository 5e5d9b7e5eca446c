/*
 * Claiming the singleton makes the manager the engine's game host and then loads the stored
 * settings into it, so both are in place together.
 */
#include "shell/game_manager.h"

#include "platform/engine.h"
#include "shell/player_settings.h"
#include "shell/timer.h"
#include "shell/ui_manager.h"

namespace game {

void GameManager::click() {
  if (platform::AudioSource* sound = buttonSound.get()) sound->play();
}

void GameManager::onClaimed() {
  Singleton<GameManager>::onClaimed();
  setGameHost(engine(), *this);
  loadSettings(*this, engine());
}

// Without a timer the answer is true; a RemainingTime of exactly 0 counts as run out.
bool GameManager::timeLeft() const {
  const Timer* clock = shared(engine()).TIMER.get();
  return !clock || clock->RemainingTime > 0.0f;
}

// Whatever is not GAME_OVER opens the level-complete screen.
void GameManager::showResult(GAME_STATUS result) {
  const SCREEN_NAME screen =
      result == GAME_STATUS::GAME_OVER ? SCREEN_NAME::GAME_OVER : SCREEN_NAME::LEVEL_COMPLETE;
  if (UIManager* ui = screens(engine())) ui->Show(screen);
}

}  // namespace game
