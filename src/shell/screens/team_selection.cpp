/*
 * Browsing moves two indices in step, one through the team figures and one through their specs,
 * and shows the lock and price of the team reached. Ownership is not cached: it is read from the
 * store at each check, so a purchase counts from the next one. Purchases and rewarded videos
 * change the same stored score. Play hands the team to the game manager and goes on to the levels,
 * or explains how to get a locked team.
 */
#include "shell/screens/team_selection.h"

#include "ads/ad_front.h"
#include "platform/engine.h"
#include "platform/globals.h"
#include "platform/settings_store.h"
#include "platform/ui/graphic.h"
#include "shell/app_constants.h"
#include "shell/game_manager.h"
#include "shell/screen_helpers.h"

namespace game {

namespace {
// Keeps the menu that Instance() returns in the engine's globals; it is set only in the menu's
// first frame.
struct SelectionMenuShared {
  platform::Ref<SelectionMenu> Instance;
};
}  // namespace

SelectionMenu* SelectionMenu::Instance(platform::Engine& engine) {
  return engine.globals().get<SelectionMenuShared>().Instance.get();
}

// The first team is free and has no need of a stored mark; another is owned only when its key
// holds exactly 1, the value Buy() commits.
bool SelectionMenu::teamUnlocked(int teamIndex) const {
  return teamIndex == 0 || engine().store().getInt(teamKey(teamIndex)) == 1;
}

void SelectionMenu::showScore() {
  setText(totalScoreText, std::to_string(storedScore(engine().store())));
}

void SelectionMenu::onFirstFrame() {
  engine().globals().get<SelectionMenuShared>().Instance = this;
  setActive(selectionMenuObject, true);
  totalStars += storedStarTotal(engine().store());
  // Entry 0 of both lists matches the starting value of the two indices. browse() hides the old
  // entry by index, so another entry shown here would stay visible beside the next one.
  if (!selectionPlayers.empty()) setActive(selectionPlayers[0], true);
  if (!PlayersSpecs.empty()) setActive(PlayersSpecs[0], true);
  showScore();
  setText(totalStarsText, std::to_string(totalStars));
  setText(Players_Price, "");
  if (AdsManager* adverts = ads(engine())) adverts->ShowInterstitialAdmob();
}

void SelectionMenu::onEnabled() {
  setActive(selectionMenuObject, true);
}

void SelectionMenu::OnNavigateNextButton() {
  // Steps forward are allowed from 0, 1 and 2 only, which keeps the index within the four teams.
  // SpecsIndex has no check of its own and relies on moving by the same steps.
  if (vehicleIndex > 2) return;
  browse(1);
}

void SelectionMenu::OnNavigatePreviousButton() {
  if (vehicleIndex < 1) return;
  browse(-1);
}

void SelectionMenu::browse(int step) {
  click(engine());
  // An index outside the list gives an empty reference, so a list shorter than the number of teams
  // is not read past its end.
  auto shown = [](std::vector<platform::ObjectRef>& list, int index) -> platform::ObjectRef {
    return index >= 0 && index < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : platform::ObjectRef();
  };
  setActive(shown(selectionPlayers, vehicleIndex), false);
  vehicleIndex += step;
  setActive(shown(selectionPlayers, vehicleIndex), true);
  setActive(shown(PlayersSpecs, SpecsIndex), false);
  SpecsIndex += step;
  setActive(shown(PlayersSpecs, SpecsIndex), true);
  showLock(vehicleIndex);
}

void SelectionMenu::showLock(int teamIndex) {
  if (teamUnlocked(teamIndex)) {
    setActive(Lock, false);
    setText(Players_Price, "");
  } else {
    setActive(Lock, true);
    setText(Players_Price, std::to_string(price(teamIndex)) + " Score to Unlock");
  }
}

void SelectionMenu::Buy() {
  const int k = vehicleIndex;
  if (k < 1 || k > 3) return;
  platform::SettingsStore& store = engine().store();
  const int score = storedScore(store);
  // The exact price is enough: team index 2 costs 2000, so 2500 points leave 500 and 2000 leave
  // none.
  if (score < price(k)) {
    setActive(NotEnoughtCoins, true);
    return;
  }
  // The team and the points go together or not at all.
  if (!store.commit({{teamKey(k), 1}, {AppConstants::TOTAL_SCORE, score - price(k)}})) {
    setActive(PurchaseFailed, true);
    return;
  }
  setActive(Lock, false);
  setActive(PurchasedSucceed, true);
  showScore();
}

void SelectionMenu::WatchVideo() {
  click(engine());
  if (AdsManager* adverts = ads(engine())) {
    // A rewarded video watched to its end earns the bonus.
    platform::Ref<SelectionMenu> self(this);
    // The callback holds a reference instead of the bare pointer, because the reward may arrive
    // after this menu is gone. It is set before the video is requested, so that it is in place
    // when the reward comes.
    adverts->onRewardEarned = [self] {
      if (SelectionMenu* menu = self.get()) menu->OnWatchVideoomplete();
    };
    adverts->ShowRewVideo();
  }
}

void SelectionMenu::OnWatchVideoomplete() {
  platform::SettingsStore& store = engine().store();
  store.setInt(AppConstants::TOTAL_SCORE, addPoints(storedScore(store), 200));
  showScore();
  setActive(NotEnoughtCoins, false);
}

// Marks the browsed team as owned without taking points; the first team and indices out of range
// are ignored.
void SelectionMenu::UnlockCar() {
  const int k = vehicleIndex;
  if (k < 1 || k > 3) return;
  writeBool(engine().store(), teamKey(k), true);
  setActive(Lock, false);
}

void SelectionMenu::OnPlayButton() {
  click(engine());
  if (!teamUnlocked(vehicleIndex)) {
    setActive(Lock, true);
    setText(TeamLockedText, "This team is locked: buy it for " +
                                std::to_string(price(vehicleIndex)) +
                                " points,\nor watch a video for 200 points");
    setActive(TeamLocked, true);
    return;
  }
  // The manager counts teams from 1: index 2 is stored as 3, which GamePlayUI::teamIndex turns
  // back into 2 for the kit and flag.
  if (GameManager* game = manager(engine())) game->selectedTeam = vehicleIndex + 1;
  if (UIManager* ui = screens(engine())) ui->Show(SCREEN_NAME::LEVEL_SELECTION);
}

void SelectionMenu::OnBackButton() {
  click(engine());
  object().setActive(false);
  if (UIManager* ui = screens(engine())) ui->Show(SCREEN_NAME::MAIN_MENU);
  setActive(selectionMenuObject, false);
  if (AdsManager* adverts = ads(engine())) adverts->ShowInterstitialVideoAd();
}

}  // namespace game
