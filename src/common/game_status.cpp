/*
 * Gives screens and statuses as text, spelled as their enumerators are, in string constants that
 * the caller need not free.
 */
#include "common/game_status.h"

namespace game {

const char* toString(SCREEN_NAME screen) {
  switch (screen) {
    case SCREEN_NAME::MAIN_MENU: return "MAIN_MENU";
    case SCREEN_NAME::SELECTION_MENU: return "SELECTION_MENU";
    case SCREEN_NAME::GAME_PLAY: return "GAME_PLAY";
    case SCREEN_NAME::PAUSE: return "PAUSE";
    case SCREEN_NAME::GAME_OVER: return "GAME_OVER";
    case SCREEN_NAME::LEVEL_COMPLETE: return "LEVEL_COMPLETE";
    case SCREEN_NAME::LEVEL_SELECTION: return "LEVEL_SELECTION";
    case SCREEN_NAME::SETTINGS: return "SETTINGS";
    case SCREEN_NAME::LOADING: return "LOADING";
  }
  // Reached by a number outside the enum, which a cast from an integer can produce, and by a new
  // enumerator that has no case yet.
  return "UNKNOWN";
}

const char* toString(GAME_STATUS status) {
  switch (status) {
    case GAME_STATUS::BEGIN: return "BEGIN";
    case GAME_STATUS::GAME_OVER: return "GAME_OVER";
    case GAME_STATUS::SUCCESS: return "SUCCESS";
    case GAME_STATUS::PAUSE: return "PAUSE";
    case GAME_STATUS::GAME_PLAY: return "GAME_PLAY";
  }
  return "UNKNOWN";
}

}  // namespace game
