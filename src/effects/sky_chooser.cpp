/*
 * Draws the picker anew on each GUI pass and acts on a press at once. The `toggle` box chooses
 * between Prev and Next, which go through stepSky, and a button per sky, which sets currentSky
 * directly. Both ways end in ApplyMaterial, which gives the material at currentSky to each model
 * that still exists and has a renderer.
 */
#include "effects/sky_chooser.h"

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "platform/gui/immediate_gui.h"
#include "platform/render/mesh.h"
#include "platform/scene_object.h"

namespace game {

void Gui::ApplyMaterial() {
  if (currentSky < 0 || currentSky >= static_cast<int>(mats.size())) return;
  for (const platform::ObjectRef& model : models) {
    if (!model) continue;
    if (auto* renderer = model->getComponent<platform::MeshRenderer>())
      renderer->material = mats[static_cast<std::size_t>(currentSky)];
  }
}

void Gui::stepSky(int by) {
  const int count = static_cast<int>(mats.size());
  // Wraps both ways. With 5 skies, -1 from 0 gives -1 % 5 = -1, then 4. The list must not be
  // empty, or this divides by zero; onGui returns early in that case.
  currentSky = ((currentSky + by) % count + count) % count;
  ApplyMaterial();
}

void Gui::onGui() {
  if (mats.empty()) return;
  platform::ImmediateGui& gui = engine().gui();
  const platform::Screen& screen = engine().screen();
  const float width = static_cast<float>(screen.width);
  const float height = static_cast<float>(screen.height);
  const int half = screen.width / 2;  // a whole pixel, as the layout was drawn
  const float middle = static_cast<float>(half);
  // A designer index outside the list would read past it.
  currentSky = std::clamp(currentSky, 0, static_cast<int>(mats.size()) - 1);
  gui.color = {1.0f, 1.0f, 1.0f, 1.0f};
  const auto& sky = mats[static_cast<std::size_t>(currentSky)];
  gui.label({middle - 75.0f, 10.0f, 200.0f, 30.0f},
            "Skysphere : " + (sky ? sky->name : std::string()));
  toggle = gui.toggle({middle - 50.0f, height - 30.0f, 200.0f, 30.0f}, toggle, "Toggle buttons");
  if (!toggle) {
    if (gui.button({5.0f, 5.0f, 50.0f, 30.0f}, "Prev")) stepSky(-1);
    if (gui.button({width - 55.0f, 5.0f, 50.0f, 30.0f}, "Next")) stepSky(1);
    return;
  }
  gui.color = {1.0f, 0.75f, 0.5f, 1.0f};
  drawSkyButtons(width);
}

void Gui::drawSkyButtons(float width) {
  platform::ImmediateGui& gui = engine().gui();
  // Two columns, the left taking the smaller half: 5 skies put 2 on the left and 3 on the right,
  // where i = 2 starts again at the top.
  const std::size_t half = mats.size() / 2;
  for (std::size_t i = 0; i < mats.size(); ++i) {
    const bool left = i < half;
    const float x = left ? 10.0f : width - 120.0f;
    const float y = 10.0f + 30.0f * static_cast<float>(left ? i : i - half);
    const std::string caption = mats[i] ? mats[i]->name : std::string();
    if (gui.button({x, y, 110.0f, 20.0f}, caption)) {
      currentSky = static_cast<int>(i);
      ApplyMaterial();
    }
  }
}

}  // namespace game
