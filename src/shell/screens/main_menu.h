// The main menu: the star and point totals, the way into a match, the settings and the
// store page.
#pragma once

#include <string>

#include "platform/ref.h"
#include "shell/ui_manager.h"

namespace platform {
class Text;
}

namespace game {

// The store page the more-games and rate-us buttons open (a setting of the game).
struct StorePage {
  std::string url;
};

class MainMenu : public UIScreen {
 public:
  platform::Ref<platform::Text> totalStarsText;
  platform::Ref<platform::Text> totalScoreText;
  int totalStars = 0;

  void OnPlayButton();
  void OnSettingsButton();
  void OnExitButton();
  void OnMoreGamesButton();
  void OnRateUsButton();

 protected:
  void onEnabled() override;
};

}  // namespace game
