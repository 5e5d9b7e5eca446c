// The splash: the game's name over the bar that fills before the game scene loads.
#include "shell/screens/splash.h"
#include "content/screens/screens.h"
#include "content/ui_parts.h"
#include "platform/scene_object.h"
#include "platform/ui/graphic.h"

namespace content {

using platform::Vec4;

void buildSplash(platform::Engine& engine, platform::SceneObject& canvas) {
  uiLabel(engine, "Title", canvas, {kCentre, {0.0f, 60.0f}, {900.0f, 120.0f}}, "POCKET PITCH",
          88.0f)
      .color = kGold;
  uiPanel(engine, "Bar Back", canvas, {kCentre, {0.0f, -80.0f}, {520.0f, 26.0f}},
          Vec4(0.12f, 0.14f, 0.2f, 1.0f));
  platform::Image& bar =
      uiPanel(engine, "Bar", canvas, {kCentre, {0.0f, -80.0f}, {516.0f, 22.0f}}, kGold);
  bar.fill = platform::Image::Fill::Horizontal;
  bar.fillAmount = 0.0f;
  canvas.addComponent<game::Splash>().loadingBar = &bar;
}

}  // namespace content
