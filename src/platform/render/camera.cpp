#include "platform/render/camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine.h"
#include "platform/world.h"

namespace platform {

float Camera::aspect() const {
  const Screen& screen = engine().screen();
  return screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height)
                           : 1.0f;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  // Camera space: x right, y up, z along the view; scale of the object plays no part.
  const Vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
  const Screen& screen = engine().screen();
  const float tanHalf = std::tan(radians(fieldOfView) * 0.5f);
  const float depth = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
  const float ndcX = local.x / (depth * tanHalf * aspect());
  const float ndcY = local.y / (depth * tanHalf);
  return {(ndcX + 1.0f) * 0.5f * static_cast<float>(screen.width),
          (ndcY + 1.0f) * 0.5f * static_cast<float>(screen.height), local.z};
}

Mat4 Camera::viewMatrix() const {
  // The game's axes put x on the right of a viewer looking along +z; OpenGL's eye looks
  // down -z with x on the right. Mirroring z maps one onto the other, which also turns
  // the winding of front faces from counter-clockwise to clockwise on screen.
  const Mat4 cameraToWorld =
      glm::translate(Mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix() const {
  return glm::perspective(radians(fieldOfView), aspect(), nearPlane, farPlane);
}

Camera* mainCamera(Engine& engine) {
  Camera* found = nullptr;
  engine.world().forEachWithTag("MainCamera", [&](SceneObject& object) {
    if (Camera* camera = object.getComponent<Camera>();
        !found && camera && camera->isActiveAndEnabled())
      found = camera;
  });
  return found;
}

}  // namespace platform

namespace platform {

Camera* drawingCamera(Engine& engine) {
  Camera* chosen = nullptr;
  engine.world().forEachComponent<Camera>([&](Camera& camera) {
    if (camera.isActiveAndEnabled() && (!chosen || camera.depth > chosen->depth)) chosen = &camera;
  });
  return chosen;
}

}  // namespace platform
