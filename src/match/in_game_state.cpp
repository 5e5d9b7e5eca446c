/*
 * Gives each match state its enumerator's name as text. The names are string literals, so the
 * caller may hold the pointer for good and must not free it.
 */
#include "match/in_game_state.h"

namespace game {

const char* toString(InGameState state) {
  switch (state) {
    case InGameState::PLAYING: return "PLAYING";
    case InGameState::KICK_OFF: return "KICK_OFF";
    case InGameState::GOAL: return "GOAL";
    case InGameState::SAQUE_BANDA: return "SAQUE_BANDA";
    case InGameState::SAQUE_BANDA_APUNTANDO: return "SAQUE_BANDA_APUNTANDO";
    case InGameState::SAQUE_BANDA_SACANDO: return "SAQUE_BANDA_SACANDO";
    case InGameState::SAQUE_BANDA_SACADO: return "SAQUE_BANDA_SACADO";
    case InGameState::CORNER: return "CORNER";
    case InGameState::CORNER_APUNTANDO: return "CORNER_APUNTANDO";
    case InGameState::CORNER_SACANDO: return "CORNER_SACANDO";
    case InGameState::CORNER_SACANDO_2: return "CORNER_SACANDO_2";
    case InGameState::CORNER_SACADO: return "CORNER_SACADO";
    case InGameState::SAQUE_PUERTA: return "SAQUE_PUERTA";
    case InGameState::SAQUE_PUERTA_CARRERILLA: return "SAQUE_PUERTA_CARRERILLA";
    case InGameState::SAQUE_PUERTA_SACANDO: return "SAQUE_PUERTA_SACANDO";
  }
  // Reached only by a number cast to the enum that matches no enumerator, such as 15; a new state
  // needs its own case above.
  return "UNKNOWN";
}

}  // namespace game
