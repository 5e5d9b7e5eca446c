/*
 * Looks at the current screen each frame and pushes it along. While the loading screen is up it
 * accepts the instruction panels and fills the bar almost to the end; when the match screen stands
 * with time stopped, it presses the kick-off and destroys its own object. Frames on other screens
 * pass without effect.
 */
#include "shell/quick_start.h"

#include "platform/engine.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "platform/world.h"
#include "shell/screens/instructions.h"
#include "shell/screens/loading.h"
#include "shell/screens/match_hud.h"
#include "shell/ui_manager.h"

namespace game {

void QuickStart::onFrame() {
  UIManager* ui = screens(engine());
  if (!ui) return;
  if (ui->CurrentScreen() == SCREEN_NAME::LOADING) {
    for (Ins* help : engine().world().findComponents<Ins>())
      help->Ok();
    if (auto* loading = ui->screen(SCREEN_NAME::LOADING)) {
      platform::Image* bar = static_cast<LoadingScreen*>(loading)->loadingBar.get();
      // The bar is only ever raised, so one already past this point keeps its value.
      if (bar && bar->fillAmount < 0.999f) bar->fillAmount = 0.999f;
    }
    return;
  }
  if (ui->CurrentScreen() == SCREEN_NAME::GAME_PLAY && engine().time().timeScale() == 0.0f) {
    if (auto* hud = ui->screen(SCREEN_NAME::GAME_PLAY)) static_cast<GamePlayUI*>(hud)->Ins();
    engine().world().destroy(object());
  }
}

}  // namespace game
