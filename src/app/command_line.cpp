// The command line, parsed with CLI11 (kept to this one file: it is slow to compile).
#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>

#include "app/options.h"

namespace app {

namespace {

constexpr double kMaxSeconds = 1e7;

std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

}  // namespace

ParsedCommandLine parseCommandLine(int argc, const char* const* argv,
                                   const std::vector<std::string>& startPoints) {
  ParsedCommandLine parsed;
  Options& o = parsed.options;
  CLI::App cli{"Pocket Pitch: a small soccer game.", "pocketpitch"};

  cli.add_flag("--headless", o.headless, "Run without a window: no drawing, fixed 1/60 s frames");
  cli.add_option("--seed", o.seed, "Seed of the random generator (a run prints its seed)");
  cli.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::PositiveNumber);
  cli.add_option("--seconds", o.seconds, "Stop after this many seconds of frames")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            const double value = std::strtod(text.c_str(), nullptr);
            if (!std::isfinite(value) || value <= 0.0 || value > kMaxSeconds)
              return "must be a number of seconds above 0 and at most 10000000";
            return {};
          },
          "SECONDS"));
  cli.add_option("--start", o.start, "Where the run begins")->check(CLI::IsMember(startPoints));
  cli.add_option("--state-out", o.stateOut,
                 "Write a JSON report of the match state to this file when the run ends");
  cli.add_option("--screenshot", o.screenshot, "Save the last frame of a window run as a PNG");
  cli.add_option("--data-dir", o.dataDir,
                 "Folder of the settings store (default: $POCKETPITCH_DATA_DIR, then "
                 "$XDG_DATA_HOME/pocketpitch)");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    parsed.exitCode = 0;
  } catch (const CLI::ParseError& error) {
    std::cerr << "pocketpitch: " << oneLine(error.what()) << " (see --help)\n";
    parsed.exitCode = 2;
  }
  return parsed;
}

}  // namespace app
