// The loading screen: its text and its bar, at the bottom of the screen.
#include "shell/screens/loading.h"
#include "content/screens/screens.h"
#include "content/shell_screen.h"
#include "platform/ui/graphic.h"

namespace content {

using platform::SceneObject;
using platform::Vec4;

void buildLoading(platform::Engine& engine, ShellParts& shell) {
  auto& loading = addScreen<game::LoadingScreen>(engine, shell, "Loading");
  loading.Name = game::SCREEN_NAME::LOADING;
  SceneObject& screen = loading.object();
  uiPanel(engine, "Backdrop", screen, {kBottom, {0.0f, 110.0f}, {760.0f, 140.0f}});
  uiLabel(engine, "Text", screen, {kBottom, {0.0f, 150.0f}, {700.0f, 60.0f}},
          "Loading the match...", 34.0f);
  uiPanel(engine, "Bar Back", screen, {kBottom, {0.0f, 85.0f}, {640.0f, 28.0f}},
          Vec4(0.1f, 0.1f, 0.12f, 1.0f));
  // Four less than its back in both directions, which leaves a rim of 2 all round.
  platform::Image& bar =
      uiPanel(engine, "Bar", screen, {kBottom, {0.0f, 85.0f}, {636.0f, 24.0f}}, kGold);
  // The image keeps its full width, and fillAmount sets how much of it is drawn; at 0 the bar
  // starts empty.
  bar.fill = platform::Image::Fill::Horizontal;
  bar.fillAmount = 0.0f;
  bar.raycastTarget = false;
  loading.loadingBar = &bar;
  // buildInstructions writes its panel into this screen through the pointer, so it can only run
  // after this.
  shell.loading = &loading;
}

}  // namespace content
