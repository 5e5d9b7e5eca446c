/*
 * Carries a run from its options to its exit status. prepare reads the script and opens the
 * outputs, attach ties them to the engine, beforeFrame and afterFrame work around each frame, and
 * finish closes the files and picks the status; they must be called in that order. An output
 * nobody asked for stays closed, and attach and afterFrame test for that to skip its work. The run
 * is marked finished either before a frame, by the script's end or failure, or after one, by the
 * end screen.
 */
#include "app/session.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <variant>

#include "automation/reports.h"
#include "platform/engine.h"
#include "platform/events.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "shell/ui_manager.h"

namespace app {

void LogFileSink::write(const platform::LogLine& line) {
  file_.write(std::string(platform::logLevelName(line.level)) + ": " + line.text);
}

namespace {

// Far more than any run's recording (a whole match is tens of kilobytes): a file past it
// is no script (/dev/zero would be read for ever).
constexpr std::size_t kLargestScript = 16u << 20;

bool readText(const std::string& file, std::string& text, std::string& error) {
  // Checked first, because on some systems a folder opens like a file and only fails when read,
  // which would pass for an empty script.
  if (std::error_code ignored; std::filesystem::is_directory(file, ignored)) {
    error = "the script " + platform::oneLine(file) + " is a folder, not a file";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + platform::oneLine(file) + ": " + std::strerror(errno);
    return false;
  }
  text.clear();
  char chunk[65536];
  // The last read usually comes up short and fails, yet gcount still holds its bytes: a file of
  // 70000 bytes arrives as 65536 and then 4464.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    // Tested after every chunk, so an endless file is given up at most one chunk past the limit.
    if (text.size() > kLargestScript) {
      error = "the script " + platform::oneLine(file) + " is over 16 MB: not a script";
      return false;
    }
  }
  return true;
}

// An empty name means the option was not given: that counts as success and leaves the file closed.
bool openOutput(LineFile& file, const std::string& name, const char* option, std::string& error) {
  if (name.empty() || file.open(name)) return true;
  error = std::string(option) + ": " + file.error();
  return false;
}

}  // namespace

// The script is parsed before any output is opened, since opening empties the file: a bad script
// leaves the results of an earlier run alone. Only the output failures set outputUnwritable_,
// which is how prepareFailureStatus tells 1 from 2.
bool Session::prepare(bool windowRun, std::string& error) {
  if (!options_.script.empty()) {
    std::string text;
    if (!readText(options_.script, text, error)) return false;
    auto parsed = automation::parseScript(text, options_.script, windowRun);
    if (const std::string* problem = std::get_if<std::string>(&parsed)) {
      error = *problem;
      return false;
    }
    script_ = std::make_unique<automation::ScriptRunner>(
        std::move(std::get<automation::Script>(parsed)), *this);
  }
  // The state report is written at the end: a folder that is not there fails now, not then
  // (unless it is the data folder, which the run makes).
  if (!options_.stateOut.empty()) {
    const std::filesystem::path folder = std::filesystem::path(options_.stateOut).parent_path();
    // Compared as text, since the data folder may not exist yet: with ./out as the data folder, a
    // report at out/state.json passes.
    const bool madeByTheRun =
        !options_.dataDir.empty() &&
        folder.lexically_normal() == std::filesystem::path(options_.dataDir).lexically_normal();
    // An empty folder means a bare file name, which goes in the current folder.
    if (std::error_code ignored;
        !folder.empty() && !madeByTheRun && !std::filesystem::is_directory(folder, ignored)) {
      error = "--state-out: cannot write the state report to " +
              platform::oneLine(options_.stateOut) + ": there is no folder " +
              platform::oneLine(folder.string());
      outputUnwritable_ = true;
      return false;
    }
  }
  // Stops at the first file that cannot be opened, so the ones after it are not touched.
  const bool opened = openOutput(events_, options_.events, "--events", error) &&
                      openOutput(record_, options_.record, "--record", error) &&
                      openOutput(trace_, options_.trace, "--trace", error) &&
                      openOutput(logFile_, options_.log, "--log", error);
  if (!opened) outputUnwritable_ = true;
  return opened;
}

