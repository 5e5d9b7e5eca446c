// The command line, parsed with CLI11 (kept to this one file: it is slow to compile).
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "app/options.h"
#include "app/window_memory.h"
#include "automation/built_in_player.h"
#include "platform/version.h"

namespace app {

namespace {

constexpr double kMaxSeconds = 1e7;
constexpr long long kMaxFrames = 1'000'000'000'000LL;
constexpr double kLongestFrame = 0.25;

// Makes a parser message fit one terminal line. Line breaks become spaces rather than vanish, so
// words don't run together, and trailing spaces go before the length is measured.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  // CLI11 can quote a whole list of what it expected; one line says enough.
  constexpr std::size_t kLongest = 160;
  // 157 characters plus the three dots make exactly 160; a text of 160 is left whole.
  if (text.size() > kLongest) text = text.substr(0, kLongest - 3) + "...";
  return text;
}

// A whole number from `low` to `high`, checked before CLI11 converts it.
CLI::Validator wholeNumber(long long low, long long high) {
  // Built once and copied into the lambda along with the bounds, because the validator outlives
  // this call.
  const std::string range = std::to_string(low) + " to " + std::to_string(high);
  return CLI::Validator(
      [low, high, range](std::string& text) -> std::string {
        long long value = 0;
        const char* end = text.data() + text.size();
        // The whole text must be consumed: "12x" stops early and fails, as do an empty text, a
        // leading space or a plus sign. A number too big for long long gives an error instead of
        // wrapping round.
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc() || stop != end || value < low || value > high)
          return "must be a whole number from " + range;
        return {};
      },
      "N");
}

// Accepts a finite number above zero and up to `high`. An empty returned string means the value
// passed; anything else is the reason CLI11 reports.
CLI::Validator seconds(double high) {
  char highest[32];
  // Ten significant digits keep the limits readable in the message: 1e7 prints as 10000000 and
  // 0.25 as 0.25.
  std::snprintf(highest, sizeof highest, "%.10g", high);
  return CLI::Validator(
      [high, limit = std::string(highest)](std::string& text) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // strtod leaves `end` at the start when it read nothing and short of the terminator when
        // text is left over, as in "5s". It also reads "inf" and "nan", hence the test for a
        // finite value.
        if (end == text.c_str() || *end != '\0' || !std::isfinite(value) || value <= 0.0 ||
            value > high)
          return "must be a number of seconds above 0 and at most " + limit;
        return {};
      },
      "SECONDS");
}

const CLI::Validator kWindowSize(
    [](std::string& text) -> std::string {
      // Uses the same function that later converts the value, so what passes here is what
      // --window-size can store.
      if (windowSizeFrom(text)) return {};
      return "must be WIDTHxHEIGHT in pixels, like 1280x720, from " +
             std::to_string(kSmallestWindow.width) + "x" + std::to_string(kSmallestWindow.height) +
             " to " + std::to_string(kLargestWindowSide) + " a side";
    },
    "WxH");

const CLI::Validator kNotEmpty(
    [](std::string& text) -> std::string { return text.empty() ? "must not be empty" : ""; },
    "TEXT");

