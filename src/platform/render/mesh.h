// Meshes and what draws them. A mesh's vertices can be read and written every step (the
// goal net bulges that way); its normals are read. Materials are shared models: changing
// one's texture changes every renderer that uses it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render/texture.h"

namespace platform {

struct Mesh {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> triangles;  // three vertex indices a triangle
  std::uint64_t revision = 0;            // bumped by every write, so the window re-uploads

  void setVertices(std::vector<Vec3> positions);
};

struct Material {
  std::string name;
  Vec4 color{1.0f};
  std::shared_ptr<const Texture> mainTexture;
};

class MeshFilter : public Component {
 public:
  // The mesh this object draws; the first call makes the object's own copy, so writes
  // change this object only.
  Mesh& mesh();
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh);

 private:
  std::shared_ptr<Mesh> mesh_;
  bool ownCopy_ = false;
};

class MeshRenderer : public Component {
 public:
  std::shared_ptr<Material> material;
};

}  // namespace platform
