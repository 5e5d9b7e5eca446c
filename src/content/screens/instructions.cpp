// The instructions panel: the how-to-play page over a shade, which the loading screen opens.
#include "shell/screens/instructions.h"
#include "content/bind.h"
#include "content/screens/screens.h"
#include "content/shell_screen.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "shell/screens/loading.h"

namespace content {

using platform::SceneObject;
using platform::Vec4;

namespace {

// The how-to-play page's key table: what to do, and the buttons and keys that do it.
void controlsTable(platform::Engine& engine, SceneObject& page) {
  platform::Text& actions =
      uiLabel(engine, "Actions", page, {kCentre, {-262.0f, 82.0f}, {210.0f, 130.0f}},
              "Run\n"
              "Pass (and tackle)\n"
              "Shoot\n"
              "Pause\n"
              "Camera",
              24.0f);
  actions.align = platform::Text::Align::Left;
  actions.color = kGold;
  uiLabel(engine, "Keys", page, {kCentre, {117.0f, 82.0f}, {500.0f, 130.0f}},
          "the stick, the arrow keys or W A S D\n"
          "the blue button or Space\n"
          "the orange button or left Ctrl: hold, let go\n"
          "the pause button or Escape\n"
          "the camera button or C",
          24.0f)
      .align = platform::Text::Align::Left;
}

}  // namespace

void buildInstructions(platform::Engine& engine, ShellParts& shell) {
  SceneObject& holder = uiFill(engine, "Instructions", *shell.canvas).object();
  auto& help = holder.addComponent<game::Ins>();
  // The holder's first child is what opens and closes: the page over a shade.
  SceneObject& shown = uiShade(engine, "How To Play", holder).object();
  // Raised clear of the loading strip at the bottom, which shows beneath it.
  SceneObject& page = uiPanel(engine, "Page", shown, {kCentre, {0.0f, 75.0f}, {820.0f, 470.0f}},
                              Vec4(0.04f, 0.08f, 0.16f, 0.95f))
                          .object();
  uiLabel(engine, "Title", page, {kTop, {0.0f, -50.0f}, {700.0f, 70.0f}}, "How to play", 48.0f)
      .color = kGold;
  controlsTable(engine, page);
  uiLabel(engine, "Text", page, {kCentre, {0.0f, -48.0f}, {760.0f, 84.0f}},
          "Pass and shoot with the footballer who has the ball;\n"
          "without it, pass tackles the opponent who has it.\n"
          "First to three goals wins; quick wins earn more stars.",
          24.0f);
  uiButton(engine, "OK", page, {kBottom, {0.0f, 60.0f}, {200.0f, 64.0f}},
           call(help, &game::Ins::Ok))
      .cancels = true;
  shown.setActive(false);
  shell.loading->Ins = &shown;
}

}  // namespace content
