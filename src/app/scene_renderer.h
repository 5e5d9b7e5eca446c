// Draws the 3-D scene through the main camera: every mesh renderer's mesh, lit by one
// sun, textured and tinted by its material; see-through materials last, back to front.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>

#include "app/texture_cache.h"
#include "platform/render/mesh.h"

namespace platform {
class Engine;
}

namespace app {

class SceneRenderer {
 public:
  explicit SceneRenderer(TextureCache& textures);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void draw(platform::Engine& engine);

 private:
  struct GpuMesh {
    std::weak_ptr<platform::Mesh> model;
    std::uint64_t revision = 0;
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
    GLsizei indexCount = 0;
  };
  const GpuMesh* upload(const std::shared_ptr<platform::Mesh>& mesh);
  void release(GpuMesh& gpu);

  TextureCache& textures_;
  GLuint program_ = 0;
  GLint modelLocation_ = -1, viewProjectionLocation_ = -1, colourLocation_ = -1;
  std::map<const platform::Mesh*, GpuMesh> meshes_;
};

}  // namespace app
