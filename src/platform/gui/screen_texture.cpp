#include "platform/gui/screen_texture.h"

#include <algorithm>

#include "platform/engine.h"

namespace platform {

Rect ScreenTexture::screenRect() const {
  const Vec3 anchor = transform().position();
  const Screen& screen = engine().screen();
  return Rect{pixelRect.x + anchor.x * static_cast<float>(screen.width),
              pixelRect.y + anchor.y * static_cast<float>(screen.height), pixelRect.width,
              pixelRect.height};
}

void gatherScreenTexturesInDrawOrder(World& world, std::vector<ScreenTexture*>& out) {
  out.clear();
  world.forEachComponent<ScreenTexture>([&](ScreenTexture& texture) {
    if (texture.isActiveAndEnabled()) out.push_back(&texture);
  });
  std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) {
    return a->transform().position().z < b->transform().position().z;
  });
}

}  // namespace platform
