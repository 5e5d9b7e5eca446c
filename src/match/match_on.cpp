/*
 * Answers from the game host's status and clock whether the match goes on; without a host both
 * answers are yes.
 */
#include "match/match_on.h"

#include "common/game_host.h"

namespace game {

bool matchUndecided(platform::Engine& engine) {
  const GameHost* host = gameHost(engine);
  return !host || host->status() == GAME_STATUS::GAME_PLAY || host->status() == GAME_STATUS::PAUSE;
}

bool matchStillOn(platform::Engine& engine) {
  const GameHost* host = gameHost(engine);
  return matchUndecided(engine) && (!host || host->timeLeft());
}

}  // namespace game
