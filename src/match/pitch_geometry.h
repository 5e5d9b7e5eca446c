// Where the pitch's lines are, for those who read the match from outside it (the state
// report, the autoplay): the scene builder fills it in from the designers' data.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace game {

class PitchGeometry : public platform::Component {
 public:
  platform::Vec3 centreSpot{0.0f};
  float touchlineX[2] = {0.0f, 0.0f};  // the far (-x) and near (+x) touchlines
  float goalLineZ[2] = {0.0f, 0.0f};   // the home (-z) and away (+z) goal lines
  float goalWidth = 0.0f;
  float goalHeight = 0.0f;
};

}  // namespace game
