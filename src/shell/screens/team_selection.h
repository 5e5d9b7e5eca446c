// The team selection: four teams browsed one at a time, three of them bought with points.
#pragma once

#include <vector>

#include "platform/ref.h"
#include "shell/ui_manager.h"

namespace platform {
class Text;
}

namespace game {

class SelectionMenu : public UIScreen {
 public:
  static constexpr int kTeams = 4;
  static SelectionMenu* Instance(platform::Engine& engine);
  // 1000 × k points for team index k.
  static int price(int teamIndex) { return 1000 * teamIndex; }

  std::vector<platform::ObjectRef> selectionPlayers;
  std::vector<platform::ObjectRef> PlayersSpecs;
  platform::Ref<platform::Text> totalStarsText;
  platform::ObjectRef Lock;
  platform::ObjectRef NotEnoughtCoins;
  platform::ObjectRef PurchasedSucceed;
  // Shown when a purchase could not be saved: nothing was spent and the team stays locked.
  platform::ObjectRef PurchaseFailed;
  // Play on a team not bought: why it does not start, and how to get it.
  platform::ObjectRef TeamLocked;
  platform::Ref<platform::Text> TeamLockedText;
  platform::ObjectRef selectionMenuObject;
  int totalStars = 0;
  platform::Ref<platform::Text> Players_Price;
  int vehicleIndex = 0;
  int SpecsIndex = 0;
  platform::Ref<platform::Text> totalScoreText;

  void OnNavigateNextButton();
  void OnNavigatePreviousButton();
  void Buy();
  void WatchVideo();
  void OnWatchVideoomplete();
  void UnlockCar();
  void OnPlayButton();
  void OnBackButton();
  bool teamUnlocked(int teamIndex) const;

 protected:
  void onFirstFrame() override;
  void onEnabled() override;

 private:
  void browse(int step);
  void showLock(int teamIndex);
  void showScore();
};

}  // namespace game
