// Draws the 3-D scene through the drawing camera: every mesh renderer's mesh the camera
// may see, lit by one sun, textured and tinted by its material. Opaque meshes go first,
// nearest first, so the depth test spares the fragments behind them; see-through ones
// last, back to front.
#pragma once

#include "front/gl.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "front/frustum.h"
#include "front/picture_signature.h"
#include "front/scaled_target.h"
#include "front/texture_cache.h"
#include "platform/render/mesh.h"

namespace platform {
class Camera;
class Engine;
}  // namespace platform

namespace front {

class SceneRenderer {
 public:
  explicit SceneRenderer(TextureCache& textures);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Finds what the drawing camera sees and adds it to the frame's signature; then `draw`
  // clears the frame (to the camera's background, or a plain green with no camera) and
  // draws it, at `renderScale` of the window's resolution.
  void prepare(platform::Engine& engine, PictureSignature& signature);
  void draw(platform::Engine& engine);
  void setRenderScale(const RenderScale& chosen) {
    renderScale_ = chosen.scale;
    target_.enlargeOnProcessor(chosen.enlargeOnProcessor);
  }

 private:
  struct GpuMesh {
    std::weak_ptr<platform::Mesh> model;
    std::uint64_t revision = 0;
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
    GLsizei indexCount = 0;
    LocalBounds bounds;
  };
  struct Program {
    GLuint id = 0;
    GLint model = -1, viewProjection = -1, colour = -1;
  };
  struct Item {
    const platform::MeshRenderer* renderer;
    const GpuMesh* gpu;
    platform::Mat4 model;
    float depth;
    std::uint32_t sequence;  // in the world's order
  };
  static Program link(std::initializer_list<const char*> fragmentParts);
  const GpuMesh* upload(const std::shared_ptr<platform::Mesh>& mesh);
  void fill(GpuMesh& gpu, const platform::Mesh& mesh);
  void release(GpuMesh& gpu);
  void collect(platform::Engine& engine, platform::Vec3 eye, const Frustum& view);
  void drawScene();
  // With `onlyProgram` null each item picks its program by its material.
  void drawItems(const std::vector<Item>& items, const Program* onlyProgram,
                 const platform::Mat4& viewProjection);

  TextureCache& textures_;
  ScaledTarget target_;
  float renderScale_ = 1.0f;
  // Opaque materials never throw a fragment away, so their programs do not either: a
  // shader that can discard keeps the rasteriser from testing depth before shading.
  Program texturedProgram_;
  Program plainProgram_;
  Program seeThroughProgram_;
  std::map<const platform::Mesh*, GpuMesh> meshes_;
  // What `prepare` found for `draw`.
  bool hasCamera_ = false;
  platform::Vec4 sky_{0.0f};
  platform::Mat4 viewProjection_{1.0f};

  // Kept from frame to frame, so drawing allocates nothing once they have grown.
  std::vector<Item> opaque_;
  std::vector<Item> seeThrough_;
  std::vector<float> interleaved_;
};

}  // namespace front
