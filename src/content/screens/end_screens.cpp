// The end screens, game over and level complete: each its own panel, and the match's
// statistics beside it.
#include "shell/screens/end_screens.h"
#include "content/bind.h"
#include "content/match_parts.h"
#include "content/screens/screen_parts.h"
#include "content/screens/screens.h"
#include "content/shell_screen.h"
#include "content/textures.h"
#include "match/goal_replay.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "shell/timer.h"

namespace content {

using platform::SceneObject;
using platform::Vec4;

namespace {

// An end screen's own panel sits left of the centre, its match statistics right of it:
// the pair fits a screen 960 wide.
constexpr float kResultPanelX = -150.0f;
// Both panels are placed by their middles: the result panel, 540 wide, spans -420 to 120, and this
// one, 280 wide, spans 140 to 420. That leaves 20 between them and 60 at either side of a 960
// canvas.
constexpr float kStatisticsPanelX = 280.0f;

// A panel beside an end screen's own with what happened in the match.
platform::Text& statisticsPanel(platform::Engine& engine, SceneObject& screen) {
  platform::Image& panel = uiPanel(engine, "Match Statistics", screen,
                                   {kCentre, {kStatisticsPanelX, 0.0f}, {280.0f, 320.0f}});
  uiLabel(engine, "Title", panel.object(), {kTop, {0.0f, -30.0f}, {260.0f, 40.0f}},
          "Match statistics", 26.0f);
  return uiLabel(engine, "Figures", panel.object(), {kCentre, {0.0f, -20.0f}, {250.0f, 250.0f}}, "",
                 20.0f);
}

// "Watch the goals": the end screen steps aside while the match's goals are shown again.
void watchTheGoalsButton(platform::Engine& engine, SceneObject& screen, const MatchParts& match,
                         float y) {
  game::GoalReplay* replay =
      match.camera ? match.camera->getComponent<game::GoalReplay>() : nullptr;
  // Without a match camera, or a replay on it, there is no button; the others keep their places,
  // since their rows are fixed.
  if (!replay) return;
  // The press comes after this call has returned, so the action captures references by value and
  // asks them for the objects then, instead of relying on the raw pointers.
  const platform::Ref<game::GoalReplay> goals(replay);
  const platform::ObjectRef shown(&screen);
  platform::Button& button = uiButton(
      engine, "Watch the goals", screen, {kCentre, {kResultPanelX, y}, {300.0f, 44.0f}},
      [goals, shown] {
        game::GoalReplay* watched = goals.get();
        SceneObject* endScreen = shown.get();
        // Both are needed before anything changes: with the screen hidden and no replay to call
        // back, nothing here would show it again.
        if (!watched || !endScreen) return;
        // Hidden before the replay starts: should the callback run at once, hiding afterwards
        // would undo it and the screen would stay off.
        endScreen->setActive(false);
        watched->watchTheGoals([shown] {
          if (SceneObject* back = shown.get()) back->setActive(true);
        });
      },
      kQuietButtonColour, 22.0f);
  // Each end screen adds its own button to the same replay's list.
  replay->watchButtons.emplace_back(&button.object());
}

}  // namespace

void buildGameOver(platform::Engine& engine, ShellParts& shell, MatchParts& match) {
  auto& over = addScreen<game::GameOver>(engine, shell, "Game Over");
  over.Name = game::SCREEN_NAME::GAME_OVER;
  SceneObject& screen = over.object();
  const float x = kResultPanelX;
  uiPanel(engine, "Backdrop", screen, {kCentre, {x, 0.0f}, {540.0f, 420.0f}});
  heading(engine, screen, "Game over", {x, 140.0f}, 500.0f);
  over.resultText =
      &uiLabel(engine, "Result", screen, {kCentre, {x, 62.0f}, {500.0f, 40.0f}}, "", 32.0f);
  // OnRestartButton is named through the base game::UIScreen, so that type is given to call
  // explicitly, `over` being a GameOver.
  uiButton(engine, "Retry", screen, {kCentre, {x, -10.0f}, {300.0f, 72.0f}},
           call<game::UIScreen>(over, &game::UIScreen::OnRestartButton));
  uiButton(engine, "Menu", screen, {kCentre, {x, -100.0f}, {300.0f, 64.0f}},
           call<game::UIScreen>(over, &game::UIScreen::OnMenuButton), kQuietButtonColour);
  // The backdrop, 420 high, ends at -210. Menu covers -132 to -68 and this button -194 to -150, so
  // 18 lies between them and 16 below.
  watchTheGoalsButton(engine, screen, match, -172.0f);
  over.statisticsText = &statisticsPanel(engine, screen);
  over.Joystick = match.joystick;
  // Read once, here, so buildMatchClock must already have set shell.timer and its TimesUp; with no
  // timer the reference is left empty.
  over.TimeOver = shell.timer ? shell.timer->TimesUp : platform::ObjectRef();
}

void buildLevelComplete(platform::Engine& engine, ShellParts& shell, MatchParts& match) {
  auto& done = addScreen<game::LevelComplete>(engine, shell, "Level Complete");
  done.Name = game::SCREEN_NAME::LEVEL_COMPLETE;
  SceneObject& screen = done.object();
  const float x = kResultPanelX;
  // Ends at -250, so the strip placed at -284, 44 high, begins 12 below it and reaches -306, still
  // inside the lower half of a canvas 720 high.
  uiPanel(engine, "Backdrop", screen, {kCentre, {x, 0.0f}, {540.0f, 500.0f}});
  heading(engine, screen, "Level complete!", {x, 170.0f}, 500.0f);
  // Under the panel, where it hides nothing of the result.
  platform::Image& notSaved =
      uiPanel(engine, "Not Saved", screen, {kCentre, {x, -284.0f}, {540.0f, 44.0f}},
              Vec4(0.45f, 0.08f, 0.08f, 0.92f));
  uiLabel(engine, "Text", notSaved.object(), {kCentre, {0.0f, 0.0f}, {520.0f, 40.0f}},
          "Not saved: it counts until you close the game", 24.0f);
  notSaved.raycastTarget = false;
  notSaved.object().setActive(false);
  done.notSaved = &notSaved.object();

  done.resultText =
      &uiLabel(engine, "Result", screen, {kCentre, {x, 2.0f}, {500.0f, 36.0f}}, "", 30.0f);
  // The empty row under the stars: a result of no stars still shows where they would be.
  const TexturePtr starShape = starTexture();
  // With x at -150 the slots are centred on -260, -150 and -40; being 80 wide, they stand 30
  // apart.
  for (int star = 0; star < 3; ++star) {
    platform::Image& slot =
        uiPanel(engine, "Star Slot", screen,
                {kCentre, {x - 110.0f + 110.0f * static_cast<float>(star), 70.0f}, {80.0f, 80.0f}},
                Vec4(1.0f, 1.0f, 1.0f, 0.18f));
    slot.texture = starShape;
    slot.raycastTarget = false;
  }
  // The gold stars use the same sum for their places, so each covers its slot exactly. They start
  // hidden and are stored from left to right, so stars[0] is the leftmost.
  for (int star = 0; star < 3; ++star) {
    platform::Image& icon = uiPanel(
        engine, "Star", screen,
        {kCentre, {x - 110.0f + 110.0f * static_cast<float>(star), 70.0f}, {80.0f, 80.0f}}, kGold);
    icon.texture = starShape;
    icon.raycastTarget = false;
    icon.object().setActive(false);
    done.stars.emplace_back(&icon.object());
  }
  uiButton(engine, "Next", screen, {kCentre, {x, -60.0f}, {300.0f, 72.0f}},
           call(done, &game::LevelComplete::OnNextButton));
  // Retry and Menu share a row: 85 to either side of x and 160 wide, they leave 10 between them.
  uiButton(engine, "Retry", screen, {kCentre, {x - 85.0f, -140.0f}, {160.0f, 64.0f}},
           call<game::UIScreen>(done, &game::UIScreen::OnRestartButton), kQuietButtonColour);
  uiButton(engine, "Menu", screen, {kCentre, {x + 85.0f, -140.0f}, {160.0f, 64.0f}},
           call<game::UIScreen>(done, &game::UIScreen::OnMenuButton), kQuietButtonColour);
  watchTheGoalsButton(engine, screen, match, -206.0f);

  done.statisticsText = &statisticsPanel(engine, screen);
  done.Joystick = match.joystick;
}

}  // namespace content
