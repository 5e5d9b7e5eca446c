// Runs a script against the game, a few commands before each frame: the waits let frames
// run, the rest happen between two frames, as a tester's hands would.
#pragma once

#include <optional>
#include <string>

#include "automation/finger_tap.h"
#include "automation/script.h"

namespace platform {
class Engine;
}

namespace automation {

// What a script needs from the program running it.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // Writes the state report now; false, with why, when it cannot.
  virtual bool writeState(const std::string& file, std::string& error) = 0;
  // Checks an expect command against the state report: why it fails, or nothing.
  virtual std::optional<std::string> failedExpectation(const ScriptCommand& expect) = 0;
  // Saves the next frame drawn.
  virtual void screenshot(const std::string& file) = 0;
  // The script put the ball somewhere (a recording keeps it).
  virtual void ballPlaced(const ScriptCommand& /*ball*/) {}
};

// Where a touch command puts its finger, in the input's pixels from the bottom-left.
platform::Vec2 touchPoint(const ScriptCommand& touch, int screenHeight);

class ScriptRunner {
 public:
  ScriptRunner(Script script, ScriptHost& host) : script_(std::move(script)), host_(host) {}

  // Before each frame: carries on with the script until a command waits for frames.
  void beforeFrame(platform::Engine& engine);
  bool done() const { return next_ >= script_.commands.size() && !waiting_ && !tap_.busy(); }
  const RunSetup& setup() const { return script_.setup; }

  // Why the script stopped the run, as one line naming its file and line.
  const std::optional<std::string>& failure() const { return failure_; }
  // Where the script stands when the run ends before it (the game quit): "FILE:LINE".
  std::optional<std::string> unfinishedAt() const;

  // What each frame should step from now on, once the script has said (frame-time).
  std::optional<double> frameTime() const { return frameTime_; }

 private:
  // False when the command waits for frames to run.
  bool run(platform::Engine& engine, const ScriptCommand& command);
  void click(platform::Engine& engine, const ScriptCommand& command);
  void placeBall(platform::Engine& engine, const ScriptCommand& command);
  void fail(const ScriptCommand& command, const std::string& why);

  Script script_;
  ScriptHost& host_;
  std::size_t next_ = 0;
  double secondsLeft_ = 0.0;
  long long framesLeft_ = 0;
  bool waiting_ = false;
  FingerTap tap_{1 << 20};
  std::optional<std::string> failure_;
  std::optional<double> frameTime_;
};

}  // namespace automation
