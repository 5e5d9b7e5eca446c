// A textured element placed on the screen by pixels: the object's position gives an
// anchor as fractions of the screen (x, y) and a depth (z, higher drawn later), and the
// pixel rectangle is offset from it. The touch joystick is one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/rect.h"
#include "platform/render/texture.h"

namespace platform {

class ScreenTexture : public Component {
 public:
  std::shared_ptr<const Texture> texture;
  Rect pixelRect;  // bottom-left origin, relative to the anchor
  Vec4 color{1.0f};

  // The rectangle on the screen, anchor included.
  Rect screenRect() const;
  bool hitTest(Vec2 screenPoint) const { return screenRect().contains(screenPoint); }
};

class World;
struct LayeredScreenTexture {
  float z;
  std::uint32_t sequence;  // the world's order, which breaks ties
  ScreenTexture* element;
};
// The active screen textures, lowest depth first: the order they are drawn in. Into a
// kept list, so that a frame's painting allocates nothing.
void gatherScreenTexturesInDrawOrder(World& world, std::vector<LayeredScreenTexture>& out);

}  // namespace platform
