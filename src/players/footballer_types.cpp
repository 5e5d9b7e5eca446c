/*
 * Turns footballer and keeper states into text spelled exactly like their enumerators, as string
 * literals that the caller never frees.
 */
#include "players/footballer_types.h"

namespace game {

const char* toString(Player_State state) {
  // Without a default case, a compiler that warns about switches can point out an enumerator added
  // without a name here.
  switch (state) {
    case Player_State::RESTING: return "RESTING";
    case Player_State::GO_ORIGIN: return "GO_ORIGIN";
    case Player_State::CONTROLLING: return "CONTROLLING";
    case Player_State::PASSING: return "PASSING";
    case Player_State::SHOOTING: return "SHOOTING";
    case Player_State::MOVE_AUTOMATIC: return "MOVE_AUTOMATIC";
    case Player_State::ONE_STEP_BACK: return "ONE_STEP_BACK";
    case Player_State::STOLE_BALL: return "STOLE_BALL";
    case Player_State::OPONENT_ATTACK: return "OPONENT_ATTACK";
    case Player_State::PICK_BALL: return "PICK_BALL";
    case Player_State::CHANGE_DIRECTION: return "CHANGE_DIRECTION";
    case Player_State::SAQUE_BANDA: return "SAQUE_BANDA";
    case Player_State::SAQUE_CORNER: return "SAQUE_CORNER";
  }
  // Reached when the value matches no enumerator, such as 13 cast to Player_State.
  return "UNKNOWN";
}

const char* toString(GoalKeeper_State state) {
  // The two enums number their states differently: 3 is PASSING for a footballer but GET_BALL_DOWN
  // for a keeper, so a raw number must be cast to the right type first.
  switch (state) {
    case GoalKeeper_State::RESTING: return "RESTING";
    case GoalKeeper_State::GO_ORIGIN: return "GO_ORIGIN";
    case GoalKeeper_State::STOLE_BALL: return "STOLE_BALL";
    case GoalKeeper_State::GET_BALL_DOWN: return "GET_BALL_DOWN";
    case GoalKeeper_State::UP_WITH_BALL: return "UP_WITH_BALL";
    case GoalKeeper_State::PASS_HAND: return "PASS_HAND";
    case GoalKeeper_State::SAQUE_PUERTA: return "SAQUE_PUERTA";
    case GoalKeeper_State::JUMP_LEFT: return "JUMP_LEFT";
    case GoalKeeper_State::JUMP_RIGHT: return "JUMP_RIGHT";
    case GoalKeeper_State::JUMP_LEFT_RASO: return "JUMP_LEFT_RASO";
    case GoalKeeper_State::JUMP_RIGHT_RASO: return "JUMP_RIGHT_RASO";
  }
  return "UNKNOWN";
}

}  // namespace game
