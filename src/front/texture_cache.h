// OpenGL textures for the engine's texture models, made on first use (with mipmaps, so
// far-off surfaces sample small images) and dropped once the model is gone.
#pragma once

#include "front/gl.h"

#include <map>
#include <memory>

#include "platform/render/texture.h"

namespace front {

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // A plain white texture stands in for a missing or empty one, so tints still show.
  GLuint get(const std::shared_ptr<const platform::Texture>& texture);
  // What get() hands out for a missing or empty texture.
  GLuint white() const { return white_; }
  // Whether any of its pixels lets something through (looked at once per texture).
  bool seeThrough(const std::shared_ptr<const platform::Texture>& texture);
  // Frees the textures whose models no longer exist.
  void sweep();

 private:
  struct Entry {
    std::weak_ptr<const platform::Texture> model;
    GLuint id;
    bool seeThrough;
  };
  // The entry for a texture that is well formed, made on first use.
  const Entry* entryFor(const std::shared_ptr<const platform::Texture>& texture);
  std::map<const platform::Texture*, Entry> entries_;
  GLuint white_ = 0;
};

GLuint uploadRgba(int width, int height, const unsigned char* pixels);

}  // namespace front
