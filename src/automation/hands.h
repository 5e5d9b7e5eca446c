// The newcomer's hands: they work the game's controls towards what his mind wants, no
// faster than a person's. A change of direction comes at most every 0.1–0.15 s; pass
// and shoot are taps of about 0.1 s. Two kinds: arrow keys with Space and left Control
// (through the same keys a keyboard presses), or thumbs on the touch stick and buttons.
#pragma once

#include <memory>

#include "automation/mind.h"
#include "automation/picture.h"
#include "platform/math.h"

namespace platform {
class Engine;
class Random;
}  // namespace platform

namespace automation {

class Hands {
 public:
  virtual ~Hands() = default;
  // Once a frame: `seen` is the picture the mind acts on, `clock` its watcher's seconds.
  virtual void work(platform::Engine& engine, const Intent& intent, const Picture& seen,
                    double clock) = 0;
  // Off the pitch, or nothing to do: lets go of every key and lifts every finger.
  virtual void letGo(platform::Engine& engine) = 0;
};

std::unique_ptr<Hands> keyHands(platform::Random& random);
std::unique_ptr<Hands> thumbHands(platform::Random& random);

// The push of the stick (right, up; unit length) that runs a footballer `way` across the
// ground under this view, as the game turns the stick by the camera's axes; zero when
// there is none.
platform::Vec2 stickFor(platform::Vec3 way, const Picture& seen);
// Where a push of the stick runs him across the ground (unit length, or zero).
platform::Vec3 groundWayOf(platform::Vec2 stick, const Picture& seen);

// Seconds between two changes of the hands, and how long a tap is held.
float nextChangeGap(platform::Random& random);
float tapLength(platform::Random& random);

}  // namespace automation
