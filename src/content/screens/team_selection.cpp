// The team selection, with the stage its teams stand on, and the lock over a team not yet
// bought.
#include "shell/screens/team_selection.h"
#include "content/bind.h"
#include "content/figure.h"
#include "content/game_data.h"
#include "content/match_parts.h"
#include "content/screens/screen_parts.h"
#include "content/screens/screens.h"
#include "content/shell_screen.h"
#include "content/textures.h"
#include "effects/selection_vehicle.h"
#include "platform/render/camera.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/world.h"

namespace content {

using platform::SceneObject;
using platform::Vec3;
using platform::Vec4;

namespace {

// The pitch, the stage and the camera are all placed relative to this one point, so they stay
// lined up if it moves.
constexpr Vec3 kStage = kMenuStage;

// The pointers do not own anything. `object` is the dialog's root, the one to activate to show it;
// `text` lets a caller rewrite or resize the message after building.
struct Notice {
  SceneObject* object;
  platform::Text* text;
};

// A message over the screen with a button that closes it; the screen waits behind it.
Notice notice(platform::Engine& engine, SceneObject& screen, const char* name,
              const std::string& text) {
  // The shade is the root and the dialog hangs under it, so a single setActive shows or hides the
  // dim layer, the panel and the button together.
  SceneObject& object = uiShade(engine, name, screen).object();
  platform::Image& panel =
      uiPanel(engine, "Dialog", object, {kCentre, {0.0f, 0.0f}, {640.0f, 220.0f}},
              Vec4(0.08f, 0.1f, 0.2f, 0.96f));
  platform::Text& label = uiLabel(engine, "Text", panel.object(),
                                  {kCentre, {0.0f, 40.0f}, {600.0f, 80.0f}}, text, 34.0f);
  // The click handler outlives this call, so it keeps an ObjectRef and asks it for the object at
  // each click; when the answer is null the click does nothing.
  platform::ObjectRef self(object);
  uiButton(engine, "OK", panel.object(), {kBottom, {0.0f, 55.0f}, {180.0f, 64.0f}}, [self] {
    if (SceneObject* o = self.get()) o->setActive(false);
  }).cancels = true;
  object.setActive(false);
  return {&object, &label};
}

// The four teams on a turntable each, in front of the menu camera; one shows at a time.
SceneObject& buildStage(platform::Engine& engine, const GameData& data, ShellParts& shell,
                        std::vector<platform::ObjectRef>& presentations) {
  // The menus stand over a pitch, the teams on its centre spot.
  SceneObject& pitch = engine.world().create("Menu Pitch");
  // The pitch and the stage share a position but are separate objects: switching the stage off
  // hides the figures and leaves the pitch standing.
  pitch.transform().setPosition(kStage);
  dressAsPitch(engine, pitch, data.match);
  SceneObject& stage = engine.world().create("Team Stage");
  stage.transform().setPosition(kStage);
  // Skin and boots are the same for every team, so they are made once, before the loop. Shirt and
  // shorts stay null here and are filled in on each team's own copy of the look.
  const FigureLook base{nullptr, nullptr, makeMaterial("skin", Vec4(0.87f, 0.68f, 0.52f, 1.0f)),
                        makeMaterial("boots", Vec4(0.08f, 0.08f, 0.08f, 1.0f))};
  for (const TeamLook& team : data.shell.teams) {
    FigureLook look = base;
    look.shirt = makeMaterial(team.name + " shirt", Vec4(1.0f), kitTexture(team.shirt, team.trim));
    look.shorts = makeMaterial(team.name + " shorts", Vec4(team.trim, 1.0f));
    Figure figure = buildFigure(engine, team.name, look, &stage);
    // The camera looks from the -z side, so a figure whose front is +z needs a half turn to face
    // it; the further 20 degrees show it slightly from the side.
    figure.root->transform().setLocalEulerAngles({0.0f, 200.0f, 0.0f});
    figure.root->addComponent<game::SelectionVehicle>();
    figure.root->setActive(false);
    // Figures are added in the order of data.shell.teams, the same order in which
    // buildTeamSelection fills PlayersSpecs, so one index means the same team in both lists. Keep
    // the two loops in step.
    presentations.emplace_back(figure.root);
  }
  SceneObject& camera = engine.world().create("Menu Camera");
  // The camera stands 4.2 in front of the figure and 1.6 up, and aims at a height of 1.0: a drop
  // of 0.6 over 4.2, so it looks down by about 8 degrees.
  camera.transform().setPosition(kStage + Vec3(0.0f, 1.6f, -4.2f));
  camera.transform().lookAt(kStage + Vec3(0.0f, 1.0f, 0.0f));
  auto& lens = camera.addComponent<platform::Camera>();
  lens.depth = 1;
  lens.background = Vec4(0.1f, 0.16f, 0.3f, 1.0f);
  shell.menuCamera = &camera;
  stage.setActive(false);
  return stage;
}

}  // namespace

// The shell's canvas and screen manager must be set before this runs, as addScreen dereferences
// both. In return it fills in shell.selection and, through buildStage, shell.menuCamera.
void buildTeamSelection(platform::Engine& engine, const GameData& data, ShellParts& shell) {
  auto& menu = addScreen<game::SelectionMenu>(engine, shell, "Team Selection");
  menu.Name = game::SCREEN_NAME::SELECTION_MENU;
  shell.selection = &menu;
  SceneObject& screen = menu.object();
  title(engine, screen, "Choose your team");
  totals(engine, screen, menu.totalStarsText, menu.totalScoreText);
  // buildStage also appends the figures to menu.selectionPlayers, passed by reference, and returns
  // the stage switched off.
  menu.selectionMenuObject = &buildStage(engine, data, shell, menu.selectionPlayers);

  // The team's ratings on the left of its figure, the lock on the right; the arrows that
  // browse the teams flank the Play button below it.
  for (const TeamLook& team : data.shell.teams) {
    platform::Image& specs =
        uiPanel(engine, team.name.c_str(), screen, {kLeft, {160.0f, 20.0f}, {260.0f, 220.0f}});
    SceneObject& panel = specs.object();
    uiLabel(engine, "Name", panel, {kTop, {0.0f, -40.0f}, {240.0f, 50.0f}}, team.name, 32.0f)
        .color = kGold;
    uiLabel(engine, "Pace", panel, {kCentre, {0.0f, 0.0f}, {240.0f, 40.0f}},
            "Pace " + std::to_string(team.pace) + " / 5", 26.0f);
    uiLabel(engine, "Power", panel, {kCentre, {0.0f, -45.0f}, {240.0f, 40.0f}},
            "Power " + std::to_string(team.power) + " / 5", 26.0f);
    // Every ratings panel starts hidden, as its figure does, so no team shows until one is picked.
    panel.setActive(false);
    menu.PlayersSpecs.emplace_back(&panel);
  }
  // Play is 300 wide and reaches 150 to each side of the middle; the arrows, 90 wide and centred
  // at 215, begin at 170, which leaves a gap of 20. Widening one means moving the others.
  uiButton(engine, "<", screen, {kBottom, {-215.0f, 80.0f}, {90.0f, 80.0f}},
           call(menu, &game::SelectionMenu::OnNavigatePreviousButton), kQuietButtonColour, 48.0f);
  uiButton(engine, ">", screen, {kBottom, {215.0f, 80.0f}, {90.0f, 80.0f}},
           call(menu, &game::SelectionMenu::OnNavigateNextButton), kQuietButtonColour, 48.0f);
  uiButton(engine, "Play", screen, {kBottom, {0.0f, 80.0f}, {300.0f, 80.0f}},
           call(menu, &game::SelectionMenu::OnPlayButton), kButtonColour, 38.0f);
  uiButton(engine, "Back", screen, {kBottomLeft, {120.0f, 60.0f}, {180.0f, 64.0f}},
           call(menu, &game::SelectionMenu::OnBackButton), kQuietButtonColour)
      .cancels = true;

  // The lock over a team not yet bought, with the ways to unlock it.
  platform::Image& lock =
      uiPanel(engine, "Lock", screen, {kRight, {-200.0f, 20.0f}, {340.0f, 240.0f}},
              Vec4(0.2f, 0.05f, 0.05f, 0.88f));
  SceneObject& lockPanel = lock.object();
  uiLabel(engine, "Locked", lockPanel, {kTop, {0.0f, -38.0f}, {320.0f, 50.0f}}, "LOCKED", 40.0f)
      .color = Vec4(1.0f, 0.5f, 0.45f, 1.0f);
  // Left empty here and kept in the menu, because the price depends on the team being shown.
  menu.Players_Price =
      &uiLabel(engine, "Price", lockPanel, {kTop, {0.0f, -88.0f}, {320.0f, 40.0f}}, "", 26.0f);
  uiButton(engine, "Buy", lockPanel, {kBottom, {-80.0f, 50.0f}, {140.0f, 60.0f}},
           call(menu, &game::SelectionMenu::Buy));
  uiButton(engine, "Video +200", lockPanel, {kBottom, {80.0f, 50.0f}, {140.0f, 60.0f}},
           call(menu, &game::SelectionMenu::WatchVideo), kQuietButtonColour, 24.0f);
  lockPanel.setActive(false);
  menu.Lock = &lockPanel;
  // The notices are built after the screen's other elements because they are to lie over them. For
  // these three the wording is fixed, so the menu keeps just the root.
  menu.NotEnoughtCoins = notice(engine, screen, "Not Enough Score", "Not enough score yet").object;
  menu.PurchasedSucceed = notice(engine, screen, "Purchased", "Team unlocked!").object;
  menu.PurchaseFailed =
      notice(engine, screen, "Purchase Failed", "Not saved: nothing was spent").object;
  const Notice locked = notice(engine, screen, "Team Locked", "");
  menu.TeamLocked = locked.object;
  menu.TeamLockedText = locked.text;
  // Smaller than the 34 that notice() sets, so a longer message fits the same 600 by 80 box.
  locked.text->fontSize = 26.0f;
}

}  // namespace content
