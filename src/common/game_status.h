// The screens of the game scene and the status that tells a scene load what to set up.
#pragma once

#include <cstdint>

namespace game {

enum class SCREEN_NAME : std::int32_t {
  MAIN_MENU = 0,
  SELECTION_MENU = 1,
  GAME_PLAY = 2,
  PAUSE = 3,
  GAME_OVER = 4,
  LEVEL_COMPLETE = 5,
  LEVEL_SELECTION = 6,
  SETTINGS = 7,
  LOADING = 8,
};

enum class GAME_STATUS : std::int32_t {
  BEGIN = 0,
  GAME_OVER = 1,
  SUCCESS = 2,
  PAUSE = 3,
  GAME_PLAY = 4,
};

const char* toString(SCREEN_NAME screen);
const char* toString(GAME_STATUS status);

}  // namespace game
