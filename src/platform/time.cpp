/*
 * Turns real frame times into scaled game time and counts out fixed steps. beginFrame adds the
 * frame's time to an accumulator; takeFixedStep then pays it out one step per call until it
 * returns false. What is left carries over to the next frame.
 */
#include "platform/time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"

namespace platform {

namespace {
// Rounding in the accumulator must not drop a step that is due exactly now.
constexpr double kStepTolerance = 1e-9;
}  // namespace

void Time::setTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0.0f) {
    log_.warning("Time scale " + std::to_string(scale) + " refused; it stays " +
                 std::to_string(timeScale_));
    return;
  }
  timeScale_ = scale;
}

void Time::beginFrame(double realFrameTime) {
  if (!std::isfinite(realFrameTime) || realFrameTime < 0.0) realFrameTime = 0.0;
  realFrameTime_ = std::min(realFrameTime, kMaxRealFrameTime);
  ++frameCount_;
  frameTime_ = held_ ? 0.0f : static_cast<float>(realFrameTime_ * timeScale_);

  gameTime_ += static_cast<double>(frameTime_);
  fixedAccumulator_ += frameTime_;
  inFixedStep_ = false;
}

bool Time::takeFixedStep() {
  if (fixedAccumulator_ + kStepTolerance < kFixedStep) {
    inFixedStep_ = false;
    return false;
  }
  // A step let through by the tolerance can leave a tiny negative remainder, so it is raised to
  // zero.
  fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - kFixedStep);
  ++fixedSteps_;
  inFixedStep_ = true;
  return true;
}

}  // namespace platform
