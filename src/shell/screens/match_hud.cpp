/*
 * Enabling the screen dresses the player's side for the team chosen in the manager and stops time;
 * the tap handled by Ins() lets it run. Any later enabling stops time again, so whoever returns to
 * a running match must set the time scale after showing this screen, as GamePause::OnResume does.
 */
#include "shell/screens/match_hud.h"

#include "ads/ad_front.h"
#include "match/in_game_state_script.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "shell/game_manager.h"
#include "shell/screen_helpers.h"

namespace game {

// Turns the manager's team number, counted from 1, into a list index; team 4 reaches its index 3
// through the default.
int GamePlayUI::teamIndex(int selectedTeam) {
  switch (selectedTeam) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    default: return 3;
  }
}

void GamePlayUI::onEnabled() {
  const GameManager* game = manager(engine());
  const std::size_t index = static_cast<std::size_t>(teamIndex(game ? game->selectedTeam : 1));
  if (PlayerTeamMaterial && index < TeamTextures.size())
    PlayerTeamMaterial->mainTexture = TeamTextures[index];
  if (index < TeamFlags.size()) setActive(TeamFlags[index], true);
  engine().time().setTimeScale(0.0f);
}

void GamePlayUI::onFirstFrame() {
  if (GameManager* game = manager(engine())) {
    if (platform::AudioSource* music = game->BgSound.get()) music->stop();
  }
  setActive(Joystick, true);
  setActive(MenuCamera, false);
}

void GamePlayUI::Ins() {
  // The pause screen reads this flag: while it is false, resuming leaves time stopped.
  kickedOff_ = true;
  engine().time().setTimeScale(1.0f);
  // The opening kick-off.
  if (InGameState_Script* ref = game::referee(engine())) ref->Whistle();
}

void GamePlayUI::OnPauseButton() {
  click(engine());
  if (GameManager* game = manager(engine())) game->gameStatus = GAME_STATUS::PAUSE;
  if (UIManager* ui = screens(engine())) ui->Show(SCREEN_NAME::PAUSE);
  engine().time().setTimeScale(0.0f);
  if (AdsManager* adverts = ads(engine())) adverts->ShowInterstitialVideoAd(AdMoment::Pause);
}

}  // namespace game
