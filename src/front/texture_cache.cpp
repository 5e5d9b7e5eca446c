/*
 * Uploads RGBA images to OpenGL and keeps one texture per model, found by the model's address. An
 * entry holds its model only weakly, so the cache keeps no model alive and can tell when an
 * address now belongs to a new one. Both get() and seeThrough() go through entryFor(), which
 * uploads on first use, and sweep() clears out what is left. Construction, destruction and uploads
 * need a current GL context.
 */
#include "front/texture_cache.h"

namespace front {

// The caller owns the returned texture, which is also left bound to GL_TEXTURE_2D.
GLuint uploadRgba(int width, int height, const unsigned char* pixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // One mip level is picked a pixel (the nearest), which costs a software rasteriser far
  // less than blending two; a single texel has no levels to pick from.
  const bool single = width == 1 && height == 1;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  single ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The smaller levels are computed from level 0, so this has to follow the upload.
  if (!single) glGenerateMipmap(GL_TEXTURE_2D);
  return id;
}

namespace {

// Alpha is the fourth byte of a pixel, hence the start at 3 and the step of 4.
bool anyPixelSeeThrough(const platform::Texture& texture) {
  const std::vector<std::uint8_t>& rgba = texture.rgba();
  for (std::size_t i = 3; i < rgba.size(); i += 4) {
    if (rgba[i] < 255) return true;
  }
  return false;
}

// Guards the upload against reading past the end of the pixels: a 2 by 2 image needs at least 16
// bytes. Widening before the multiplication keeps big sizes from overflowing an int.
bool wellFormed(const platform::Texture& texture) {
  return texture.width > 0 && texture.height > 0 &&
         texture.rgba().size() >= static_cast<std::size_t>(texture.width) * texture.height * 4;
}

}  // namespace

TextureCache::TextureCache() {
  const unsigned char white[4] = {255, 255, 255, 255};
  white_ = uploadRgba(1, 1, white);
}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_)
    glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white_);
}

const TextureCache::Entry* TextureCache::entryFor(
    const std::shared_ptr<const platform::Texture>& texture) {
  if (!texture || !wellFormed(*texture)) return nullptr;
  const auto found = entries_.find(texture.get());
  if (found != entries_.end() && !found->second.model.expired()) return &found->second;
  // An entry still here has an expired model, and the new texture merely sits at the same address.
  // The old image must go, or it would be shown for the new one.
  if (found != entries_.end()) {
    glDeleteTextures(1, &found->second.id);
    entries_.erase(found);
  }
  const GLuint id = uploadRgba(texture->width, texture->height, texture->rgba().data());
  return &(entries_[texture.get()] = {texture, id, anyPixelSeeThrough(*texture)});
}

GLuint TextureCache::get(const std::shared_ptr<const platform::Texture>& texture) {
  const Entry* entry = entryFor(texture);
  return entry ? entry->id : white_;
}

bool TextureCache::seeThrough(const std::shared_ptr<const platform::Texture>& texture) {
  if (!texture) return false;
  if (const Entry* entry = entryFor(texture)) return entry->seeThrough;
  // Reached only for a malformed texture, which gets no entry, so its bytes are looked through on
  // each call.
  return anyPixelSeeThrough(*texture);
}

void TextureCache::sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.model.expired()) {
      glDeleteTextures(1, &it->second.id);
      // Erasing invalidates the iterator, so the loop goes on from the one erase() returns.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace front
