#include "shell/screens/pause.h"

#include "match/in_game_state_script.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "shell/game_manager.h"
#include "shell/screen_helpers.h"
#include "shell/screens/match_hud.h"
#include "shell/timer.h"

namespace game {

void GamePause::onEnabled() {
  platform::Text* text = standing.get();
  const InGameState_Script* referee = game::referee(engine());
  if (!text || !referee) return;
  const Timer* clock = GameManager::shared(engine()).TIMER.get();
  text->text = std::to_string(referee->score_Player) + " - " +
               std::to_string(referee->score_Opponent) +
               (clock ? "     " + Timer::clockText(clock->RemainingTime) : std::string());
}

void GamePause::OnResume() {
  click(engine());
  if (GameManager* game = manager(engine())) game->gameStatus = GAME_STATUS::GAME_PLAY;
  UIManager* ui = screens(engine());
  if (ui) ui->Show(SCREEN_NAME::GAME_PLAY);
  // Paused before the kick-off, the match waits for its tap again.
  const auto* hud =
      ui ? dynamic_cast<const GamePlayUI*>(ui->screen(SCREEN_NAME::GAME_PLAY)) : nullptr;
  if (hud && !hud->kickedOff()) return;
  // Back to the speed play had: the clock's slow motion while it offers more time.
  const Timer* clock = GameManager::shared(engine()).TIMER.get();
  engine().time().setTimeScale(clock ? clock->playSpeed() : 1.0f);
}

}  // namespace game
