/*
 * Builds vertices, normals, texture coordinates and triangle indices for simple shapes. The
 * flat-faced ones go through one quad helper that appends to whatever the mesh already holds, so a
 * box or a frame is a run of such calls; the sphere lays out its own grid of rings and segments.
 * Triangles run counter-clockwise seen from the side their normals point to.
 */
#include "platform/render/primitives.h"

#include <cmath>

namespace platform {

namespace {
// Corner a is the lower left of the texture: it takes v = 1 because row 0 is the top of the image.
// Quads share no vertices, so each face keeps its own flat normal. On a mesh that already has 4
// vertices, base is 4 and the triangles are 4, 5, 6 and 4, 6, 7.
void addQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Vec3& corner : {a, b, c, d}) {
    mesh.vertices.push_back(corner);
    mesh.normals.push_back(normal);
  }
  mesh.uvs.insert(mesh.uvs.end(), {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}});
  mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A rectangle of the x-z plane facing up, from `low` to `high` (x, z).
void addGroundRectangle(Mesh& mesh, Vec2 low, Vec2 high) {
  addQuad(mesh, {low.x, 0, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}, {low.x, 0, low.y},
          {0, 1, 0});
}
}  // namespace

std::shared_ptr<Mesh> makeBox(Vec3 size) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "box";
  const Vec3 h = size * 0.5f;
  // Corners listed counter-clockwise as seen from outside each face.
  addQuad(*mesh, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
  addQuad(*mesh, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z},
          {0, 0, -1});
  addQuad(*mesh, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0});
  addQuad(*mesh, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z},
          {-1, 0, 0});
  addQuad(*mesh, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0});
  addQuad(*mesh, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
          {0, -1, 0});
  return mesh;
}

// Both counts must be at least 1, since the grid steps divide by them.
std::shared_ptr<Mesh> makeSphere(float radius, int rings, int segments) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "sphere";
  constexpr float kPi = 3.14159265f;
  for (int ring = 0; ring <= rings; ++ring) {
    const float v = static_cast<float>(ring) / static_cast<float>(rings);
    const float polar = v * kPi;
    // The last segment lies on the first but needs u = 1 instead of 0, so a ring has segments + 1
    // vertices: 17 for 16 segments.
    for (int segment = 0; segment <= segments; ++segment) {
      const float u = static_cast<float>(segment) / static_cast<float>(segments);
      const float azimuth = u * 2.0f * kPi;
      const Vec3 normal(std::sin(polar) * std::sin(azimuth), std::cos(polar),
                        std::sin(polar) * std::cos(azimuth));
      mesh->vertices.push_back(normal * radius);
      mesh->normals.push_back(normal);
      mesh->uvs.push_back({u, v});
    }
  }
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t ring = 0; ring < static_cast<std::uint32_t>(rings); ++ring) {
    for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(segments); ++segment) {
      const std::uint32_t a = ring * stride + segment;
      const std::uint32_t b = a + stride;
      // Ring 0 is one point repeated, so there the first triangle of each pair has no area.
      mesh->triangles.insert(mesh->triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  return mesh;
}

std::shared_ptr<Mesh> makeQuad(Vec2 size) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "quad";
  const Vec2 h = size * 0.5f;
  addQuad(*mesh, {-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}, {0, 0, 1});
  return mesh;
}

std::shared_ptr<Mesh> makeGround(Vec2 size, Vec2 tiles) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "ground";
  addGroundRectangle(*mesh, -size * 0.5f, size * 0.5f);
  for (Vec2& uv : mesh->uvs)
    uv *= tiles;
  return mesh;
}

std::shared_ptr<Mesh> makeGroundFrame(Vec2 size, Vec2 hole) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "ground frame";
  const Vec2 h = size * 0.5f;
  // A hole larger than the ground is cut down to it, so strips shrink to nothing instead of
  // turning inside out. A 10 by 10 ground with a 4 by 4 hole gets strips 3 wide.
  const Vec2 in = glm::min(hole * 0.5f, h);
  addGroundRectangle(*mesh, {-h.x, in.y}, {h.x, h.y});      // beyond the hole in +z
  addGroundRectangle(*mesh, {-h.x, -h.y}, {h.x, -in.y});    // and in -z
  addGroundRectangle(*mesh, {-h.x, -in.y}, {-in.x, in.y});  // beside it in -x
  addGroundRectangle(*mesh, {in.x, -in.y}, {h.x, in.y});    // and in +x
  return mesh;
}

}  // namespace platform
