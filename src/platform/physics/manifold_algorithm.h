// What our own collision algorithms share: the contact manifold they fill, made by the
// dispatcher (at once, or on the first test, as Bullet's own algorithm for the pair would)
// and dropped with the pair. Only a pair's contacts are computed here, never a time of impact.
#pragma once

#include <btBulletCollisionCommon.h>

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>

namespace platform {

class ManifoldAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  enum class Made { AtOnce, OnFirstTest };

  ManifoldAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                    const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                    Made made)
      : btActivatingCollisionAlgorithm(info, body0, body1), manifold_(info.m_manifold) {
    if (made == Made::AtOnce) manifoldFor(body0, body1);
  }
  ~ManifoldAlgorithm() override {
    if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1.0f;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
  }

 protected:
  btPersistentManifold* manifold() const { return manifold_; }
  btPersistentManifold* manifoldFor(const btCollisionObjectWrapper* body0,
                                    const btCollisionObjectWrapper* body1) {
    if (!manifold_) {
      manifold_ =
          m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
      ownManifold_ = true;
    }
    return manifold_;
  }

 private:
  btPersistentManifold* manifold_;
  bool ownManifold_ = false;
};

}  // namespace platform
