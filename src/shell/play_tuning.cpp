/*
 * Turns the player's choices into figures for play. Difficulty and controls are clamped into
 * three-entry tables; a team goes through the match screen's own index, and its rating then moves
 * a multiplier up or down from 1 in a straight line. A team without an entry gets baseRating
 * twice, so its multipliers are exactly 1.
 */
#include "shell/play_tuning.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/globals.h"
#include "shell/screens/match_hud.h"

namespace game {

namespace {
std::size_t choiceIndex(int choice) {
  // 0 gives index 0, 2 gives 1 and 7 gives 2.
  return static_cast<std::size_t>(std::clamp(choice, 1, 3) - 1);
}
}  // namespace

const OpponentSkill& PlayTuning::skill(int difficultyChoice) const {
  return difficulty[choiceIndex(difficultyChoice)];
}

const ControlHelp& PlayTuning::help(int controlsChoice) const {
  return controls[choiceIndex(controlsChoice)];
}

TeamRating PlayTuning::ratingOf(int selectedTeam) const {
  const auto index = static_cast<std::size_t>(GamePlayUI::teamIndex(selectedTeam));
  return index < teams.size() ? teams[index] : TeamRating{baseRating, baseRating};
}

float PlayTuning::speedOf(int selectedTeam) const {
  // With pacePerPoint 0.04 and baseRating 3, a pace of 5 gives 1.08 and a pace of 2 gives 0.96.
  return 1.0f + pacePerPoint * static_cast<float>(ratingOf(selectedTeam).pace - baseRating);
}

float PlayTuning::kickPowerOf(int selectedTeam) const {
  return 1.0f + powerPerPoint * static_cast<float>(ratingOf(selectedTeam).power - baseRating);
}

PlayTuning& playTuning(platform::Engine& engine) {
  return engine.globals().get<PlayTuning>();
}

}  // namespace game
