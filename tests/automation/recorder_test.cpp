// What the recorder writes reads back, through the script parser, as exactly what the
// window fed in: touch points anywhere a finger can be, keys, devices and frame times.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "automation/recorder.h"
#include "automation/script.h"
#include "automation/script_runner.h"
#include "platform/input.h"
#include "platform/time.h"
#include "support/engine_fixture.h"

namespace {

using automation::ScriptCommand;
using platform::Vec2;

class RecorderTest : public testing_support::EngineFixture {
 protected:
  RecorderTest() { engine().screen() = {1071, 2379}; }
  // What the recorder wrote for one frame fed by `feed`, parsed as a script.
  automation::Script record(const std::function<void(platform::Input&)>& feed) {
    std::string text;
    {
      automation::Recorder recorder(engine(), {},
                                    [&](const std::string& line) { text += line + "\n"; });
      feed(engine().input());
      step();
      recorder.afterFrame();
      recorder.finish();
    }
    auto parsed = automation::parseScript(text, "recorded", false);
    EXPECT_TRUE(std::holds_alternative<automation::Script>(parsed))
        << std::get<std::string>(parsed);
    return std::get<automation::Script>(parsed);
  }
};

// Points as SDL gives them: a share of the screen times its size, any float.
TEST_F(RecorderTest, TouchPointsReadBackToTheSameFloats) {
  const std::vector<Vec2> points = {{0.1f, 0.1f},
                                    {1070.99f, 2378.999f},
                                    {333.333f, 1e-3f},
                                    {0.37f * 1071.0f, 0.0137f * 2379.0f},
                                    {512.5f, 0.61f * 2379.0f}};
  const automation::Script script = record([&](platform::Input& input) {
    for (std::size_t i = 0; i < points.size(); ++i)
      input.fingerDown(static_cast<int>(i), points[i]);
  });
  std::size_t seen = 0;
  for (const ScriptCommand& c : script.commands) {
    if (c.kind != ScriptCommand::Kind::Touch) continue;
    const Vec2 fed = points.at(seen++);
    EXPECT_EQ(automation::touchPoint(c, 2379).x, fed.x);
    EXPECT_EQ(automation::touchPoint(c, 2379).y, fed.y) << "fed " << fed.y;
  }
  EXPECT_EQ(seen, points.size());
}

TEST_F(RecorderTest, KeysDevicesAndTheFrameTimeComeBackInOrder) {
  const automation::Script script = record([](platform::Input& input) {
    input.pressKey(platform::Key::Right);
    input.setDeviceInUse(platform::InputDevice::Gamepad);
    input.releaseKey(platform::Key::Space);
  });
  using Kind = ScriptCommand::Kind;
  std::vector<Kind> kinds;
  for (const ScriptCommand& c : script.commands)
    kinds.push_back(c.kind);
  EXPECT_EQ(kinds,
            (std::vector<Kind>{Kind::Key, Kind::Device, Kind::Key, Kind::FrameTime, Kind::Frames}));
  EXPECT_EQ(script.commands[0].key, platform::Key::Right);
  EXPECT_TRUE(script.commands[0].down);
  EXPECT_EQ(script.commands[1].device, platform::InputDevice::Gamepad);
  EXPECT_FALSE(script.commands[2].down);
  EXPECT_EQ(script.commands[3].seconds, engine().time().realFrameTime());
  ASSERT_TRUE(script.setup.window);
  EXPECT_EQ(script.setup.window->first, 1071);
}

}  // namespace
