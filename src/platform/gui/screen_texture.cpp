#include "platform/gui/screen_texture.h"

#include "platform/engine.h"

namespace platform {

Rect ScreenTexture::screenRect() const {
  const Vec3 anchor = transform().position();
  const Screen& screen = engine().screen();
  return Rect{pixelRect.x + anchor.x * static_cast<float>(screen.width),
              pixelRect.y + anchor.y * static_cast<float>(screen.height), pixelRect.width,
              pixelRect.height};
}

}  // namespace platform
