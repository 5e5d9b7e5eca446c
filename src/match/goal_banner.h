// The goal banner over the match: who scored and the score, in the scoring side's colour,
// with the crowd's cheer for the user's goal and its groan for one against.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class AudioSource;
class Image;
class Text;
}  // namespace platform

namespace game {

class GoalBanner : public platform::Component {
 public:
  platform::Ref<platform::Text> label;
  platform::Ref<platform::Image> plate;
  platform::Ref<platform::AudioSource> cheer;
  platform::Ref<platform::AudioSource> groan;
  // The teams the user may play, by GameManager.selectedTeam (1 first).
  std::vector<std::string> teamNames;
  platform::Vec4 homeColour{0.05f, 0.1f, 0.3f, 0.8f};
  platform::Vec4 awayColour{0.3f, 0.05f, 0.05f, 0.8f};

  // Fills the banner in and sounds it; the goal trigger shows and hides it.
  void announce(bool homeScored, int homeGoals, int awayGoals);
  // "GOAL! Harbour Blues 2 - 1", "Goal against: 2 - 2".
  static std::string text(bool homeScored, const std::string& homeName, int homeGoals,
                          int awayGoals);
};

}  // namespace game
