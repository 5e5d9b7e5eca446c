/*
 * Hands out meshes for writing, copying a shared one first.
 */
#include "platform/render/mesh.h"

namespace platform {

void Mesh::setVertices(std::vector<Vec3> positions) {
  vertices = std::move(positions);
  ++revision;
}

Mesh& MeshFilter::mesh() {
  if (!mesh_) {
    mesh_ = std::make_shared<Mesh>();
    ownCopy_ = true;
  }
  // Setting a shared mesh clears the flag, so the next call copies again.
  if (!ownCopy_) {
    mesh_ = std::make_shared<Mesh>(*mesh_);
    ownCopy_ = true;
  }
  return *mesh_;
}

void MeshFilter::setSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ownCopy_ = false;
}

}  // namespace platform
