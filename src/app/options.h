// What the command line asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::uint32_t> seed;
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  std::string dataDir;
};

struct ParsedCommandLine {
  Options options;
  // Set when the program should stop at once with this status (help, or a bad flag).
  std::optional<int> exitCode;
};

// Prints help to stdout, or one line naming a bad flag or value to stderr.
ParsedCommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace app
