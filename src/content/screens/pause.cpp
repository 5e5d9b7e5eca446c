// The pause screen: the standing, and the buttons back to the match, to its start and to
// the menu.
#include "shell/screens/pause.h"
#include "content/bind.h"
#include "content/screens/screen_parts.h"
#include "content/screens/screens.h"
#include "content/shell_screen.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace content {

using platform::SceneObject;

void buildPause(platform::Engine& engine, ShellParts& shell) {
  auto& pause = addScreen<game::GamePause>(engine, shell, "Pause");
  pause.Name = game::SCREEN_NAME::PAUSE;
  SceneObject& screen = pause.object();
  // Clear of the joystick, which stays on the screen, on a 4:3 one too.
  uiPanel(engine, "Backdrop", screen, {kCentre, {0.0f, 0.0f}, {440.0f, 430.0f}});
  heading(engine, screen, "Paused", {0.0f, 165.0f}, 400.0f);
  pause.standing =
      &uiLabel(engine, "Standing", screen, {kCentre, {0.0f, 97.0f}, {400.0f, 34.0f}}, "", 28.0f);
  uiButton(engine, "Resume", screen, {kCentre, {0.0f, 40.0f}, {300.0f, 72.0f}},
           call(pause, &game::GamePause::OnResume))
      .cancels = true;
  uiButton(engine, "Restart", screen, {kCentre, {0.0f, -50.0f}, {300.0f, 64.0f}},
           call<game::UIScreen>(pause, &game::UIScreen::OnRestartButton), kQuietButtonColour);
  uiButton(engine, "Menu", screen, {kCentre, {0.0f, -130.0f}, {300.0f, 64.0f}},
           call<game::UIScreen>(pause, &game::UIScreen::OnMenuButton), kQuietButtonColour);
}

}  // namespace content
