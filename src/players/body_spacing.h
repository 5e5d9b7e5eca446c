// Footballers and keepers are solid to each other: nobody walks through another or stands
// on the ball at his feet. After everyone has moved, any two standing closer than the
// gap are eased apart, each by half the overlap, in open play; and whoever does not have
// the ball keeps off the ball at another's feet (he reaches for it with a tackle, or a
// keeper's dive at the feet, instead).
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace game {

class BodySpacing : public platform::Component {
 public:
  float minGap = 0.0f;   // between two bodies' middles, across the ground; 0 leaves them be
  float ballGap = 0.0f;  // between anyone and the ball at another's feet

 protected:
  void onFirstFrame() override;
  void onLateFrame() override;

 private:
  void keepBodiesApart();
  void keepOffTheBall();
  std::vector<platform::ObjectRef> bodies_;
  std::vector<platform::SceneObject*> present_;  // reused by keepBodiesApart
};

}  // namespace game
