#include "shell/game_manager.h"

namespace game {

void GameManager::click() {
  if (platform::AudioSource* sound = buttonSound.get()) sound->play();
}

}  // namespace game