// Ties each option to its field in `o`. CLI11 keeps references to these fields and writes them
// during the parse, so `o` must stay alive and in place until then.
void addOptions(CLI::App& cli, Options& o, const std::vector<std::string>& startPoints) {
  cli.add_flag("--headless", o.headless, "Run without a window: no drawing, fixed 1/60 s frames");
  auto* verbose = cli.add_flag("--verbose", o.verbose,
                               "Print every log line (by default only warnings, errors and the "
                               "first line: version and seed)");
  // Giving both flags is a parse error, so a successful parse never leaves quiet and verbose set
  // together.
  cli.add_flag("--quiet", o.quiet, "Print only errors")->excludes(verbose);
  cli.add_flag("--replays", o.replays,
               "Show goals again after they go in, headless too (a window always does)");
  cli.add_flag("--agent", o.agent,

               "Be played by a program: JSON requests on standard input, replies on standard "
               "output (reset, step, observe, close; see docs/agent.md)");
  cli.add_option("--seed", o.seed, "Seed of the random generator (a run prints its seed)")
      ->check(wholeNumber(0, 4294967295LL));
  cli.add_option("--frames", o.frames, "Stop after this many frames")
      ->check(wholeNumber(1, kMaxFrames));
  cli.add_option("--seconds", o.seconds, "Stop after this many seconds of frames")
      ->check(seconds(kMaxSeconds));
  cli.add_option("--frame-time", o.frameTime,
                 "Seconds of game time a frame steps (headless default 1/60); a window run "
                 "given it draws its frames as fast as it can, replaying as a headless run")
      ->check(seconds(kLongestFrame));
  cli.add_option("--start", o.start, "Where the run begins: splash, menu, match or extras")
      ->check(CLI::IsMember(startPoints));
  cli.add_option("--level", o.level, "With --start match: the level to play, 1 to 10")
      ->check(wholeNumber(1, 10));
  cli.add_option("--team", o.team, "With --start match: the team to play with, 1 to 4")
      ->check(wholeNumber(1, 4));
  // The name is optional, so expected(0, 1) allows the bare flag. With TakeLast a repeated option
  // isn't an error: the last name given wins.
  cli.add_option("--autoplay", o.autoplayPlayer,
                 "A built-in player plays the user's side and goes through the screens: expert "
                 "(the default: reads the exact match), newcomer (plays from the screen as a "
                 "person new to the game, with keys or the touch stick by the seed), "
                 "newcomer-keys or newcomer-touch")
      ->expected(0, 1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
      ->check(CLI::IsMember(automation::builtInPlayerNames()));
  cli.add_flag("--autoplay-continue", o.autoplayContinue,
               "With --autoplay: on an end screen, play on (next level, or retry a loss)");
  cli.add_option("--script", o.script, "Drive the run by the commands in this file")
      ->check(kNotEmpty);
  cli.add_option("--until", o.until,
                 "end: stop at the first end of a match (game over or level "
                 "complete)")
      ->check(CLI::IsMember({"end"}));
  cli.add_option("--record", o.record,
                 "Write everything the run receives (set-up, inputs, frame times) to this file "
                 "as a script that replays it")
      ->check(kNotEmpty);
  cli.add_option("--events", o.events, "Write what happens to this file, one JSON object a line")
      ->check(kNotEmpty);

  cli.add_option("--trace", o.trace, "Write a snapshot of the match to this file every so often")
      ->check(kNotEmpty);
  cli.add_option("--trace-every", o.traceEvery,
                 "Seconds of game time between two trace snapshots (default 1)")
      ->check(seconds(3600.0));
  cli.add_option("--log", o.log, "Also write every log line to this file")->check(kNotEmpty);
  // The option takes a word while the field is a bool, so a function stores it: "off" sets adsOff
  // and "on" clears it. IsMember turns away other words before the function runs.
  cli.add_option_function<std::string>(
         "--ads", [&o](const std::string& value) { o.adsOff = value == "off"; },
         "on (the default) or off: off shows no interstitial adverts, only videos the player "
         "asks for")
      ->check(CLI::IsMember({"on", "off"}));
  cli.add_option("--state-out", o.stateOut,
                 "Write a JSON report of the game's state to this file when the run ends")
      ->check(kNotEmpty);
  cli.add_option("--screenshot", o.screenshot, "Save the last frame of a window run as a PNG")
      ->check(kNotEmpty);
  // The check runs before this function, so a malformed size stops the parse and never reaches the
  // field as an empty optional.
  cli.add_option_function<std::string>(
         "--window-size", [&o](const std::string& value) { o.windowSize = windowSizeFrom(value); },
         "The window's size in pixels, like 1280x720 (headless runs lay their screens out for "
         "it); by default the size the window had when last closed")
      ->check(kWindowSize);
  cli.add_option("--data-dir", o.dataDir,
                 "Folder of the settings store (default: $POCKETPITCH_DATA_DIR, then "
                 "$XDG_DATA_HOME/pocketpitch; headless runs keep progress in memory unless "
                 "given a folder)")
      ->check(kNotEmpty);
  cli.footer(
      "Environment: POCKETPITCH_DATA_DIR (the settings folder), POCKETPITCH_ASSETS (the "
      "folder of the game's data files).");
}

// Options that make sense only together; the first clash found, or nothing.
std::string clash(const Options& o) {
  // Tests rules that span several options, which the validators can't see since each looks at one
  // value. It relies on o.autoplay being filled in already, and an empty start counts as not
  // given.
  if ((o.level || o.team) && o.start != "match") return "--level and --team need --start match";
  if (o.autoplayContinue && !o.autoplay) return "--autoplay-continue needs --autoplay";
  if (!o.screenshot.empty() && o.headless)
    return "--screenshot needs a window: it cannot be used with --headless";
  if (o.agent && (o.autoplay || !o.script.empty() || !o.record.empty() || !o.screenshot.empty() ||
                  !o.start.empty()))
    return "--agent is played by its requests alone: it takes no --autoplay, --script, "
           "--record, --screenshot or --start";

  return {};
}

}  // namespace

