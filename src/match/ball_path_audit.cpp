#include "match/ball_path_audit.h"

#include "ball/sphere.h"
#include "platform/engine.h"
#include "platform/events.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/world.h"
#include "players/footballer_types.h"

namespace game {

using platform::Vec3;

namespace {
// Slower balls are pushed about by the bodies that run into them; only a struck ball counts.
constexpr float kStruck = 10.0f;
// Deeper than this into a body counts as through it, not as a graze the solver resolved.
constexpr float kThrough = 0.12f;
// A ball that bounced off someone changes course; one that went through does not.
constexpr float kSameCourse = 0.995f;
}  // namespace

void BallPathAudit::onFirstFrame() {
  ball_ = engine().world().findComponent<Sphere>();
  for (std::string_view tag : {kHomeTeamTag, kAwayTeamTag, kHomeKeeperTag, kAwayKeeperTag}) {
    for (const platform::ObjectRef& member : engine().world().referencesWithTag(tag))
      bodies_.push_back({member});
  }
}

bool BallPathAudit::ballIsFree(const Sphere& ball) const {
  const platform::RigidBody* body = ball.body();
  return !ball.owner && body && !body->isKinematic();
}

// Runs before each physics step: the ball's move since the last one is the path to check,
// against where each body stood for that step.
void BallPathAudit::onFixedStep() {
  const Sphere* ball = ball_.get();
  if (!ball || !engine().events().listened()) return;
  const Vec3 at = ball->transform().position();
  const bool free = ballIsFree(*ball);
  if (ball->owner) lastOwner_ = ball->owner;
  if (free && lastFree_) checkPath(*ball, lastAt_, at);
  lastAt_ = at;
  lastFree_ = free;
  lastVelocity_ = ball->body() ? ball->body()->velocity() : Vec3(0.0f);
  for (Body& body : bodies_) {
    if (const platform::SceneObject* object = body.object.get())
      body.at = object->transform().position();
  }
}

void BallPathAudit::checkPath(const Sphere& ball, Vec3 from, Vec3 to) {
  const Vec3 velocity = ball.body()->velocity();
  // Across the ground: gravity and bounces off the grass turn it in height only.
  auto course = [](Vec3 v) { return platform::safeNormalize(Vec3(v.x, 0.0f, v.z)); };
  if (platform::length(velocity) < kStruck) return;
  if (glm::dot(course(velocity), course(lastVelocity_)) < kSameCourse) return;
  const auto* sphere = ball.object().getComponent<platform::SphereCollider>();
  const float ballRadius = sphere ? sphere->worldRadius() : 0.0f;
  for (const Body& body : bodies_) {
    const platform::SceneObject* object = body.object.get();
    const auto* capsule = object ? object->getComponent<platform::CapsuleCollider>() : nullptr;
    if (!capsule || object == lastOwner_.get() || !capsule->isActiveAndEnabled() ||
        capsule->direction() != platform::CapsuleCollider::AlongY)
      continue;
    const float reach = capsule->radius() + ballRadius - kThrough;
    const float core = capsule->height() * 0.5f - capsule->radius();
    const Vec3 centre = body.at + capsule->center();
    const Vec3 feet = centre - Vec3(0.0f, core, 0.0f);
    const Vec3 head = centre + Vec3(0.0f, core, 0.0f);
    // A body that walks onto a rolling ball pushes it about: only a ball struck into him
    // from outside counts.
    if (platform::segmentDistance(from, from, feet, head) < reach + kThrough) continue;
    const float gap = platform::segmentDistance(from, to, feet, head);
    if (gap >= reach) continue;

    engine().events().emit("through", {{"player", object->name()},
                                       {"speed", platform::length(velocity)},
                                       {"gap", gap},
                                       {"x", to.x},
                                       {"z", to.z}});
  }
}

}  // namespace game
