// The states and roles that footballers and keepers share with the rest of the match,
// and the team tags that membership is read from everywhere.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

inline constexpr std::string_view kHomeTeamTag = "PlayerTeam1";
inline constexpr std::string_view kAwayTeamTag = "OponentTeam";
inline constexpr std::string_view kHomeKeeperTag = "GoalKeeper";
inline constexpr std::string_view kAwayKeeperTag = "GoalKeeper_Oponent";
inline constexpr std::string_view kBallTag = "Ball";
inline constexpr std::string_view kMainCameraTag = "MainCamera";
inline constexpr std::string_view kSelectionMarkerTag = "PlayerSelected";
inline constexpr std::string_view kJoystickTag = "joystick";

enum class Player_State : std::int32_t {
  RESTING = 0,
  GO_ORIGIN = 1,
  CONTROLLING = 2,
  PASSING = 3,
  SHOOTING = 4,
  MOVE_AUTOMATIC = 5,
  ONE_STEP_BACK = 6,
  STOLE_BALL = 7,
  OPONENT_ATTACK = 8,
  PICK_BALL = 9,
  CHANGE_DIRECTION = 10,
  SAQUE_BANDA = 11,
  SAQUE_CORNER = 12,
};

enum class TypePlayer : std::int32_t { DEFENDER = 0, MIDDLER = 1, ATTACKER = 2 };

enum class GoalKeeper_State : std::int32_t {
  RESTING = 0,
  GO_ORIGIN = 1,
  STOLE_BALL = 2,
  GET_BALL_DOWN = 3,
  UP_WITH_BALL = 4,
  PASS_HAND = 5,
  SAQUE_PUERTA = 6,
  JUMP_LEFT = 7,
  JUMP_RIGHT = 8,
  JUMP_LEFT_RASO = 9,
  JUMP_RIGHT_RASO = 10,
};

const char* toString(Player_State state);
const char* toString(GoalKeeper_State state);

}  // namespace game
