// What drives and records a run besides the frame loop: the script and the built-in
// player before each frame; the event log, the trace and the stop at the end of a match after
// it. Both the headless and the window runner step it around every frame.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "app/output_files.h"
#include "automation/built_in_player.h"
#include "automation/recorder.h"
#include "automation/script_runner.h"
#include "automation/shell_watch.h"
#include "platform/log.h"

namespace platform {
class Engine;
}

namespace app {

// Every log line also goes to the --log file.
class LogFileSink : public platform::LogSink {
 public:
  explicit LogFileSink(LineFile& file) : file_(file) {}
  void write(const platform::LogLine& line) override;

 private:
  LineFile& file_;
};

class Session : public automation::ScriptHost {
 public:
  explicit Session(const Options& options) : options_(options) {}

  // Reads the script and opens the output files; false, with one line saying why.
  bool prepare(bool windowRun, std::string& error);
  // After a failed prepare: the exit status, 1 for an output that cannot be written and 2
  // for a script that cannot be run.
  int prepareFailureStatus() const { return outputUnwritable_ ? 1 : 2; }

  // Starts the recorders and the built-in player (from the run's seed); after the engine
  // exists and before the first frame.
  void attach(platform::Engine& engine);
  LineFile& logFile() { return logFile_; }
  // How the script sets the run up (a recording's seed, start, screen and store), if any.
  const automation::RunSetup* scriptSetup() const { return script_ ? &script_->setup() : nullptr; }
  // What the next frame steps: the script's frame-time once it has said one.
  double frameTime(double otherwise) const;

  void beforeFrame(platform::Engine& engine);
  void afterFrame(platform::Engine& engine);
  // The run should stop now (its script is done, or the match has ended for --until).
  bool finished() const { return finished_; }

  // Closes the files: 0, 2 when the script failed, 1 when an output could not be written,
  // each said in one line.
  int finish();

  // The window takes the screenshots a script asks for, after drawing the next frame.
  std::optional<std::string> takeScreenshotRequest();
  void screenshotFailed(const std::string& why);

 private:
  bool writeState(const std::string& file, std::string& error) override;
  std::optional<std::string> failedExpectation(const automation::ScriptCommand& expect) override;
  void screenshot(const std::string& file) override { screenshot_ = file; }
  void ballPlaced(const automation::ScriptCommand& ball) override;

  void watchForTheEnd(platform::Engine& engine);
  void writeTrace(platform::Engine& engine);

  const Options& options_;
  bool outputUnwritable_ = false;
  platform::Engine* engine_ = nullptr;
  std::unique_ptr<automation::ScriptRunner> script_;
  std::unique_ptr<automation::BuiltInPlayer> autoplay_;
  std::unique_ptr<automation::Recorder> recorder_;
  LineFile record_;

  automation::ShellWatch shellWatch_;
  LineFile events_;
  LineFile trace_;
  LineFile logFile_;
  double nextTraceAt_ = 0.0;
  int framesAfterEnd_ = -1;
  bool finished_ = false;
  std::optional<std::string> screenshot_;
  std::string outputFailure_;
};

}  // namespace app