void Session::attach(platform::Engine& engine) {
  engine_ = &engine;
  // The player starts from the run's seed, which is known once the engine is.
  if (options_.autoplay)
    autoplay_ = automation::makeBuiltInPlayer(options_.autoplayPlayer, options_.autoplayContinue,
                                              engine.random().seed());
  if (record_.isOpen()) {
    automation::RunSetup setup;
    setup.seed = engine.random().seed();
    setup.start = options_.start;
    setup.level = options_.level;
    setup.team = options_.team;
    setup.adsOff = options_.adsOff;
    recorder_ = std::make_unique<automation::Recorder>(
        engine, std::move(setup), [this](const std::string& line) { record_.write(line); });
  }
  if (events_.isOpen()) {
    // The listener holds this session and the engine by address, so both must still be there
    // whenever an event is sent.
    engine.events().listen([this, &engine](const platform::EventRecord& event) {
      events_.write(automation::eventLine(engine, event));
    });
  }
}

void Session::beforeFrame(platform::Engine& engine) {
  if (script_) {
    script_->beforeFrame(engine);
    // A failed script ends the run even when the built-in player or --until would carry it on.
    if (script_->failure()) finished_ = true;
    // A script alone drives the run: it ends when the script is done, before another
    // frame runs, so that `frames 5` is five frames and a recording replays frame for frame.
    if (script_->done() && !autoplay_ && options_.until.empty()) finished_ = true;
    if (finished_) return;
  }

  if (autoplay_) autoplay_->beforeFrame(engine);
}

void Session::afterFrame(platform::Engine& engine) {
  if (events_.isOpen()) shellWatch_.afterFrame(engine);
  if (trace_.isOpen()) writeTrace(engine);
  if (recorder_) recorder_->afterFrame();
  watchForTheEnd(engine);
}

void Session::writeTrace(platform::Engine& engine) {
  const double now = engine.time().gameTime();
  if (now + 1e-9 < nextTraceAt_) return;
  const std::string line = automation::traceLine(engine);
  // The due time is left as it was, so the next frame tries again.
  if (line.empty()) return;
  trace_.write(line);
  while (nextTraceAt_ <= now + 1e-9)
    nextTraceAt_ += options_.traceEvery;
}

void Session::watchForTheEnd(platform::Engine& engine) {
  if (options_.until != "end") return;
  // One more frame after the end screen shows, so its first frame has done its work.
  if (framesAfterEnd_ < 0 && game::atAnEndScreen(engine)) framesAfterEnd_ = 0;
  if (framesAfterEnd_ >= 0 && framesAfterEnd_++ >= 1) finished_ = true;
}

int Session::finish() {
  int status = 0;
  auto fail = [&status](const std::string& why, int code) {
    std::fprintf(stderr, "pocketpitch: %s\n", platform::messageLine(why).c_str());
    // Every failure is printed but the first sets the status, so a failed script's 2 wins over an
    // output's 1.
    if (status == 0) status = code;
  };
  if (script_ && script_->failure()) fail(*script_->failure(), 2);
  // Quitting partway through a script is only reported; the status does not change.
  if (script_ && !script_->failure() && engine_ && engine_->scenes().quitRequested()) {
    if (const auto at = script_->unfinishedAt())
      std::fprintf(stderr, "pocketpitch: %s\n",
                   platform::messageLine("the game quit (its Exit was pressed) at " + *at +
                                         "; the rest of the script was not run")
                       .c_str());
  }

  if (!outputFailure_.empty()) fail(outputFailure_, 1);
  // The recorder writes through record_, so it must be finished and gone before the loop closes
  // that file.
  if (recorder_) recorder_->finish();
  recorder_.reset();
  for (LineFile* file : {&events_, &trace_, &record_, &logFile_}) {
    // A file that was never opened closes without an error, so unused outputs pass.
    if (!file->close()) fail(file->error(), 1);
  }
  return status;
}

std::optional<std::string> Session::takeScreenshotRequest() {
  std::optional<std::string> request = std::move(screenshot_);
  // Moving from an optional leaves it holding a value, so without the reset the same request would
  // be taken again next frame.
  screenshot_.reset();
  return request;
}

void Session::screenshotFailed(const std::string& why) {
  // Only the first failure is kept; finish reports it with status 1.
  if (outputFailure_.empty()) outputFailure_ = why;
}

double Session::frameTime(double otherwise) const {
  const std::optional<double> scripted = script_ ? script_->frameTime() : std::nullopt;
  return scripted.value_or(otherwise);
}

void Session::ballPlaced(const automation::ScriptCommand& ball) {
  if (recorder_) recorder_->ballPlaced(ball);
}

bool Session::writeState(const std::string& file, std::string& error) {
  return engine_ && writeWholeFile(file, automation::stateReport(*engine_), error);
}

std::optional<std::string> Session::failedExpectation(const automation::ScriptCommand& expect) {
  if (!engine_) return "the game is not running";
  return automation::failedExpectation(*engine_, expect.text, expect.op, expect.value);
}

}  // namespace app
