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

std::vector<ScreenTexture*> screenTexturesInDrawOrder(World& world) {
  std::vector<ScreenTexture*> textures = world.findComponents<ScreenTexture>();
  std::stable_sort(textures.begin(), textures.end(), [](auto* a, auto* b) {
    return a->transform().position().z < b->transform().position().z;
  });
  return textures;
}

}  // namespace platform
