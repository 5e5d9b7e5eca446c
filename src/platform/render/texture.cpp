/*
 * Builds a texture from finished pixels or from a painter; both end up in the same member, so
 * readers see no difference.
 */
#include "platform/render/texture.h"

namespace platform {

Texture::Texture(std::string textureName, int w, int h, std::vector<std::uint8_t> pixels)
    : name(std::move(textureName)), width(w), height(h), rgba_(std::move(pixels)) {}

Texture::Texture(std::string textureName, int w, int h, Painter painter)
    : name(std::move(textureName)), width(w), height(h), rgba_(std::move(painter)) {}

}  // namespace platform
