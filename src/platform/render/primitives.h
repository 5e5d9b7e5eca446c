// Simple meshes built from code: boxes, spheres, flat quads and discs. Each has normals
// and texture coordinates; sizes are whole extents, centred on the origin.
#pragma once

#include <memory>

#include "platform/render/mesh.h"

namespace platform {

std::shared_ptr<Mesh> makeBox(Vec3 size);
std::shared_ptr<Mesh> makeSphere(float radius, int rings = 12, int segments = 16);
// A quad in the x-y plane facing +z.
std::shared_ptr<Mesh> makeQuad(Vec2 size);
// A flat rectangle in the x-z plane facing up, with its texture repeated `tiles` times.
std::shared_ptr<Mesh> makeGround(Vec2 size, Vec2 tiles = Vec2(1.0f));
// The same rectangle with a `hole` cut out of its middle: ground around something that
// covers the rest, so no pixel is drawn twice.
std::shared_ptr<Mesh> makeGroundFrame(Vec2 size, Vec2 hole);

}  // namespace platform
