// Watches the free ball's path between physics steps for what a player would call a fault:
// a ball that flies straight through a footballer's body. It only tells the event log, and
// only when someone listens; play never reads it.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace game {

class Sphere;

class BallPathAudit : public platform::Component {
 protected:
  void onFirstFrame() override;
  void onFixedStep() override;

 private:
  struct Body {
    platform::ObjectRef object;
    platform::Vec3 at{0.0f};
  };
  bool ballIsFree(const Sphere& ball) const;
  void checkPath(const Sphere& ball, platform::Vec3 from, platform::Vec3 to);

  platform::Ref<Sphere> ball_;
  std::vector<Body> bodies_;
  platform::Vec3 lastAt_{0.0f};
  platform::Vec3 lastVelocity_{0.0f};
  platform::ObjectRef lastOwner_;  // who last had it at his feet: it leaves through him
  bool lastFree_ = false;
};

}  // namespace game
