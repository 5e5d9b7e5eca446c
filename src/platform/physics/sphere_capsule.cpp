/*
 * Registers one algorithm with Bullet's dispatcher for sphere and capsule pairs in either order.
 * For a pair, the dispatcher has CreateFunc build the algorithm, whose processCollision reduces
 * both shapes to a core point and a radius and reports at most one contact.
 */
#include "platform/physics/sphere_capsule.h"

#include <btBulletCollisionCommon.h>

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

#include <algorithm>
#include <new>

#include "platform/physics/manifold_algorithm.h"

namespace platform {

namespace {

// Where a side's surface is measured from: a sphere's centre, or the point of a capsule's
// core nearest to `towards`.
btVector3 coreNear(const btCollisionObjectWrapper* side, const btVector3& towards) {
  const btTransform& pose = side->getWorldTransform();
  if (side->getCollisionShape()->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return pose.getOrigin();
  const auto* capsule = static_cast<const btCapsuleShape*>(side->getCollisionShape());
  // The core runs along the capsule's up axis, half the height to each side of its centre; the
  // pose takes both ends to world space.
  btVector3 end(0.0f, 0.0f, 0.0f);
  end[capsule->getUpAxis()] = capsule->getHalfHeight();
  const btVector3 from = pose(-end);
  const btVector3 along = pose(end) - from;
  const btScalar lengthSquared = along.length2();
  // Projects `towards` onto the core and clamps to its ends: on a core from 0 to 4, a point at 6
  // gives t = 1.5, cut to 1. A core of almost no length takes t = 0 instead of dividing by zero.
  const btScalar t =
      lengthSquared > SIMD_EPSILON
          ? std::clamp((towards - from).dot(along) / lengthSquared, btScalar(0), btScalar(1))
          : btScalar(0);
  return from + along * t;
}

btScalar radiusOf(const btCollisionObjectWrapper* side) {
  const btCollisionShape* shape = side->getCollisionShape();
  if (shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE)
    return static_cast<const btCapsuleShape*>(shape)->getRadius();
  // This cast holds because the algorithm is registered for spheres and capsules only.
  return static_cast<const btSphereShape*>(shape)->getRadius();
}

class SphereCapsuleAlgorithm : public ManifoldAlgorithm {
 public:
  SphereCapsuleAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                         const btCollisionObjectWrapper* body0,
                         const btCollisionObjectWrapper* body1)
      : ManifoldAlgorithm(info, body0, body1, Made::AtOnce) {}

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    btPersistentManifold* contacts = manifold();
    if (!contacts) return;
    result->setPersistentManifold(contacts);
    // Contacts are rebuilt on each call, so a pair that has parted keeps no old point.
    contacts->clearManifold();
    // Each core's point nearest to the other: a sphere's centre is a point, so asking the
    // capsule first settles both.
    const bool capsuleFirst = body0->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
    const btVector3 sphereCentre = (capsuleFirst ? body1 : body0)->getWorldTransform().getOrigin();
    const btVector3 a = capsuleFirst ? coreNear(body0, sphereCentre) : sphereCentre;
    const btVector3 b = capsuleFirst ? sphereCentre : coreNear(body1, sphereCentre);
    const btVector3 diff = a - b;
    const btScalar length = diff.length();
    const btScalar radii = radiusOf(body0) + radiusOf(body1);
    // Surfaces still apart by no more than the threshold go on, and their distance is positive.
    if (length > radii + result->m_closestPointDistanceThreshold) return;
    // The normal points from body1 towards body0. Coinciding core points give no direction, so the
    // x axis stands in and the division by zero is avoided.
    const btVector3 normalOnB = length > SIMD_EPSILON ? diff / length : btVector3(1, 0, 0);
    // With radii 0.5 and 0.3 and cores 0.7 apart, the distance is -0.1, a penetration. The point
    // lies on body1's surface.
    result->addContactPoint(normalOnB, b + normalOnB * radiusOf(body1), length - radii);
  }
};

}  // namespace

struct SphereCapsuleContacts::CreateFunc : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1) override {
    // The dispatcher supplies the memory and takes it back later, hence placement new and no
    // delete here.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereCapsuleAlgorithm));
    return new (memory) SphereCapsuleAlgorithm(info, body0, body1);
  }
};

SphereCapsuleContacts::SphereCapsuleContacts(btCollisionDispatcher& dispatcher)
    : create_(std::make_unique<CreateFunc>()) {
  // The dispatcher looks creators up by ordered type pair, so both orders are needed. It keeps
  // plain pointers, and create_ stays the owner.
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                                         create_.get());
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                         create_.get());
}

SphereCapsuleContacts::~SphereCapsuleContacts() = default;

}  // namespace platform
