// The match state that the whole match reads: open play, the pause after a goal, the
// kick-off and the phases of every set piece.
#pragma once

#include <cstdint>

namespace game {

enum class InGameState : std::int32_t {
  PLAYING = 0,
  KICK_OFF = 1,
  GOAL = 2,
  SAQUE_BANDA = 3,
  SAQUE_BANDA_APUNTANDO = 4,
  SAQUE_BANDA_SACANDO = 5,
  SAQUE_BANDA_SACADO = 6,
  CORNER = 7,
  CORNER_APUNTANDO = 8,
  CORNER_SACANDO = 9,
  CORNER_SACANDO_2 = 10,
  CORNER_SACADO = 11,
  SAQUE_PUERTA = 12,
  SAQUE_PUERTA_CARRERILLA = 13,
  SAQUE_PUERTA_SACANDO = 14,
};

const char* toString(InGameState state);

}  // namespace game
