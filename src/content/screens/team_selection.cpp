// The menus: main menu, team selection (with the stage its teams stand on), level
// selection and settings.
#include "shell/screens/team_selection.h"
#include "content/bind.h"
#include "content/extras_scene.h"
#include "content/figure.h"
#include "content/game_data.h"
#include "content/match_parts.h"
#include "content/shell_screen.h"
#include "content/textures.h"
#include "effects/selection_vehicle.h"
#include "platform/render/camera.h"
#include "platform/render/primitives.h"
#include "platform/scenes.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/world.h"
#include "shell/hide_while_shown.h"
#include "shell/screens/level_selection.h"
#include "shell/screens/settings.h"

namespace content {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

namespace {

constexpr Vec3 kStage = kMenuStage;

// Every screen is laid out for a canvas of at least 960 × 720: a screen's title goes top
// left, its totals top right, its own controls between them and a bottom row of buttons.
platform::Text& title(platform::Engine& engine, SceneObject& screen, const std::string& text) {
  platform::Text& label = uiLabel(engine, "Title", screen, {0.0f, 1.0f}, {340.0f, -55.0f},
                                  {620.0f, 80.0f}, text, 52.0f);
  label.align = platform::Text::Align::Left;
  label.color = kGold;
  return label;
}

// The star and point totals in the top-right corner ("Points": what a win earns and a team
// costs, never "Score", which is a match's goals).
void totals(platform::Engine& engine, SceneObject& screen, platform::Ref<platform::Text>& stars,
            platform::Ref<platform::Text>& score) {
  platform::Image& badge =
      uiPanel(engine, "Totals", screen, {1.0f, 1.0f}, {-150.0f, -55.0f}, {260.0f, 80.0f});
  uiLabel(engine, "Stars Label", badge.object(), {0.0f, 0.5f}, {55.0f, 16.0f}, {100.0f, 30.0f},
          "Stars", 22.0f);
  uiLabel(engine, "Score Label", badge.object(), {0.0f, 0.5f}, {55.0f, -16.0f}, {100.0f, 30.0f},
          "Points", 22.0f);
  stars = &uiLabel(engine, "Stars", badge.object(), {1.0f, 0.5f}, {-70.0f, 16.0f}, {120.0f, 30.0f},
                   "0", 26.0f);
  score = &uiLabel(engine, "Score", badge.object(), {1.0f, 0.5f}, {-70.0f, -16.0f}, {120.0f, 30.0f},
                   "0", 26.0f);
  stars->color = kGold;
}

struct Notice {
  SceneObject* object;
  platform::Text* text;
};

// A message over the screen with a button that closes it; the screen waits behind it.
Notice notice(platform::Engine& engine, SceneObject& screen, const char* name,
              const std::string& text) {
  SceneObject& object = uiShade(engine, name, screen).object();
  platform::Image& panel = uiPanel(engine, "Dialog", object, {0.5f, 0.5f}, {0.0f, 0.0f},
                                   {640.0f, 220.0f}, Vec4(0.08f, 0.1f, 0.2f, 0.96f));
  platform::Text& label = uiLabel(engine, "Text", panel.object(), {0.5f, 0.5f}, {0.0f, 40.0f},
                                  {600.0f, 80.0f}, text, 34.0f);
  platform::ObjectRef self(object);
  uiButton(engine, "OK", panel.object(), {0.5f, 0.0f}, {0.0f, 55.0f}, {180.0f, 64.0f}, [self] {
    if (SceneObject* o = self.get()) o->setActive(false);
  }).cancels = true;
  object.setActive(false);
  return {&object, &label};
}

void buildMainMenu(platform::Engine& engine, ShellParts& shell) {
  auto& menu = addScreen<game::MainMenu>(engine, shell, "Main Menu");
  menu.Name = game::SCREEN_NAME::MAIN_MENU;
  SceneObject& screen = menu.object();
  // The game's name in the middle, under the totals' row.
  uiLabel(engine, "Title", screen, {0.5f, 1.0f}, {0.0f, -150.0f}, {700.0f, 100.0f}, "POCKET PITCH",
          72.0f)
      .color = kGold;
  totals(engine, screen, menu.totalStarsText, menu.totalScoreText);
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
    if (entry.operation == &game::MainMenu::OnExitButton && !engine.scenes().canQuit()) continue;
    const bool play = entry.operation == &game::MainMenu::OnPlayButton;

    uiButton(engine, entry.label, screen, {0.5f, 0.5f}, {0.0f, y},
             {play ? 340.0f : 300.0f, play ? 84.0f : 64.0f}, call(menu, entry.operation),
             play ? kButtonColour : kQuietButtonColour, play ? 40.0f : 28.0f);
    y -= play ? 100.0f : 78.0f;
  }
  uiButton(
      engine, "Extras", screen, {1.0f, 0.0f}, {-120.0f, 60.0f}, {200.0f, 60.0f},
      [&engine] { engine.scenes().load(engine, engine.scenes().indexOf(kExtrasScene)); },
      kQuietButtonColour);
}

// The four teams on a turntable each, in front of the menu camera; one shows at a time.
SceneObject& buildStage(platform::Engine& engine, const GameData& data, ShellParts& shell,
                        std::vector<platform::ObjectRef>& presentations) {
  // The menus stand over a pitch, the teams on its centre spot.
  SceneObject& pitch = engine.world().create("Menu Pitch");
  pitch.transform().setPosition(kStage);
  dressAsPitch(engine, pitch, data.match);
  SceneObject& stage = engine.world().create("Team Stage");
  stage.transform().setPosition(kStage);
  const FigureLook base{nullptr, nullptr, makeMaterial("skin", Vec4(0.87f, 0.68f, 0.52f, 1.0f)),
                        makeMaterial("boots", Vec4(0.08f, 0.08f, 0.08f, 1.0f))};
  for (const TeamLook& team : data.shell.teams) {
    FigureLook look = base;
    look.shirt = makeMaterial(team.name + " shirt", Vec4(1.0f), kitTexture(team.shirt, team.trim));
    look.shorts = makeMaterial(team.name + " shorts", Vec4(team.trim, 1.0f));
    Figure figure = buildFigure(engine, team.name, look, &stage);
    figure.root->transform().setLocalEulerAngles({0.0f, 200.0f, 0.0f});
    figure.root->addComponent<game::SelectionVehicle>();
    figure.root->setActive(false);
    presentations.emplace_back(figure.root);
  }
  SceneObject& camera = engine.world().create("Menu Camera");
  camera.transform().setPosition(kStage + Vec3(0.0f, 1.6f, -4.2f));
  camera.transform().lookAt(kStage + Vec3(0.0f, 1.0f, 0.0f));
  auto& lens = camera.addComponent<platform::Camera>();
  lens.depth = 1;
  lens.background = Vec4(0.1f, 0.16f, 0.3f, 1.0f);
  shell.menuCamera = &camera;
  stage.setActive(false);
  return stage;
}

void buildTeamSelection(platform::Engine& engine, const GameData& data, ShellParts& shell) {
  auto& menu = addScreen<game::SelectionMenu>(engine, shell, "Team Selection");
  menu.Name = game::SCREEN_NAME::SELECTION_MENU;
  shell.selection = &menu;
  SceneObject& screen = menu.object();
  title(engine, screen, "Choose your team");
  totals(engine, screen, menu.totalStarsText, menu.totalScoreText);
  menu.selectionMenuObject = &buildStage(engine, data, shell, menu.selectionPlayers);

  // The team's ratings on the left of its figure, the lock on the right; the arrows that
  // browse the teams flank the Play button below it.
  for (const TeamLook& team : data.shell.teams) {
    platform::Image& specs =
        uiPanel(engine, team.name.c_str(), screen, {0.0f, 0.5f}, {160.0f, 20.0f}, {260.0f, 220.0f});
    SceneObject& panel = specs.object();
    uiLabel(engine, "Name", panel, {0.5f, 1.0f}, {0.0f, -40.0f}, {240.0f, 50.0f}, team.name, 32.0f)
        .color = kGold;
    uiLabel(engine, "Pace", panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {240.0f, 40.0f},
            "Pace " + std::to_string(team.pace) + " / 5", 26.0f);
    uiLabel(engine, "Power", panel, {0.5f, 0.5f}, {0.0f, -45.0f}, {240.0f, 40.0f},
            "Power " + std::to_string(team.power) + " / 5", 26.0f);
    panel.setActive(false);
    menu.PlayersSpecs.emplace_back(&panel);
  }
  uiButton(engine, "<", screen, {0.5f, 0.0f}, {-215.0f, 80.0f}, {90.0f, 80.0f},
           call(menu, &game::SelectionMenu::OnNavigatePreviousButton), kQuietButtonColour, 48.0f);
  uiButton(engine, ">", screen, {0.5f, 0.0f}, {215.0f, 80.0f}, {90.0f, 80.0f},
           call(menu, &game::SelectionMenu::OnNavigateNextButton), kQuietButtonColour, 48.0f);
  uiButton(engine, "Play", screen, {0.5f, 0.0f}, {0.0f, 80.0f}, {300.0f, 80.0f},
           call(menu, &game::SelectionMenu::OnPlayButton), kButtonColour, 38.0f);
  uiButton(engine, "Back", screen, {0.0f, 0.0f}, {120.0f, 60.0f}, {180.0f, 64.0f},
           call(menu, &game::SelectionMenu::OnBackButton), kQuietButtonColour)
      .cancels = true;

  // The lock over a team not yet bought, with the ways to unlock it.
  platform::Image& lock = uiPanel(engine, "Lock", screen, {1.0f, 0.5f}, {-200.0f, 20.0f},
                                  {340.0f, 240.0f}, Vec4(0.2f, 0.05f, 0.05f, 0.88f));
  SceneObject& lockPanel = lock.object();
  uiLabel(engine, "Locked", lockPanel, {0.5f, 1.0f}, {0.0f, -38.0f}, {320.0f, 50.0f}, "LOCKED",
          40.0f)
      .color = Vec4(1.0f, 0.5f, 0.45f, 1.0f);
  menu.Players_Price = &uiLabel(engine, "Price", lockPanel, {0.5f, 1.0f}, {0.0f, -88.0f},
                                {320.0f, 40.0f}, "", 26.0f);
  uiButton(engine, "Buy", lockPanel, {0.5f, 0.0f}, {-80.0f, 50.0f}, {140.0f, 60.0f},
           call(menu, &game::SelectionMenu::Buy));
  uiButton(engine, "Video +200", lockPanel, {0.5f, 0.0f}, {80.0f, 50.0f}, {140.0f, 60.0f},
           call(menu, &game::SelectionMenu::WatchVideo), kQuietButtonColour, 24.0f);
  lockPanel.setActive(false);
  menu.Lock = &lockPanel;
  menu.NotEnoughtCoins = notice(engine, screen, "Not Enough Score", "Not enough score yet").object;
  menu.PurchasedSucceed = notice(engine, screen, "Purchased", "Team unlocked!").object;
  menu.PurchaseFailed =
      notice(engine, screen, "Purchase Failed", "Not saved: nothing was spent").object;
  const Notice locked = notice(engine, screen, "Team Locked", "");
  menu.TeamLocked = locked.object;
  menu.TeamLockedText = locked.text;
  locked.text->fontSize = 26.0f;
}

void buildLevelSelection(platform::Engine& engine, ShellParts& shell) {
  auto& menu = addScreen<game::LevelSelection>(engine, shell, "Level Selection");
  menu.Name = game::SCREEN_NAME::LEVEL_SELECTION;
  SceneObject& screen = menu.object();
  title(engine, screen, "Choose a level");
  totals(engine, screen, menu.totalStarsText, menu.totalScoreText);
  if (shell.selection)
    screen.addComponent<game::HideWhileShown>().hidden = shell.selection->selectionMenuObject;
  const TexturePtr starShape = starTexture();
  for (int level = 1; level <= 10; ++level) {
    const int column = (level - 1) % 5;
    const int row = (level - 1) / 5;
    const Vec2 at(-360.0f + 180.0f * static_cast<float>(column),
                  90.0f - 190.0f * static_cast<float>(row));
    const std::string label = std::to_string(level);
    platform::Button& button =
        uiButton(engine, label.c_str(), screen, {0.5f, 0.5f}, at, {150.0f, 150.0f},
                 call(menu, &game::LevelSelection::OnLevelButton, level), kButtonColour, 48.0f);
    SceneObject& face = button.object();
    // The number above the row of stars.
    SceneObject* number = face.findChild("Label");
    if (auto* rect = number ? number->getComponent<platform::RectTransform>() : nullptr) {
      rect->setSizeDelta({130.0f, 96.0f});
      rect->setAnchoredPosition({0.0f, 20.0f});
    }
    // Children: 0 the label, 1 "Stars", 2 the lock icon.
    SceneObject& stars =
        uiElement(engine, "Stars", face, {0.5f, 0.0f}, {0.0f, 24.0f}, {120.0f, 30.0f}).object();
    for (int star = 0; star < 3; ++star) {
      platform::Image& icon =
          uiPanel(engine, "Star", stars, {0.5f, 0.5f},
                  {-36.0f + 36.0f * static_cast<float>(star), 0.0f}, {30.0f, 30.0f}, kGold);
      icon.texture = starShape;
      icon.object().setActive(false);
    }
    platform::Image& lock = uiPanel(engine, "Lock", face, {0.5f, 0.5f}, {0.0f, 0.0f},
                                    {150.0f, 150.0f}, Vec4(0.07f, 0.08f, 0.12f, 0.94f));
    lock.raycastTarget = false;
    uiLabel(engine, "Locked", lock.object(), {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 40.0f}, "locked",
            24.0f);
    menu.locks.emplace_back(&face);
  }
  platform::Text& locked = uiLabel(engine, "Locked Message", screen, {0.5f, 0.0f}, {0.0f, 210.0f},
                                   {760.0f, 44.0f}, "", 28.0f);
  locked.object().setActive(false);
  menu.lockedMessage = &locked;
  platform::Image& soon = uiPanel(engine, "Unlock New World", screen, {0.5f, 0.0f}, {0.0f, 150.0f},
                                  {640.0f, 50.0f}, Vec4(0.0f, 0.0f, 0.0f, 0.0f));
  uiLabel(engine, "Text", soon.object(), {0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 50.0f},
          "More worlds are on their way", 24.0f);
  menu.UnlockNewWorld = &soon.object();
  uiButton(engine, "Back", screen, {0.0f, 0.0f}, {120.0f, 60.0f}, {180.0f, 64.0f},
           call(menu, &game::LevelSelection::OnBackButton), kQuietButtonColour)
      .cancels = true;
}

void buildSettings(platform::Engine& engine, ShellParts& shell) {
  auto& menu = addScreen<game::SettingsMenu>(engine, shell, "Settings");
  menu.Name = game::SCREEN_NAME::SETTINGS;
  SceneObject& screen = menu.object();
  uiPanel(engine, "Backdrop", screen, {0.5f, 0.5f}, {0.0f, -40.0f}, {620.0f, 560.0f});
  title(engine, screen, "Settings");
  struct Row {
    const char* label;
    void (game::SettingsMenu::*operation)();
    platform::Ref<platform::Text>* value;
  };
  const Row rows[] = {{"Sound", &game::SettingsMenu::OnSoundButton, &menu.soundText},
                      {"Music", &game::SettingsMenu::OnMusicButton, &menu.musicText},
                      {"Controls", &game::SettingsMenu::OnControlsButton, &menu.controllerText},
                      {"Difficulty", &game::SettingsMenu::OnModeButton, &menu.modeText}};
  float y = 160.0f;
  for (const Row& row : rows) {
    uiLabel(engine, row.label, screen, {0.5f, 0.5f}, {-140.0f, y}, {240.0f, 60.0f}, row.label,
            32.0f);
    platform::Button& button =
        uiButton(engine, "-", screen, {0.5f, 0.5f}, {130.0f, y}, {220.0f, 64.0f},
                 call(menu, row.operation), kQuietButtonColour);
    // Two of them read "ON": their names tell them apart ("Sound Choice").
    button.object().setName(std::string(row.label) + " Choice");
    if (SceneObject* label = button.object().findChild("Label"))
      *row.value = label->getComponent<platform::Text>();
    if (row.value == &menu.controllerText) {
      // Two lines under the Controls row: what the chosen controls do for the player.
      menu.controllerHelp = &uiLabel(engine, "Controls Help", screen, {0.5f, 0.5f},
                                     {0.0f, y - 62.0f}, {600.0f, 54.0f}, "", 20.0f);
      y -= 56.0f;
    }
    y -= 80.0f;
  }

  uiButton(engine, "Back", screen, {0.5f, 0.0f}, {0.0f, 80.0f}, {220.0f, 64.0f},
           call(menu, &game::SettingsMenu::OnMenuButton), kButtonColour)
      .cancels = true;
}

}  // namespace

void buildMenuScreens(platform::Engine& engine, const GameData& data, ShellParts& shell) {
  buildMainMenu(engine, shell);
  buildTeamSelection(engine, data, shell);
  buildLevelSelection(engine, shell);
  buildSettings(engine, shell);
}

}  // namespace content
