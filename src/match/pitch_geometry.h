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
  float lineHalfWidth = 0.0f;  // the lines belong to the pitch: out means wholly past one
  float ballRadius = 0.0f;

  // How far the ball's centre must be from the middle, across a touchline or along past a
  // goal line, to be wholly over it.
  float whollyOverX() const { return touchlineX[1] + lineHalfWidth + ballRadius; }
  float whollyOverZ() const { return goalLineZ[1] + lineHalfWidth + ballRadius; }
};

}  // namespace game
