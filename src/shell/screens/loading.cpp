/*
 * The first frame chooses the time scale and whether the instructions show, from the manager's
 * current level; later frames fill the bar. The frame that fills it does the whole hand-over:
 * screen, status, controls, match object and camera.
 */
#include "shell/screens/loading.h"

#include <algorithm>

#include "ads/ad_front.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "shell/game_manager.h"
#include "shell/screen_helpers.h"

namespace game {

void LoadingScreen::onFirstFrame() {
  setActive(Ins_Main, false);
  setActive(OverViewCam, true);
  const GameManager* game = manager(engine());
  // Without a manager the level counts as the first, so the instructions show.
  if (game && game->currentLevel > 1) {
    setActive(Ins, false);
    engine().time().setTimeScale(1.0f);
  } else {
    setActive(Ins, true);
    engine().time().setTimeScale(0.0f);
  }
  if (AdsManager* adverts = ads(engine())) adverts->ShowInterstitialVideoAd();
}

void LoadingScreen::onFrame() {
  platform::Image* bar = loadingBar.get();
  if (!bar || bar->fillAmount >= 1.0f) return;
  // Half the bar per second of frame time, two seconds from empty. Once it is full, the early
  // return above keeps the hand-over from running again.
  bar->fillAmount = std::min(1.0f, bar->fillAmount + engine().time().frameTime() * 0.5f);
  if (bar->fillAmount < 1.0f) return;
  if (UIManager* ui = screens(engine())) ui->Show(SCREEN_NAME::GAME_PLAY);
  if (GameManager* game = manager(engine())) game->gameStatus = GAME_STATUS::GAME_PLAY;
  setActive(Joystick, true);
  setActive(GamePlay, true);
  // The match camera takes over from the overview.
  OverViewCamOff();
}

void LoadingScreen::OverViewCamOff() {
  setActive(OverViewCam, false);
}
void LoadingScreen::OverViewCamOn() {
  setActive(OverViewCam, true);
}

}  // namespace game
