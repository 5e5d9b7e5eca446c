#include "match/match_on.h"

#include "shell/game_manager.h"
#include "shell/timer.h"

namespace game {

bool matchStillOn(platform::Engine& engine) {
  const GameManager* manager = GameManager::Instance(engine);
  if (manager && manager->gameStatus != GAME_STATUS::GAME_PLAY &&
      manager->gameStatus != GAME_STATUS::PAUSE)
    return false;
  const Timer* clock = GameManager::shared(engine).TIMER.get();
  return !clock || clock->RemainingTime > 0.0f;
}

}  // namespace game
