// Game time. It moves only when the frame loop steps it: frame time is the real frame
// time times the global time scale, and the fixed step is counted in whole ticks.
#pragma once

#include <cstdint>

namespace platform {

class Log;

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  // A stalled frame never feeds more than this much real time into the game.
  static constexpr double kMaxRealFrameTime = 0.25;

  explicit Time(Log& log) : log_(log) {}

  // Seconds of game time of the current frame (the fixed step inside a fixed step).
  float frameTime() const { return inFixedStep_ ? kFixedStep : frameTime_; }
  float unscaledFrameTime() const { return static_cast<float>(realFrameTime_); }
  // This frame's real time as the loop gave it (capped), for a recording to give again.
  double realFrameTime() const { return realFrameTime_; }

  float fixedStep() const { return kFixedStep; }
  float timeScale() const { return timeScale_; }
  // Negative or non-finite scales are refused with a warning; 0 freezes the game.
  void setTimeScale(float scale);
  // Held, the game stands still whatever its scale (a replay shows meanwhile); the scale
  // that a pause sets or lifts meanwhile counts again once it is let go.
  void hold(bool held) { held_ = held; }
  bool held() const { return held_; }

  // Game time up to and including this frame, in seconds since the engine started.
  double gameTime() const { return gameTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  std::uint64_t fixedStepCount() const { return fixedSteps_; }
  bool inFixedStep() const { return inFixedStep_; }

  // Frame loop use: start a frame, then take the fixed steps that are due one by one.
  void beginFrame(double realFrameTime);
  bool takeFixedStep();
  void endFixedSteps() { inFixedStep_ = false; }

 private:
  Log& log_;
  float timeScale_ = 1.0f;
  bool held_ = false;

  float frameTime_ = 0.0f;
  double realFrameTime_ = 0.0;
  double gameTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  std::uint64_t frameCount_ = 0;
  std::uint64_t fixedSteps_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace platform
