// Scripts that drive a run the way a player or a tester would, one command a line:
//   wait SECONDS | frames N | key down|up NAME | touch down|move|up|cancel FINGER X Y
//   click "LABEL" | ball X Y Z [VX VY VZ] | state FILE | screenshot FILE
//   expect PATH OP VALUE | frame-time SECONDS | screen WIDTH HEIGHT
//   device keyboard|gamepad|touch
// and, before all of those, how the run is set up (what a recording begins with):
//   seed N | start POINT [LEVEL TEAM] | window WIDTH HEIGHT | ads off | store KEY VALUE
// `#` starts a comment. A bad line is found before the run starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"

namespace automation {

struct ScriptCommand {
  enum class Kind {
    Wait,
    Frames,
    Key,
    Touch,
    Click,
    Ball,
    State,
    Screenshot,
    Expect,
    FrameTime,
    Screen,
    Device,
    Stick,
    Focus
  };
  enum class Touch { Down, Move, Up, Cancel };

  Kind kind = Kind::Wait;
  int line = 0;
  double seconds = 0.0;       // wait, frame-time
  long long frames = 0;       // frames
  platform::Key key{};        // key
  bool down = false;          // key
  Touch touch = Touch::Down;  // touch
  int finger = 0;
  platform::Vec2 at{0.0f};         // touch: pixels from the top-left; screen: its size; stick
  platform::InputDevice device{};  // device
  // touch: the height as written, kept whole so that a recording's point comes back exact
  double fromTop = 0.0;

  std::string text;               // click: the label; state, screenshot: the file; expect: the path
  std::string op;                 // expect: == != < <= > >=
  std::string value;              // expect: the value as JSON
  platform::Vec3 position{0.0f};  // ball
  platform::Vec3 velocity{0.0f};
};

// How a run is set up before its first frame; what the command line leaves unsaid.
struct RunSetup {
  std::optional<std::uint32_t> seed;
  std::string start;
  std::optional<int> level;
  std::optional<int> team;
  bool adsOff = false;
  std::optional<std::pair<int, int>> window;  // the screen's size, as --window-size

  // The settings store's entries at the start: a replay keeps them in memory.
  std::vector<std::pair<std::string, std::int32_t>> store;
};

struct Script {
  std::string file;
  RunSetup setup;
  std::vector<ScriptCommand> commands;
};

// The script, or one line naming the file, the line and what is wrong with it.
// `windowRun`: screenshots are possible.
std::variant<Script, std::string> parseScript(std::string_view text, const std::string& file,
                                              bool windowRun);

// "file:line: " for messages about a command.
std::string where(const Script& script, const ScriptCommand& command);

std::optional<platform::Key> keyNamed(std::string_view name);
// The name a script knows the key by.
std::string_view keyName(platform::Key key);
std::string_view deviceName(platform::InputDevice device);

}  // namespace automation
