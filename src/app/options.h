// What the command line asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct WindowSize {
  int width = 0;
  int height = 0;
};
// Below this the screens cannot hold their layout; above it no display goes.
inline constexpr WindowSize kSmallestWindow{640, 480};
inline constexpr int kLargestWindowSide = 8192;

struct Options {
  bool headless = false;
  // What reaches the terminal: by default warnings, errors and the first line (version and
  // seed); --verbose everything, --quiet errors only. A --log file gets every line.
  bool verbose = false;
  bool quiet = false;

  bool agent = false;    // played by a program through standard input and output
  bool replays = false;  // goal replays in a headless run

  std::optional<std::uint32_t> seed;
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  // Each frame's time: headless runs step 1/60 s unless told; a window run given one steps
  // it and draws frames as fast as it can, so that its frames replay as a headless run's.
  std::optional<double> frameTime;
  std::string dataDir;
  std::string start;         // where the run begins; empty for the first scene of the build
  std::optional<int> level;  // with --start match
  std::optional<int> team;
  std::string stateOut;    // where to write the state report when the run ends
  std::string screenshot;  // window runs: a PNG of the last frame
  bool autoplay = false;
  // Which built-in player plays when `autoplay` is set (automation::builtInPlayerNames()).
  std::string autoplayPlayer = "expert";
  bool autoplayContinue = false;
  std::string script;
  std::string record;  // a script of the run's set-up and inputs, to replay it

  std::string until;  // "end": stop at the first end of a match
  std::string events;
  std::string trace;
  double traceEvery = 1.0;
  std::string log;
  bool adsOff = false;  // --ads off: no interstitials
  // The window's size for this run (headless runs lay their screens out for it); when not
  // given, a window opens at the size it had when last closed.
  std::optional<WindowSize> windowSize;
};

struct ParsedCommandLine {
  Options options;
  // Set when the program should stop at once with this status (help, or a bad flag).
  std::optional<int> exitCode;
};

// Prints help to stdout, or one line naming a bad flag or value to stderr. `startPoints`
// are the values --start accepts.
ParsedCommandLine parseCommandLine(int argc, const char* const* argv,
                                   const std::vector<std::string>& startPoints);

}  // namespace app
