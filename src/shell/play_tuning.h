// How the difficulty, the controls choice and the teams' ratings change play: designer
// data that the content hands over when it registers the game.
#pragma once

#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace game {

// The computer team at one difficulty, on top of each level's own opponents.
struct OpponentSkill {
  float speed = 1.0f;       // × running speed
  float tackling = 1.0f;    // × strength in tackles
  float reaction = 1.0f;    // × the time out of play after a pass, a shot or a lost ball
  float shotRange = 20.0f;  // shoots from closer than this to the goal
  float shotPower = 1.0f;   // × the speed of its shots and passes
  float keeper = 1.0f;      // × how fast its keeper dives and runs
  float aim = 0.0f;         // 0..1: how far its shots turn towards the open side of the goal
};

// How much the game helps the player at one controls choice.
struct ControlHelp {
  float aimAssist = 0.0f;     // 0..1: how far a shot turns from the facing to the goal
  float passReach = 1.0f;     // × the lane in which a pass looks for a team-mate
  float tackleWindow = 0.0f;  // a tackle goes in when pass was pressed this long before
  float actionBuffer = 0.0f;  // a pass pressed this long before the ball comes is played
  float shotBuffer = 0.0f;    // a shot let go this long before the ball comes is struck
  float passCone = 0.0f;      // with no team-mate in a pass's lane, one this far off will do
  float meetPass = 0.0f;      // a pass's receiver runs to meet it for up to this long
  float helpRange = 0.0f;     // a team-mate this near an opponent's ball closes him down
  std::string description;
};

// A team's Pace and Power out of 5.
struct TeamRating {
  int pace = 3;
  int power = 3;
};

struct PlayTuning {
  OpponentSkill difficulty[3];  // Easy, Normal, Hard
  ControlHelp controls[3];      // Easy, Normal, Hard
  std::vector<TeamRating> teams;
  int baseRating = 3;          // a rating that changes nothing
  float pacePerPoint = 0.0f;   // running speed gained per point above it (0.04 is 4 %)
  float powerPerPoint = 0.0f;  // kick power gained per point above it

  // By choice 1..3; anything else reads as the nearest.
  const OpponentSkill& skill(int difficultyChoice) const;
  const ControlHelp& help(int controlsChoice) const;
  // Multipliers of the home side for `selectedTeam` (1..4; anything else the fourth).
  float speedOf(int selectedTeam) const;
  float kickPowerOf(int selectedTeam) const;
  // The rating of the team `selectedTeam` names, as the match screen picks its kit.
  TeamRating ratingOf(int selectedTeam) const;
};

PlayTuning& playTuning(platform::Engine& engine);

}  // namespace game