// Turns the arguments into options or an exit status. With exitCode set the caller must stop,
// since the options may be only partly filled. Help and version give 0 and a bad command line
// gives 2.
ParsedCommandLine parseCommandLine(int argc, const char* const* argv,
                                   const std::vector<std::string>& startPoints) {
  ParsedCommandLine parsed;
  // A reference into the result, so the values CLI11 writes land directly in what is returned.
  Options& o = parsed.options;
  CLI::App cli{"Pocket Pitch: a small soccer game.", "pocketpitch"};
  cli.set_version_flag("--version", "pocketpitch " + std::string(platform::kVersion));
  addOptions(cli, o, startPoints);
  // traceEvery has a default of 1.0, so its value can't tell whether the user gave the option;
  // only the parser's count can.
  bool traceEveryGiven = false;
  try {
    cli.parse(argc, argv);
    traceEveryGiven = cli.count("--trace-every") > 0;
    // A bare --autoplay leaves the name empty: the default player.
    o.autoplay = cli.count("--autoplay") > 0;
    // Without --autoplay the field still holds its default name, so this changes only the bare
    // form.
    if (o.autoplayPlayer.empty()) o.autoplayPlayer = "expert";
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    parsed.exitCode = 0;
    return parsed;
  } catch (const CLI::CallForVersion& version) {
    // CLI11 reports help and version by throwing. These types derive from ParseError, as
    // ArgumentMismatch does, so their handlers must stand before the general one or it would catch
    // them and return 2.
    std::cout << version.what() << "\n";
    parsed.exitCode = 0;
    return parsed;
  } catch (const CLI::ArgumentMismatch& error) {
    // "--data-dir=" and "--seed" with nothing after them: say so plainly.
    std::string text = oneLine(error.what());
    const std::size_t colon = text.find(':');
    // Only a message that speaks of something required and has a colon is shortened: the part
    // before the first colon, the option's name, stays and the rest is replaced. Other mismatches
    // keep CLI11's own wording.
    if (text.find("required") != std::string::npos && colon != std::string::npos)
      text = text.substr(0, colon) + ": needs a value";
    std::cerr << "pocketpitch: " << text << " (see --help)\n";
    parsed.exitCode = 2;
    return parsed;
  } catch (const CLI::ParseError& error) {
    std::cerr << "pocketpitch: " << oneLine(error.what()) << " (see --help)\n";
    parsed.exitCode = 2;
    return parsed;
  }
  std::string problem = clash(o);
  // Checked here rather than in clash because it needs traceEveryGiven, which isn't part of the
  // options. An earlier clash takes precedence, so one problem is printed at a time.
  if (problem.empty() && traceEveryGiven && o.trace.empty())
    problem = "--trace-every needs --trace";
  if (!problem.empty()) {
    std::cerr << "pocketpitch: " << problem << " (see --help)\n";
    parsed.exitCode = 2;
  }
  return parsed;
}

}  // namespace app
