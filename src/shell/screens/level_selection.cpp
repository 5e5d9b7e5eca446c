/*
 * Each time the screen is enabled, the locks, the earned stars and the totals are set from the
 * settings store. A tap on a level is checked against the stored level once more. A level that may
 * be played goes to the game manager and the current scene is requested again; a locked one starts
 * a routine that explains why for a moment.
 */
#include "shell/screens/level_selection.h"

#include "ads/ad_front.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/settings_store.h"
#include "platform/ui/graphic.h"
#include "shell/app_constants.h"
#include "shell/game_manager.h"
#include "shell/screen_helpers.h"

namespace game {

void LevelSelection::onEnabled() {
  showTotals();
  const platform::SettingsStore& store = engine().store();
  // Every level up to the stored one plays, the first always: only the rest show a lock.
  const int unlocked = storedLevel(store);
  for (std::size_t i = 0; i < locks.size(); ++i) {
    if (platform::SceneObject* button = locks[i].get()) {
      // Index 0 is level 1: with 3 stored, indices 0 to 2 lose their lock and index 3 onwards
      // keeps it.
      if (platform::SceneObject* lock = button->child(2))
        lock->setActive(static_cast<int>(i) + 1 > unlocked);
    }
  }
  for (std::size_t i = 0; i < locks.size(); ++i) {
    platform::SceneObject* button = locks[i].get();
    platform::SceneObject* stars = button ? button->findChild("Stars") : nullptr;
    if (!stars) continue;
    const int earned = storedStars(store, static_cast<int>(i) + 1);
    // Icons are only switched on here, never off, so they must start hidden for a level with fewer
    // stars to show correctly.
    for (int star = 0; star < earned; ++star) {
      if (platform::SceneObject* icon = stars->child(static_cast<std::size_t>(star)))
        icon->setActive(true);
    }
  }
}

void LevelSelection::showTotals() {
  // Whenever shown: a team bought since the last time has spent points.
  totalStars = storedStarTotal(engine().store());
  setText(totalStarsText, std::to_string(totalStars));
  setText(totalScoreText, std::to_string(storedScore(engine().store())));
  // The designers' gate for worlds to come reads the stored number as it is.
  setActive(UnlockNewWorld, engine().store().getInt(AppConstants::LEVEL) <= 16);
}

void LevelSelection::OnLevelButton(int level) {
  const int unlocked = storedLevel(engine().store());
  engine().log().debug(std::to_string(level));
  engine().log().debug(std::to_string(unlocked));
  click(engine());
  if (unlocked < level) {
    startRoutine(sayLocked(level));
    return;
  }
  if (GameManager* game = manager(engine())) {
    game->currentLevel = level;
    game->gameStatus = GAME_STATUS::GAME_PLAY;
  }
  engine().scenes().requestLoad(engine().scenes().currentIndex());
}

platform::Routine LevelSelection::sayLocked(int level) {
  platform::Text* message = lockedMessage.get();
  if (!message) co_return;
  // Tapped at 0 s and again at 1 s, the first routine wakes at 2.5 s, finds 2 instead of its own 1
  // and leaves the text; the second hides it at 3.5 s. The label is looked up again after the
  // wait, as it may be gone by then.
  const int shown = ++messagesShown_;
  message->text = "Level " + std::to_string(level) + " is locked: win the levels before it first";
  message->object().setActive(true);
  co_await platform::waitSeconds(2.5);
  if (shown == messagesShown_ && lockedMessage) lockedMessage->object().setActive(false);
}

void LevelSelection::OnBackButton() {
  click(engine());
  if (UIManager* ui = screens(engine())) ui->Show(SCREEN_NAME::SELECTION_MENU);
  if (AdsManager* adverts = ads(engine())) adverts->ShowInterstitialVideoAd();
}

}  // namespace game
