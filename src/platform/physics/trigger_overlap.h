// Capsule- and sphere-against-box pairs with a trigger on one side need only to know
// whether the two touch, not where or how deep: an exact distance test answers that in
// place of Bullet's GJK and EPA (a ball inside a penalty area is deep in it every step).
// Everything else stays Bullet's: the pairs, and when each pair's contact manifold is
// made and dropped (the order of the manifolds steers the solver).
#pragma once

#include <memory>
#include <vector>

class btCollisionConfiguration;
class btCollisionDispatcher;

namespace platform {

class TriggerOverlaps {
 public:
  // Registers with the dispatcher, which must not outlive this.
  TriggerOverlaps(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration);
  ~TriggerOverlaps();
  TriggerOverlaps(const TriggerOverlaps&) = delete;
  TriggerOverlaps& operator=(const TriggerOverlaps&) = delete;

 private:
  struct CreateFunc;
  std::vector<std::unique_ptr<CreateFunc>> creators_;
};

}  // namespace platform
