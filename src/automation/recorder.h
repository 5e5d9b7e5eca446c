// Writes what a run receives as a script that replays it (--record): how the run was set
// up (seed, start point, screen, the store's entries), then every input in its frame and
// each frame's time. Frames with nothing new cost a counter, not a line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "automation/script.h"
#include "platform/engine.h"

namespace automation {

class Recorder {
 public:
  using Write = std::function<void(const std::string& line)>;

  // `setup` is what the run was started with; the store is read now, before its first scene.
  Recorder(platform::Engine& engine, RunSetup setup, Write write);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  void ballPlaced(const ScriptCommand& ball);
  // After each frame: the frame's inputs, its time, a new screen size.
  void afterFrame();
  // The frames not yet written.
  void finish();

 private:
  void heard(const platform::InputChange& change);
  void writeSetup();
  void writeFrames();
  std::string pixels(platform::Vec2 fromBottomLeft) const;

  platform::Engine& engine_;
  RunSetup setup_;
  Write write_;
  std::vector<std::string> pending_;  // what this frame received, in order
  bool setupWritten_ = false;
  platform::Screen screen_{};
  double frameTime_ = -1.0;
  long long frames_ = 0;  // frames run since the last line, all of frameTime_
};

}  // namespace automation
