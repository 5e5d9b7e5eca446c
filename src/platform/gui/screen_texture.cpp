/*
 * Places screen textures in pixels and sorts the active ones by depth for drawing.
 */
#include "platform/gui/screen_texture.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace platform {

Rect ScreenTexture::screenRect() const {
  const Vec3 anchor = transform().position();
  const Screen& screen = engine().screen();
  // On a 1280 wide screen, an anchor x of 0.5 and a pixelRect.x of -32 give 608.
  return Rect{pixelRect.x + anchor.x * static_cast<float>(screen.width),
              pixelRect.y + anchor.y * static_cast<float>(screen.height), pixelRect.width,
              pixelRect.height};
}

void gatherScreenTexturesInDrawOrder(World& world, std::vector<LayeredScreenTexture>& out) {
  out.clear();
  world.forEachComponent<ScreenTexture>([&](ScreenTexture& texture) {
    if (texture.isActiveAndEnabled())
      out.push_back(
          {texture.transform().position().z, static_cast<std::uint32_t>(out.size()), &texture});
  });
  // Ties keep the world's order, without the buffer a stable sort asks for every frame.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    // Sequence numbers are the list's size at insertion, hence unique, so no two entries compare
    // equal and the unstable sort has one possible result.
    return a.z != b.z ? a.z < b.z : a.sequence < b.sequence;
  });
}

}  // namespace platform
