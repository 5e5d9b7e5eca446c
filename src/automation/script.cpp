/*
 * Turns a script's text into its run set-up and a list of commands, or into one message naming the
 * file and line of the first problem. Each line is split into words, offered to setupLine, and
 * given to LineParser when it is not a set-up line. Nothing is run here: values are checked for
 * count, form and range, so whoever runs the commands gets them already within those limits. The
 * key and device tables serve both directions, from name to value for parsing and from value to
 * name for writing.
 */
#include "automation/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <version>

namespace automation {

namespace {

using Kind = ScriptCommand::Kind;

// The two vectors run in step: quoted[i] says whether words[i] stood in quotes, which jsonValue
// needs to tell the text "5" from the number 5.
struct Tokens {
  std::vector<std::string> words;
  std::vector<bool> quoted;
};

// Words split at blanks; "double quotes" keep blanks, with \" and \\ inside them.
std::optional<Tokens> tokenize(std::string_view line, std::string& problem) {
  Tokens tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    // The cast matters: isspace is undefined for a negative char, which a byte of UTF-8 text can
    // be.
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    // A # starts a comment only where a word could begin. In a#b or inside quotes it is an
    // ordinary character.
    if (line[i] == '#') break;
    std::string word;
    const bool quoted = line[i] == '"';
    if (quoted) {
      bool closed = false;
      for (++i; i < line.size(); ++i) {
        // A backslash takes the next character as it is, whichever it is, so \n gives the letter n
        // and not a line break.
        if (line[i] == '\\' && i + 1 < line.size()) {
          word += line[++i];
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          word += line[i];
        }
      }
      if (!closed) {
        problem = "a quoted text has no closing quote";
        return std::nullopt;
      }
    } else {
      // A quote in the middle of a bare word is kept as a character: ab"c d" gives the two words
      // ab"c and d".
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
        word += line[i++];
    }
    tokens.words.push_back(std::move(word));
    tokens.quoted.push_back(quoted);
  }
  return tokens;
}

struct NamedKey {
  const char* name;
  platform::Key key;
};
// Several names may share a key, and keyName answers with the first, so the preferred name goes
// before its short forms. Names must be in lower case, since keyNamed lowers only the name it is
// asked for.
constexpr NamedKey kKeys[] = {
    {"space", platform::Key::Space},
    {"leftcontrol", platform::Key::LeftControl},
    {"ctrl", platform::Key::LeftControl},
    {"rightcontrol", platform::Key::RightControl},
    {"leftshift", platform::Key::LeftShift},
    {"shift", platform::Key::LeftShift},
    {"escape", platform::Key::Escape},
    {"esc", platform::Key::Escape},
    {"enter", platform::Key::Enter},
    {"return", platform::Key::Enter},
    {"backspace", platform::Key::Backspace},
    {"tab", platform::Key::Tab},
    {"up", platform::Key::Up},
    {"down", platform::Key::Down},
    {"left", platform::Key::Left},
    {"right", platform::Key::Right},
    {"a", platform::Key::A},
    {"c", platform::Key::C},
    {"d", platform::Key::D},
    {"m", platform::Key::M},
    {"p", platform::Key::P},
    {"s", platform::Key::S},
    {"w", platform::Key::W},
};

struct NamedDevice {
  const char* name;
  platform::InputDevice device;
};
constexpr NamedDevice kDevices[] = {{"keyboard", platform::InputDevice::Keyboard},
                                    {"gamepad", platform::InputDevice::Gamepad},
                                    {"touch", platform::InputDevice::Touch}};

std::optional<double> number(const std::string& word) {
  double value = 0.0;
  const char* end = word.data() + word.size();
#if __cpp_lib_to_chars >= 201611L
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // The whole word has to be the number: for 1.5s the reading stops at the s, before the end, and
  // the word is refused. Infinity and NaN are refused too, so the range checks of the callers need
  // not think of them.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
#else  // the web's libc++ reads no floats
  char* stop = nullptr;
  value = std::strtod(word.c_str(), &stop);
  // For an empty word strtod stops where it began, which is also the end, so emptiness needs its
  // own check.
  if (word.empty() || stop != end || !std::isfinite(value)) return std::nullopt;
#endif
  return value;
}

std::optional<long long> wholeNumber(const std::string& word) {
  long long value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // 3.0 is refused because the reading stops at the dot, and a number too big for 64 bits comes
  // back as an error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// An expect value as JSON: a quoted or bare word is a string, the rest stands as written.
std::string jsonValue(const std::string& word, bool quoted) {
  // number() gives an optional, so this asks whether the word reads as a number, not whether it is
  // nonzero: a bare 0 stays a number. A quoted "true" becomes a string.
  if (!quoted && (number(word) || word == "true" || word == "false" || word == "null")) return word;
  std::string json = "\"";
  for (char c : word) {
    if (c == '"' || c == '\\') json += '\\';
    json += c;
  }
  return json + "\"";
}

// Turns the words of one line into one command. Each handler checks the number of arguments before
// it reads any, then fills in the command, or sets `problem` and returns false. The line must have
// at least one word, which parseScript sees to by skipping blank lines.
class LineParser {
 public:
  LineParser(const Tokens& tokens, bool windowRun) : t_(tokens), windowRun_(windowRun) {}

  std::optional<ScriptCommand> parse(std::string& problem) {
    const std::string& verb = t_.words[0];
    ScriptCommand c;
    bool ok = false;
    if (verb == "wait") {
      // one() goes first: it checks that there is exactly one argument, and the && keeps seconds()
      // from reading arg(0) when there is none.
      ok = one(Kind::Wait, "SECONDS", c, problem) && seconds(c, problem);
    } else if (verb == "frames") {
      ok = one(Kind::Frames, "N", c, problem) && frames(c, problem);
    } else if (verb == "key") {
      ok = key(c, problem);
    } else if (verb == "touch") {
      ok = touch(c, problem);
    } else if (verb == "click") {
      ok = one(Kind::Click, "\"LABEL\"", c, problem);
    } else if (verb == "ball") {
      ok = ball(c, problem);
    } else if (verb == "state") {
      ok = one(Kind::State, "FILE", c, problem);
    } else if (verb == "screenshot") {
      ok = one(Kind::Screenshot, "FILE", c, problem);
      // Refused while parsing, so a headless run learns of it before any command is handed over.
      if (ok && !windowRun_) {
        problem = "screenshot needs a window run (not --headless)";
        ok = false;
      }
    } else if (verb == "expect") {
      ok = expect(c, problem);
    } else if (verb == "frame-time") {
      ok = one(Kind::FrameTime, "SECONDS", c, problem) && frameTime(c, problem);
    } else if (verb == "screen") {
      ok = screen(c, problem);
    } else if (verb == "device") {
      ok = device(c, problem);
    } else if (verb == "stick") {
      ok = stick(c, problem);
    } else if (verb == "focus") {
      ok = focus(c, problem);
    } else {
      problem = "unknown command \"" + verb + "\"";
    }
    if (!ok) return std::nullopt;
    return c;
  }

 private:
  // The verb is not counted: in "key down space" count() is 2, arg(0) is "down" and arg(1) is
  // "space".
  std::size_t count() const { return t_.words.size() - 1; }
  const std::string& arg(std::size_t i) const { return t_.words[i + 1]; }

  // Has to pass before arg() is used, as arg() does no bounds check of its own.
  bool arguments(std::size_t wanted, std::string& problem, const char* usage) const {
    if (count() == wanted) return true;
    problem = t_.words[0] + " takes " + usage;
    return false;
  }

  // A command of one argument; a text one keeps it as it is.
  bool one(Kind kind, const char* usage, ScriptCommand& c, std::string& problem) const {
    c.kind = kind;
    if (!arguments(1, problem, usage)) return false;
    c.text = arg(0);
    return true;
  }

  bool seconds(ScriptCommand& c, std::string& problem) const {
    const auto value = number(arg(0));
    if (!value || *value < 0.0 || *value > 1e6) {
      problem = "wait needs a number of seconds from 0 to 1000000, not \"" + arg(0) + "\"";
      return false;
    }
    c.seconds = *value;
    return true;
  }

  bool frameTime(ScriptCommand& c, std::string& problem) const {
    const auto value = number(arg(0));
    if (!value || *value < 0.0 || *value > 10.0) {
      problem = "frame-time needs seconds from 0 to 10, not \"" + arg(0) + "\"";
      return false;
    }
    c.seconds = *value;
    return true;
  }

  bool screen(ScriptCommand& c, std::string& problem) const {
    c.kind = Kind::Screen;
    if (!arguments(2, problem, "WIDTH HEIGHT")) return false;
    const auto width = wholeNumber(arg(0));
    const auto height = wholeNumber(arg(1));
    // The limits are tested on the 64-bit values, before the narrowing to float below.
    if (!width || !height || *width < 1 || *height < 1 || *width > 16384 || *height > 16384) {
      problem = "screen needs a width and a height in pixels from 1 to 16384";
      return false;
    }
    c.at = {static_cast<float>(*width), static_cast<float>(*height)};
    return true;
  }

  bool stick(ScriptCommand& c, std::string& problem) const {
    c.kind = Kind::Stick;
    if (!arguments(2, problem, "X Y")) return false;
    const auto x = number(arg(0));
    const auto y = number(arg(1));
    // Each axis is limited by itself, so the corner 1 1 is accepted although its length is about
    // 1.41.
    if (!x || !y || std::abs(*x) > 1.0 || std::abs(*y) > 1.0) {
      problem = "stick needs two numbers from -1 to 1 (right and up)";
      return false;
    }
    c.at = {static_cast<float>(*x), static_cast<float>(*y)};
    return true;
  }

  bool focus(ScriptCommand& c, std::string& problem) const {
    c.kind = Kind::Focus;
    if (!arguments(1, problem, "lost|gained")) return false;
    if (arg(0) != "lost" && arg(0) != "gained") {
      problem = "focus takes lost or gained, not \"" + arg(0) + "\"";
      return false;
    }
    c.text = arg(0);
    return true;
  }

  bool device(ScriptCommand& c, std::string& problem) const {
    c.kind = Kind::Device;
    if (!arguments(1, problem, "keyboard|gamepad|touch")) return false;
    for (const NamedDevice& entry : kDevices) {
      // Only the script's word is lowered, so Touch and TOUCH both find "touch"; the table's names
      // must be in lower case.
      if (lower(arg(0)) == entry.name) {
        c.device = entry.device;
        return true;
      }
    }
    problem = "device is keyboard, gamepad or touch, not \"" + arg(0) + "\"";
    return false;
  }

  bool frames(ScriptCommand& c, std::string& problem) const {
    const auto value = wholeNumber(arg(0));
    if (!value || *value < 1 || *value > 100000000) {
      problem = "frames needs a whole number from 1 to 100000000, not \"" + arg(0) + "\"";
      return false;
    }
    c.frames = *value;
    return true;
  }

  bool key(ScriptCommand& c, std::string& problem) const {
    c.kind = Kind::Key;
    if (!arguments(2, problem, "down|up NAME")) return false;
    if (arg(0) != "down" && arg(0) != "up") {
      problem = "key takes down or up, not \"" + arg(0) + "\"";
      return false;
    }
    c.down = arg(0) == "down";
    const auto named = keyNamed(arg(1));
    if (!named) {
      problem = "no key is called \"" + arg(1) + "\"";
      return false;
    }
    c.key = *named;
    return true;
  }

  bool touch(ScriptCommand& c, std::string& problem) const {
    c.kind = Kind::Touch;
    if (!arguments(4, problem, "down|move|up|cancel FINGER X Y")) return false;
    if (arg(0) == "down") {
      c.touch = ScriptCommand::Touch::Down;
    } else if (arg(0) == "move") {
      c.touch = ScriptCommand::Touch::Move;
    } else if (arg(0) == "up") {
      c.touch = ScriptCommand::Touch::Up;
    } else if (arg(0) == "cancel") {
      c.touch = ScriptCommand::Touch::Cancel;
    } else {
      problem = "touch takes down, move, up or cancel, not \"" + arg(0) + "\"";
      return false;
    }

    const auto finger = wholeNumber(arg(1));
    // A script's own clicks tap with a finger far above the window's (1048576).
    if (!finger || *finger < 0 || *finger > (1 << 24)) {
      problem = "a finger is a number from 0 to 16777216, not \"" + arg(1) + "\"";

      return false;
    }
    c.finger = static_cast<int>(*finger);
    const auto x = number(arg(2));
    const auto y = number(arg(3));
    if (!x || !y || std::abs(*x) > 1e5 || std::abs(*y) > 1e5) {
      problem = "touch needs X and Y in pixels";
      return false;
    }
    c.at = {static_cast<float>(*x), static_cast<float>(*y)};
    // The same Y goes into `at` and `fromTop`, unflipped: the parser knows no screen height to
    // turn it with.
    c.fromTop = *y;
    return true;
  }

  bool ball(ScriptCommand& c, std::string& problem) const {
    c.kind = Kind::Ball;
    // Either a position alone or a position with a whole velocity; four or five numbers are
    // refused.
    if (count() != 3 && count() != 6) {
      problem = "ball takes X Y Z [VX VY VZ]";
      return false;
    }
    // Starts as zeros, so "ball 1 2 3" places the ball with the velocity 0 0 0.
    float values[6] = {};
    for (std::size_t i = 0; i < count(); ++i) {
      const auto value = number(arg(i));
      if (!value || std::abs(*value) > 1e4) {
        problem = "ball needs numbers from -10000 to 10000, not \"" + arg(i) + "\"";
        return false;
      }
      values[i] = static_cast<float>(*value);
    }
    c.position = {values[0], values[1], values[2]};
    c.velocity = {values[3], values[4], values[5]};
    return true;
  }

  bool expect(ScriptCommand& c, std::string& problem) const {
    c.kind = Kind::Expect;
    if (!arguments(3, problem, "PATH OP VALUE")) return false;
    if (arg(0).empty() || arg(0)[0] != '/') {
      problem = "an expect path starts with /, as in /referee/state";
      return false;
    }
    static constexpr const char* kOps[] = {"==", "!=", "<", "<=", ">", ">="};
    // The search compares a std::string with each entry, so it is the characters that are compared
    // and not the pointers.
    if (std::find(std::begin(kOps), std::end(kOps), arg(1)) == std::end(kOps)) {
      problem = "expect compares with == != < <= > or >=, not \"" + arg(1) + "\"";
      return false;
    }
    c.text = arg(0);
    c.op = arg(1);
    // The value is arg(2) but words[3], as the verb is word 0, hence quoted[3]. A bare 3 is passed
    // on as 3, a bare Ruiz as "Ruiz".
    c.value = jsonValue(arg(2), t_.quoted[3]);
    return true;
  }

  // Only a reference: the tokens must outlive the parser, as they do in parseScript.
  const Tokens& t_;
  bool windowRun_;
};

// The set-up lines a recording begins with: true when `tokens` is one (parsed into
// `setup`, or `problem` said).
bool setupLine(const Tokens& tokens, RunSetup& setup, std::string& problem) {
  // The result says only whether the verb is a set-up one. A faulty set-up line also gives true,
  // with `problem` filled and `setup` left as it was, so the caller has to look at `problem` as
  // well.
  const std::vector<std::string>& w = tokens.words;
  const std::string& verb = w[0];
  const std::size_t count = w.size() - 1;
  if (verb == "seed") {
    // A wrong number of words is turned into "no value", so it ends in the same message as a bad
    // number. The upper limit is the largest value the 32-bit seed holds.
    const auto value = count == 1 ? wholeNumber(w[1]) : std::nullopt;
    if (!value || *value < 0 || *value > 4294967295LL) {
      problem = "seed takes a whole number from 0 to 4294967295";
    } else {
      setup.seed = static_cast<std::uint32_t>(*value);
    }
  } else if (verb == "start") {
    const auto level = count == 3 ? wholeNumber(w[2]) : std::nullopt;
    const auto team = count == 3 ? wholeNumber(w[3]) : std::nullopt;
    // With a point alone, level and team keep what they had. With three words all three are set
    // together or, when one is out of range, none.
    if (count == 1) {
      setup.start = w[1];
    } else if (level && team && *level >= 1 && *level <= 10 && *team >= 1 && *team <= 4) {
      setup.start = w[1];
      setup.level = static_cast<int>(*level);
      setup.team = static_cast<int>(*team);
    } else {
      problem = "start takes POINT [LEVEL TEAM], a level from 1 to 10 and a team from 1 to 4";
    }
  } else if (verb == "window") {
    const auto width = count == 2 ? wholeNumber(w[1]) : std::nullopt;
    const auto height = count == 2 ? wholeNumber(w[2]) : std::nullopt;
    if (!width || !height || *width < 1 || *height < 1 || *width > 16384 || *height > 16384) {
      problem = "window takes a width and a height in pixels from 1 to 16384";
    } else {
      setup.window = std::make_pair(static_cast<int>(*width), static_cast<int>(*height));
    }
  } else if (verb == "ads") {
    if (count == 1 && w[1] == "off") {
      setup.adsOff = true;
    } else {
      problem = "ads takes off";
    }
  } else if (verb == "store") {
    const auto value = count == 2 ? wholeNumber(w[2]) : std::nullopt;
    if (!value || *value < INT32_MIN || *value > INT32_MAX) {
      problem = "store takes KEY VALUE, a whole number that fits 32 bits";
    } else {
      // Store lines add up in the order written, and a key given twice is kept twice; a second
      // seed line replaces the first.
      setup.store.emplace_back(w[1], static_cast<std::int32_t>(*value));
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::optional<platform::Key> keyNamed(std::string_view name) {
  const std::string wanted = lower(name);
  for (const NamedKey& entry : kKeys) {
    if (wanted == entry.name) return entry.key;
  }
  return std::nullopt;
}

// Gives the first name in the table, so a key read as "ctrl" is written as "leftcontrol", which
// keyNamed reads back to the same key. The view points into the constant table and stays valid;
// "?" stands for a key the table lacks.
std::string_view keyName(platform::Key key) {
  for (const NamedKey& entry : kKeys) {
    if (entry.key == key) return entry.name;
  }
  return "?";
}

std::string_view deviceName(platform::InputDevice device) {
  for (const NamedDevice& entry : kDevices) {
    if (entry.device == device) return entry.name;
  }
  return "?";
}

// The same "file:line: " beginning as parseScript's own messages, for a problem met when a command
// runs.
std::string where(const Script& script, const ScriptCommand& command) {
  return script.file + ":" + std::to_string(command.line) + ": ";
}

// Stops at the first problem and returns its message in place of the script, so a script with a
// bad line yields no commands at all.
std::variant<Script, std::string> parseScript(std::string_view text, const std::string& file,
                                              bool windowRun) {
  Script script;
  script.file = file;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further line break find gives npos, the largest value, and min turns it into the
    // end of the text, so a last line without a break is read too.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    ++lineNumber;
    // Fresh for each line, since an empty `problem` is what marks a set-up line as good.
    std::string problem;
    const std::optional<Tokens> tokens = tokenize(line, problem);
    // Blank and comment lines are skipped after lineNumber has gone up, so messages still name the
    // line as an editor counts it.
    if (tokens && tokens->words.empty()) continue;
    if (tokens && setupLine(*tokens, script.setup, problem)) {
      // A set-up line's own fault is reported before its being out of place.
      if (problem.empty() && !script.commands.empty())
        problem = tokens->words[0] + " sets the run up: it goes before the first command";
      if (!problem.empty()) return file + ":" + std::to_string(lineNumber) + ": " + problem;
      if (end == text.size()) break;
      continue;
    }
    std::optional<ScriptCommand> command;
    if (tokens) command = LineParser(*tokens, windowRun).parse(problem);
    // Also reached when tokenize failed: there is then no command, and `problem` holds its message
    // about the missing quote.
    if (!command) return file + ":" + std::to_string(lineNumber) + ": " + problem;
    command->line = lineNumber;
    script.commands.push_back(std::move(*command));
    if (end == text.size()) break;
  }
  return script;
}

}  // namespace automation
