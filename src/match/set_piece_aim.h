// The user's aim at his side's throw-in or corner: the stick turns the taker at a fixed
// rate a second, towards the screen's right or left, and never past a limit either side
// of straight into the pitch; and how long the taker has stood with the ball.
#pragma once

#include "platform/math.h"

namespace game {

class SetPieceAim {
 public:
  static constexpr float kDegreesPerSecond = 60.0f;  // at full deflection

  // Aiming starts where the taker faces, brought within `limitDegrees` of `inward`
  // (straight into the pitch, across the ground).
  void start(platform::Vec3 facing, platform::Vec3 inward, float limitDegrees);
  // One frame: `turn` (-1 to 1) swings the aim towards `screenRight` (or away from it).
  void update(float turn, platform::Vec3 screenRight, float seconds);

  platform::Vec3 facing() const;
  // Whether the user has turned the aim since it started.
  bool turned() const { return turned_; }
  // Seconds since aiming started; aiming does not set it back.
  float elapsed() const { return elapsed_; }

 private:
  platform::Vec3 inward_{0.0f, 0.0f, 1.0f};
  float angle_ = 0.0f;  // degrees off `inward_`, positive turning toward its right
  float limit_ = 0.0f;
  float elapsed_ = 0.0f;
  bool turned_ = false;
};

}  // namespace game
