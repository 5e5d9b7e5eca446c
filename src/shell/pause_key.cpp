#include "shell/pause_key.h"

#include "platform/ads/advert_display.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "shell/screens/match_hud.h"
#include "shell/ui_manager.h"

namespace game {

void PauseKey::onFrame() {
  const platform::Input& input = engine().input();
  // Away from the window, the match pauses; it resumes only when the player says so.
  const bool away = input.focusLost();
  if (!away && !input.keyPressed(platform::Key::Escape)) return;
  UIManager* ui = screens(engine());
  // An advert holds the screen until it closes.
  if (!ui || engine().adverts().showing()) return;
  // Escape on the pause screen presses its Resume, the screen's way back.
  if (auto* hud = dynamic_cast<GamePlayUI*>(ui->screen(ui->CurrentScreen()))) hud->OnPauseButton();
}

}  // namespace game
