// The thump of a kick: plays its sound whenever the ball it watches is struck, that is
// whenever the ball's speed jumps from one frame to the next.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class AudioSource;
class RigidBody;
}  // namespace platform

namespace game {

class KickSound : public platform::Component {
 public:
  platform::Ref<platform::RigidBody> ball;
  platform::Ref<platform::AudioSource> sound;
  // Units a second the speed must gain in a frame: a pass or a shot, not a bounce or a
  // dribble.
  float threshold = 10.0f;

 protected:
  void onFrame() override;

 private:
  float lastSpeed_ = 0.0f;
};

}  // namespace game
