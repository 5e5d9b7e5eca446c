// The screens that end a match: game over, and level complete with its stars and points;
// both show the result and the match's statistics.
#pragma once

#include <string>
#include <vector>

#include "platform/ref.h"
#include "shell/ui_manager.h"

namespace platform {
class Text;
}

namespace game {

class GameManager;

// The match's figures on an end screen: the score, then the statistics, home side first.
void showMatchStatistics(platform::Engine& engine, const platform::Ref<platform::Text>& label);
// The end screen's headline: "You won 3 - 1", and what it earned.
std::string resultLine(bool won, int homeGoals, int awayGoals, int points);

class GameOver : public UIScreen {
 public:
  platform::ObjectRef Joystick;
  platform::ObjectRef TimeOver;
  platform::Ref<platform::Text> statisticsText;
  platform::Ref<platform::Text> resultText;

 protected:
  void onEnabled() override;
};

class LevelComplete : public UIScreen {
 public:
  std::vector<platform::ObjectRef> stars;
  platform::ObjectRef Joystick;
  platform::Ref<platform::Text> statisticsText;
  platform::Ref<platform::Text> resultText;
  // Shown when the store could not save the result: it counts for this run only.
  platform::ObjectRef notSaved;
  int totalStars = 0;

  void OnNextButton();

  // Stars and points from the remaining time: 180 s or more 3 and 500, 120 s or more
  // 2 and 250, less 0 and 150.
  static void result(float remainingTime, int& levelStars, int& levelScore);

 protected:
  void onFirstFrame() override;

 private:
  void storeProgress(const GameManager& game);
};

}  // namespace game
