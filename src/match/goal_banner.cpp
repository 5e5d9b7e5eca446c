/*
 * Composes the goal message and puts it on the banner, each widget and sound being optional. The
 * score is written home side first whoever scored, so 2 - 1 reads the same way round in both
 * messages.
 */
#include "match/goal_banner.h"

#include "common/game_host.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/ui/graphic.h"

namespace game {

std::string GoalBanner::text(bool homeScored, const std::string& homeName, int homeGoals,
                             int awayGoals) {
  const std::string score = std::to_string(homeGoals) + " - " + std::to_string(awayGoals);
  if (!homeScored) return "Goal against: " + score;
  return "GOAL! " + (homeName.empty() ? std::string() : homeName + " ") + score;
}

void GoalBanner::announce(bool homeScored, int homeGoals, int awayGoals) {
  const GameHost* host = gameHost(engine());
  const int team = host ? host->chosenTeam() : 1;
  // Team numbers start at 1, so team 2 reads teamNames[1]. A number outside the list gives an
  // empty name, and text() then yields "GOAL! 2 - 1".
  const bool named = team >= 1 && team <= static_cast<int>(teamNames.size());
  const std::string home = named ? teamNames[static_cast<std::size_t>(team - 1)] : std::string();
  if (platform::Text* words = label.get())
    words->text = text(homeScored, home, homeGoals, awayGoals);
  if (platform::Image* back = plate.get()) back->color = homeScored ? homeColour : awayColour;
  if (platform::AudioSource* sound = (homeScored ? cheer : groan).get()) sound->play();
}

}  // namespace game
