// The level selection: ten buttons, each with its stars and its lock.
#include "shell/screens/level_selection.h"
#include "content/bind.h"
#include "content/screens/screen_parts.h"
#include "content/screens/screens.h"
#include "content/shell_screen.h"
#include "content/textures.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "shell/hide_while_shown.h"
#include "shell/screens/team_selection.h"

namespace content {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec4;

void buildLevelSelection(platform::Engine& engine, ShellParts& shell) {
  auto& menu = addScreen<game::LevelSelection>(engine, shell, "Level Selection");
  menu.Name = game::SCREEN_NAME::LEVEL_SELECTION;
  SceneObject& screen = menu.object();
  title(engine, screen, "Choose a level");
  totals(engine, screen, menu.totalStarsText, menu.totalScoreText);
  // Copies the reference to the team selection's object now, so that screen has to be built first;
  // with no selection the component is not added.
  if (shell.selection)
    screen.addComponent<game::HideWhileShown>().hidden = shell.selection->selectionMenuObject;
  const TexturePtr starShape = starTexture();
  for (int level = 1; level <= 10; ++level) {
    // Five to a row, counted from zero: level 7 gives column 1 and row 1, so its button is centred
    // on (-180, -100); level 10 ends the second row at (360, -100).
    const int column = (level - 1) % 5;
    const int row = (level - 1) / 5;
    const Vec2 at(-360.0f + 180.0f * static_cast<float>(column),
                  90.0f - 190.0f * static_cast<float>(row));
    const std::string label = std::to_string(level);
    platform::Button& button =
        uiButton(engine, label.c_str(), screen, {kCentre, at, {150.0f, 150.0f}},
                 call(menu, &game::LevelSelection::OnLevelButton, level), kButtonColour, 48.0f);
    SceneObject& face = button.object();
    // The number above the row of stars.
    SceneObject* number = face.findChild("Label");
    // The label is looked up by name; if it or its rectangle is not found, it keeps the layout
    // uiButton gave it.
    if (auto* rect = number ? number->getComponent<platform::RectTransform>() : nullptr) {
      rect->setSizeDelta({130.0f, 96.0f});
      rect->setAnchoredPosition({0.0f, 20.0f});
    }
    // Children: 0 the label, 1 "Stars", 2 the lock icon.
    SceneObject& stars =
        uiElement(engine, "Stars", face, {kBottom, {0.0f, 24.0f}, {120.0f, 30.0f}}).object();
    // The stars sit at -36, 0 and 36, which leaves 6 between icons 30 wide. All start hidden, so a
    // level shows none until they are switched on.
    for (int star = 0; star < 3; ++star) {
      platform::Image& icon = uiPanel(
          engine, "Star", stars,
          {kCentre, {-36.0f + 36.0f * static_cast<float>(star), 0.0f}, {30.0f, 30.0f}}, kGold);
      icon.texture = starShape;
      icon.object().setActive(false);
    }
    // As large as the button, so it shades the whole face, and unlike the stars it starts visible.
    platform::Image& lock = uiPanel(engine, "Lock", face, {kCentre, {0.0f, 0.0f}, {150.0f, 150.0f}},
                                    Vec4(0.07f, 0.08f, 0.12f, 0.94f));
    // The shade does not take the pointer, so a press on a locked level still goes to the button
    // beneath.
    lock.raycastTarget = false;
    uiLabel(engine, "Locked", lock.object(), {kCentre, {0.0f, 0.0f}, {150.0f, 40.0f}}, "locked",
            24.0f);
    // Keeps the button's object, not the shade: the stars and the lock are reached as its
    // children, in the order given above. Entries are added by level, level 1 first.
    menu.locks.emplace_back(&face);
  }
  platform::Text& locked = uiLabel(engine, "Locked Message", screen,
                                   {kBottom, {0.0f, 210.0f}, {760.0f, 44.0f}}, "", 28.0f);
  locked.object().setActive(false);
  menu.lockedMessage = &locked;
  // Its colour has no opacity, so only the text inside is seen; the panel serves as the one object
  // that holds the message.
  platform::Image& soon =
      uiPanel(engine, "Unlock New World", screen, {kBottom, {0.0f, 150.0f}, {640.0f, 50.0f}},
              Vec4(0.0f, 0.0f, 0.0f, 0.0f));
  uiLabel(engine, "Text", soon.object(), {kCentre, {0.0f, 0.0f}, {640.0f, 50.0f}},
          "More worlds are on their way", 24.0f);
  menu.UnlockNewWorld = &soon.object();
  uiButton(engine, "Back", screen, {kBottomLeft, {120.0f, 60.0f}, {180.0f, 64.0f}},
           call(menu, &game::LevelSelection::OnBackButton), kQuietButtonColour)
      .cancels = true;
}

}  // namespace content
