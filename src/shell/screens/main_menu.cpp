/*
 * Each time the menu is enabled, it counts its totals afresh from the store and sees that the
 * background music plays. The buttons lead to another screen, ask the engine to quit, or open the
 * store page, whose address both store buttons read from the engine's globals when pressed.
 */
#include "shell/screens/main_menu.h"

#include "ads/ad_front.h"
#include "platform/engine.h"
#include "platform/globals.h"
#include "platform/scenes.h"
#include "platform/settings_store.h"
#include "platform/ui/graphic.h"
#include "shell/app_constants.h"
#include "shell/game_manager.h"
#include "shell/screen_helpers.h"

namespace game {

namespace {
// Adds the stored stars to the caller's counter instead of replacing it, so the counter must be
// zero beforehand: with 12 stored, a second call without the reset would show 24.
void showTotals(platform::Engine& engine, int& totalStars,
                const platform::Ref<platform::Text>& stars,
                const platform::Ref<platform::Text>& score) {
  totalStars += storedStarTotal(engine.store());
  setText(stars, std::to_string(totalStars));
  setText(score, std::to_string(storedScore(engine.store())));
}
}  // namespace

void MainMenu::onEnabled() {
  // Read whenever shown: a purchase or a match since the last time has changed them.
  totalStars = 0;
  showTotals(engine(), totalStars, totalStarsText, totalScoreText);
  // The menus have their music; the match screen stops it.
  if (GameManager* game = manager(engine())) {
    platform::AudioSource* music = game->BgSound.get();
    // Music already playing is left alone, so coming back from another menu does not call play
    // again.
    if (music && !music->isPlaying()) music->play();
  }
}

void MainMenu::OnPlayButton() {
  click(engine());
  if (UIManager* ui = screens(engine())) ui->Show(SCREEN_NAME::SELECTION_MENU);
  setText(totalScoreText, std::to_string(storedScore(engine().store())));
}

void MainMenu::OnSettingsButton() {
  click(engine());
  if (UIManager* ui = screens(engine())) ui->Show(SCREEN_NAME::SETTINGS);
  if (AdsManager* adverts = ads(engine())) adverts->ShowInterstitialAdmob();
}

void MainMenu::OnExitButton() {
  click(engine());
  engine().scenes().requestQuit();
}

void MainMenu::OnMoreGamesButton() {
  click(engine());
  engine().scenes().openUrl(engine().globals().get<StorePage>().url);
}

void MainMenu::OnRateUsButton() {
  click(engine());
  engine().scenes().openUrl(engine().globals().get<StorePage>().url);
}

}  // namespace game
