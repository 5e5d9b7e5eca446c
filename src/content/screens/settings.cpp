// The settings screen: a row a choice, its button showing the choice as it stands.
#include "shell/screens/settings.h"
#include "content/bind.h"
#include "content/screens/screen_parts.h"
#include "content/screens/screens.h"
#include "content/shell_screen.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace content {

using platform::SceneObject;

void buildSettings(platform::Engine& engine, ShellParts& shell) {
  auto& menu = addScreen<game::SettingsMenu>(engine, shell, "Settings");
  menu.Name = game::SCREEN_NAME::SETTINGS;
  SceneObject& screen = menu.object();
  uiPanel(engine, "Backdrop", screen, {kCentre, {0.0f, -40.0f}, {620.0f, 560.0f}});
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
    uiLabel(engine, row.label, screen, {kCentre, {-140.0f, y}, {240.0f, 60.0f}}, row.label, 32.0f);
    platform::Button& button =
        uiButton(engine, "-", screen, {kCentre, {130.0f, y}, {220.0f, 64.0f}},
                 call(menu, row.operation), kQuietButtonColour);
    // Two of them read "ON": their names tell them apart ("Sound Choice").
    button.object().setName(std::string(row.label) + " Choice");
    if (SceneObject* label = button.object().findChild("Label"))
      *row.value = label->getComponent<platform::Text>();
    if (row.value == &menu.controllerText) {
      // Two lines under the Controls row: what the chosen controls do for the player.
      menu.controllerHelp = &uiLabel(engine, "Controls Help", screen,
                                     {kCentre, {0.0f, y - 62.0f}, {600.0f, 54.0f}}, "", 20.0f);
      y -= 56.0f;
    }
    y -= 80.0f;
  }

  uiButton(engine, "Back", screen, {kBottom, {0.0f, 80.0f}, {220.0f, 64.0f}},
           call(menu, &game::SettingsMenu::OnMenuButton), kButtonColour)
      .cancels = true;
}

}  // namespace content
