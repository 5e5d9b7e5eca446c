// Scripts that drive a run the way a player or a tester would, one command a line:
//   wait SECONDS | frames N | key down|up NAME | touch down|move|up FINGER X Y
//   click "LABEL" | ball X Y Z [VX VY VZ] | state FILE | screenshot FILE
//   expect PATH OP VALUE
// `#` starts a comment. A bad line is found before the run starts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"

namespace automation {

struct ScriptCommand {
  enum class Kind { Wait, Frames, Key, Touch, Click, Ball, State, Screenshot, Expect };
  enum class Touch { Down, Move, Up };

  Kind kind = Kind::Wait;
  int line = 0;
  double seconds = 0.0;       // wait
  long long frames = 0;       // frames
  platform::Key key{};        // key
  bool down = false;          // key
  Touch touch = Touch::Down;  // touch
  int finger = 0;
  platform::Vec2 at{0.0f};        // touch: pixels from the top-left
  std::string text;               // click: the label; state, screenshot: the file; expect: the path
  std::string op;                 // expect: == != < <= > >=
  std::string value;              // expect: the value as JSON
  platform::Vec3 position{0.0f};  // ball
  platform::Vec3 velocity{0.0f};
};

struct Script {
  std::string file;
  std::vector<ScriptCommand> commands;
};

// The script, or one line naming the file, the line and what is wrong with it.
// `windowRun`: screenshots are possible.
std::variant<Script, std::string> parseScript(std::string_view text, const std::string& file,
                                              bool windowRun);

// "file:line: " for messages about a command.
std::string where(const Script& script, const ScriptCommand& command);

std::optional<platform::Key> keyNamed(std::string_view name);

}  // namespace automation
