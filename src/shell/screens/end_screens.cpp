/*
 * Fills the screens that end a level. The game-over screen writes its texts each time it is
 * enabled; the level-complete screen works once, on its first frame, because it also scores the
 * level and stores the progress. Its order matters: the time left is first turned into stars and
 * points in the game manager, and the stars lit, the result line and the stored values are then
 * read from there. The next-level button moves the manager on and reloads the scene.
 */
#include "shell/screens/end_screens.h"

#include "ads/ad_front.h"
#include "match/in_game_state_script.h"
#include "match/match_statistics.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/settings_store.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "shell/app_constants.h"
#include "shell/game_manager.h"
#include "shell/screen_helpers.h"
#include "shell/timer.h"

namespace game {

// The referee and the statistics may each be absent. The line break goes in only between two
// parts, and with neither the label is emptied.
void showMatchStatistics(platform::Engine& engine, const platform::Ref<platform::Text>& label) {
  platform::Text* text = label.get();
  if (!text) return;
  std::string lines;
  if (const InGameState_Script* referee = game::referee(engine)) {
    lines = "Score  " + std::to_string(referee->score_Player) + " - " +
            std::to_string(referee->score_Opponent);
  }
  if (const MatchStatistics* statistics = matchStatistics(engine)) {
    if (!lines.empty()) lines += '\n';
    lines += statistics->summary();
  }
  text->text = lines;
}

std::string resultLine(bool won, int homeGoals, int awayGoals, int points) {
  // The win is tested before the goals, so a level won at 1 - 1 still reads "You won 1 - 1"; only
  // an unwon one reads as a draw.
  const char* outcome = won ? "You won " : homeGoals == awayGoals ? "A draw, " : "You lost ";
  std::string line = outcome + std::to_string(homeGoals) + " - " + std::to_string(awayGoals);
  if (points > 0) line += "   +" + std::to_string(points) + " points";
  return line;
}

namespace {
void showResult(platform::Engine& engine, const platform::Ref<platform::Text>& label, bool won,
                int points) {
  const InGameState_Script* ref = game::referee(engine);
  if (ref) setText(label, resultLine(won, ref->score_Player, ref->score_Opponent, points));
}
}  // namespace

void GameOver::onEnabled() {
  setActive(Joystick, false);
  setActive(TimeOver, false);
  showMatchStatistics(engine(), statisticsText);
  // 0 points keeps the points part off the line.
  showResult(engine(), resultText, false, 0);
  if (AdsManager* adverts = ads(engine())) adverts->ShowInterstitialVideoAd();
}

void LevelComplete::result(float remainingTime, int& levelStars, int& levelScore) {
  if (remainingTime >= 180.0f) {
    levelStars = 3;
    levelScore = 500;
  } else if (remainingTime >= 120.0f) {
    levelStars = 2;
    levelScore = 250;
  } else {
    levelStars = 0;
    levelScore = 150;
  }
}

void LevelComplete::onFirstFrame() {
  setActive(Joystick, false);
  showMatchStatistics(engine(), statisticsText);
  GameManager* game = manager(engine());
  if (!game) return;
  const Timer* clock = GameManager::shared(engine()).TIMER.get();
  // Without a timer the time left counts as 0, so the level gets the lowest grade.
  result(clock ? clock->RemainingTime : 0.0f, game->levelStars, game->levelScore);
  // Bounded by the list as well as the grade, so a screen with fewer star objects lights those it
  // has.
  for (int i = 0; i < game->levelStars && i < static_cast<int>(stars.size()); ++i)
    setActive(stars[static_cast<std::size_t>(i)], true);
  showResult(engine(), resultText, true, game->levelScore);
  storeProgress(*game);
  if (AdsManager* adverts = ads(engine())) adverts->ShowInterstitialVideoAd();
}

// The level's whole result is stored in one go, so that no part of it is saved without the
// rest.
void LevelComplete::storeProgress(const GameManager& game) {
  platform::SettingsStore& store = engine().store();
  const int unlocked = storedLevel(store);
  std::vector<platform::Setting> progress;
  // Only finishing the highest unlocked level opens another: with 4 unlocked, finishing 4 stores
  // 5, and replaying 2 leaves LEVEL out of the write.
  if (game.currentLevel >= unlocked) progress.push_back({AppConstants::LEVEL, unlocked + 1});
  progress.push_back({AppConstants::TOTAL_SCORE, addPoints(storedScore(store), game.levelScore)});
  progress.push_back({AppConstants::TOTAL_STARS, totalStars});
  // A level keeps its best stars: a stored 3 is not replaced by 2, and a result of 0 is not
  // written.
  if (storedStars(store, game.currentLevel) < game.levelStars)
    progress.push_back({levelStarsKey(game.currentLevel), game.levelStars});
  const bool saved = store.setInts(progress);
  setActive(notSaved, !saved);
  if (!saved)
    engine().log().warning("The result of level " + std::to_string(game.currentLevel) +
                           " was not saved: it counts until the game closes");
}

void LevelComplete::OnNextButton() {
  click(engine());
  if (GameManager* game = manager(engine())) {
    // Both fields must be set before the reload, since the manager outlives the scene and the new
    // controller picks the level from them. After level 10 of ten this gives 11, which the
    // controller answers with the menu.
    game->currentLevel += 1;
    game->gameStatus = GAME_STATUS::GAME_PLAY;
  }
  engine().time().setTimeScale(1.0f);
  engine().scenes().requestLoad(engine().scenes().currentIndex());
}

}  // namespace game
