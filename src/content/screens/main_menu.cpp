// The main menu: the game's name, the totals, a column of buttons and the way to the extras.
#include "shell/screens/main_menu.h"
#include "content/bind.h"
#include "content/extras_scene.h"
#include "content/screens/screen_parts.h"
#include "content/screens/screens.h"
#include "content/shell_screen.h"
#include "platform/scenes.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace content {

using platform::SceneObject;

void buildMainMenu(platform::Engine& engine, ShellParts& shell) {
  auto& menu = addScreen<game::MainMenu>(engine, shell, "Main Menu");
  menu.Name = game::SCREEN_NAME::MAIN_MENU;
  SceneObject& screen = menu.object();
  // The game's name in the middle, under the totals' row.
  uiLabel(engine, "Title", screen, {kTop, {0.0f, -150.0f}, {700.0f, 100.0f}}, "POCKET PITCH", 72.0f)
      .color = kGold;
  totals(engine, screen, menu.totalStarsText, menu.totalScoreText);
  // Pairs a label with the method its button calls. The loop also compares the method to pick out
  // Play and Exit, so a label can be reworded without changing how its row is treated.
  struct Entry {
    const char* label;
    void (game::MainMenu::*operation)();
  };
  const Entry entries[] = {{"Play", &game::MainMenu::OnPlayButton},
                           {"Settings", &game::MainMenu::OnSettingsButton},
                           {"More Games", &game::MainMenu::OnMoreGamesButton},
                           {"Rate Us", &game::MainMenu::OnRateUsButton},
                           {"Exit", &game::MainMenu::OnExitButton}};
  float y = 90.0f;
  for (const Entry& entry : entries) {
    // Left out where the game cannot quit. Exit is the last entry and y has not moved for it, so
    // no gap shows.
    if (entry.operation == &game::MainMenu::OnExitButton && !engine.scenes().canQuit()) continue;
    const bool play = entry.operation == &game::MainMenu::OnPlayButton;

    uiButton(engine, entry.label, screen,
             {kCentre, {0.0f, y}, {play ? 340.0f : 300.0f, play ? 84.0f : 64.0f}},
             call(menu, entry.operation), play ? kButtonColour : kQuietButtonColour,
             play ? 40.0f : 28.0f);
    // The step is taken after placing, so the rows fall at 90, -10, -88, -166 and -244. Play, 84
    // high, needs the larger one; the rest, 64 high, stand 14 apart.
    y -= play ? 100.0f : 78.0f;
  }
  // The action holds the engine by reference, so the engine must outlive the button. The scene's
  // index is looked up at the press.
  uiButton(
      engine, "Extras", screen, {kBottomRight, {-120.0f, 60.0f}, {200.0f, 60.0f}},
      [&engine] { engine.scenes().load(engine, engine.scenes().indexOf(kExtrasScene)); },
      kQuietButtonColour);
}

}  // namespace content
