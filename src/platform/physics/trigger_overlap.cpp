#include "platform/physics/trigger_overlap.h"

#include <btBulletCollisionCommon.h>

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

#include <new>

#include "platform/physics/manifold_algorithm.h"
#include "platform/physics/segment_box.h"

namespace platform {

namespace {

bool isTrigger(const btCollisionObjectWrapper* side) {
  return (side->getCollisionObject()->getCollisionFlags() &
          btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

Vec3 toVec3(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

// Surface to surface, zero or less when they meet. A capsule is its core segment grown by
// its radius, a sphere its centre grown by its radius, and the box its core grown by its
// margin, as Bullet sees them.
float roundToBoxDistance(const btCollisionObjectWrapper* roundSide,
                         const btCollisionObjectWrapper* boxSide) {
  const btCollisionShape* round = roundSide->getCollisionShape();
  btVector3 end(0.0f, 0.0f, 0.0f);
  float radius = 0.0f;
  if (round->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
    const auto* capsule = static_cast<const btCapsuleShape*>(round);
    end[capsule->getUpAxis()] = capsule->getHalfHeight();
    radius = capsule->getRadius();
  } else {
    radius = static_cast<const btSphereShape*>(round)->getRadius();
  }
  const auto* box = static_cast<const btBoxShape*>(boxSide->getCollisionShape());
  const btTransform& roundPose = roundSide->getWorldTransform();
  const btTransform& boxPose = boxSide->getWorldTransform();
  const btVector3 from = boxPose.invXform(roundPose(end));
  const btVector3 to = boxPose.invXform(roundPose(-end));
  const float cores =
      segmentToBoxDistance(toVec3(from), toVec3(to), toVec3(box->getHalfExtentsWithoutMargin()));
  return cores - radius - box->getMargin();
}

// Makes and drops its manifold when Bullet's own algorithm for the pair would: made on the
// first test, dropped with the pair. Only the distance of its one point is read.
class TriggerOverlapAlgorithm : public ManifoldAlgorithm {
 public:
  TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                          const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, bool swapped)
      : ManifoldAlgorithm(info, body0, body1, Made::OnFirstTest), swapped_(swapped) {}

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    btPersistentManifold* contacts = manifoldFor(body0, body1);
    result->setPersistentManifold(contacts);
    contacts->clearManifold();
    const float distance =
        swapped_ ? roundToBoxDistance(body1, body0) : roundToBoxDistance(body0, body1);
    if (distance < contacts->getContactBreakingThreshold()) {
      const btVector3 zero(0.0f, 0.0f, 0.0f);
      contacts->addManifoldPoint(
          btManifoldPoint(zero, zero, btVector3(0.0f, 1.0f, 0.0f), distance));
    }
  }

 private:
  bool swapped_;
};

}  // namespace

// Trigger pairs get the overlap test; solid pairs keep Bullet's algorithm.
struct TriggerOverlaps::CreateFunc : btCollisionAlgorithmCreateFunc {
  CreateFunc(btCollisionAlgorithmCreateFunc* solid, bool roundSecond)
      : solid_(solid), roundSecond_(roundSecond) {}

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1) override {
    if (!isTrigger(body0) && !isTrigger(body1))
      return solid_->CreateCollisionAlgorithm(info, body0, body1);
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
    return new (memory) TriggerOverlapAlgorithm(info, body0, body1, roundSecond_);
  }

  btCollisionAlgorithmCreateFunc* solid_;
  bool roundSecond_;
};

TriggerOverlaps::TriggerOverlaps(btCollisionDispatcher& dispatcher,
                                 btCollisionConfiguration& configuration) {
  for (int round : {CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE}) {
    for (bool roundSecond : {false, true}) {
      const int first = roundSecond ? BOX_SHAPE_PROXYTYPE : round;
      const int second = roundSecond ? round : BOX_SHAPE_PROXYTYPE;
      auto& made = creators_.emplace_back(std::make_unique<CreateFunc>(
          configuration.getCollisionAlgorithmCreateFunc(first, second), roundSecond));
      dispatcher.registerCollisionCreateFunc(first, second, made.get());
    }
  }
}

TriggerOverlaps::~TriggerOverlaps() = default;

}  // namespace platform
