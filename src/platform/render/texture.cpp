#include "platform/render/texture.h"

namespace platform {

Texture::Texture(std::string textureName, int w, int h, std::vector<std::uint8_t> pixels)
    : name(std::move(textureName)), width(w), height(h), rgba_(std::move(pixels)) {}

Texture::Texture(std::string textureName, int w, int h, Painter painter)
    : name(std::move(textureName)), width(w), height(h), painter_(std::move(painter)) {}

const std::vector<std::uint8_t>& Texture::rgba() const {
  std::call_once(painted_, [this] {
    if (painter_) painter_(rgba_);
  });
  return rgba_;
}

}  // namespace platform
