// What a person makes of one picture: which footballer is his (the one on the selection
// marker), who has the ball (it sits at his feet), who holds it in his hands, and how the
// ball moves (from two pictures, as an eye tells it).
#pragma once

#include "automation/picture.h"

namespace automation {

struct Reading {
  const SeenFigure* me = nullptr;       // the home footballer on the marker
  const SeenFigure* carrier = nullptr;  // has the ball at his feet
  const SeenFigure* holder = nullptr;   // holds it in his hands: a keeper, a thrower
  bool ballSeen = false;
  platform::Vec3 ball{0.0f};
  bool motionKnown = false;
  platform::Vec3 ballMotion{0.0f};  // units a second, across the ground
};

// `before`, when there is one, is an older picture to tell the ball's motion by.
Reading readPicture(const Picture& seen, const Picture* before);

}  // namespace automation
