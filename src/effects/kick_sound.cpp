/*
 * Compares the ball's speed with the last finite one: at a threshold of 10, going from 3 to 14
 * plays, from 3 to 13 does not.
 */
#include "effects/kick_sound.h"

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/math.h"
#include "platform/physics/rigid_body.h"

namespace game {

void KickSound::onFrame() {
  const platform::RigidBody* body = ball.get();
  if (!body) return;
  const float speed = platform::length(body->velocity());
  // Leaves lastSpeed_ usable for the next comparison.
  if (!std::isfinite(speed)) return;
  if (speed - lastSpeed_ > threshold) {
    if (platform::AudioSource* thump = sound.get()) thump->play();
  }
  lastSpeed_ = speed;
}

}  // namespace game
