#include "shell/game_manager.h"

#include "shell/player_settings.h"

namespace game {

void GameManager::click() {
  if (platform::AudioSource* sound = buttonSound.get()) sound->play();
}

void GameManager::onClaimed() {
  Singleton<GameManager>::onClaimed();
  loadSettings(*this, engine());
}

}  // namespace game
