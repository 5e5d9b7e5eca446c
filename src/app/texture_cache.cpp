/*
 * Uploads RGBA images as OpenGL textures and reuses an id for as long as its image lives. Entries
 * are keyed by the image's address but do not keep it alive, so get() and sweep() both drop those
 * whose image has gone. The constructor, the destructor and every call need a current GL context.
 */
#include "app/texture_cache.h"

namespace app {

GLuint uploadRgba(int width, int height, const unsigned char* pixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Only level 0 is uploaded. OpenGL's default minifying filter expects mipmaps, and without this
  // line the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return id;
}

TextureCache::TextureCache() {
  const unsigned char white[4] = {255, 255, 255, 255};
  white_ = uploadRgba(1, 1, white);
}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_)
    glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white_);
}

GLuint TextureCache::get(const std::shared_ptr<const platform::Texture>& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() < static_cast<std::size_t>(texture->width * texture->height * 4))
    return white_;
  const auto found = entries_.find(texture.get());
  if (found != entries_.end() && !found->second.model.expired()) return found->second.id;
  // A new image can be allocated where a dead one was, so an expired entry under this address
  // holds another image's pixels.
  if (found != entries_.end()) {
    glDeleteTextures(1, &found->second.id);
    entries_.erase(found);
  }
  const GLuint id = uploadRgba(texture->width, texture->height, texture->rgba.data());
  entries_[texture.get()] = {texture, id};
  return id;
}

void TextureCache::sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.model.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace app
