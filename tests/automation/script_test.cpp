// Scripts as a tester writes them: what a line reads as, what is refused and why, and where
// a scripted touch lands on the screen.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "automation/script.h"
#include "automation/script_runner.h"
#include "support/engine_fixture.h"

namespace {

using automation::Script;
using automation::ScriptCommand;
using platform::Key;

std::variant<Script, std::string> parse(std::string_view text) {
  return automation::parseScript(text, "t.txt", false);
}

// The script `text` reads as; a refusal fails the test with its reason.
Script accepted(std::string_view text) {
  auto parsed = parse(text);
  if (const std::string* problem = std::get_if<std::string>(&parsed)) {
    ADD_FAILURE() << "refused " << text << ": " << *problem;
    return {};
  }
  return std::get<Script>(std::move(parsed));
}

// The first command of `text`, which must be accepted.
ScriptCommand first(std::string_view text) {
  const Script script = accepted(text);
  return script.commands.empty() ? ScriptCommand{} : script.commands.front();
}

std::string refusal(std::string_view text) {
  auto parsed = parse(text);
  return std::holds_alternative<std::string>(parsed) ? std::get<std::string>(parsed) : "accepted";
}

TEST(ScriptLines, EachArrowNameHoldsItsOwnKeyInAnyCaseAndIsTheNameARecordingWrites) {
  struct Case {
    const char* written;
    Key key;
    const char* name;
  };
  const Case cases[] = {{"left", Key::Left, "left"},
                        {"Right", Key::Right, "right"},
                        {"UP", Key::Up, "up"},
                        {"down", Key::Down, "down"}};
  for (const Case& c : cases) {
    const ScriptCommand key = first(std::string("key down ") + c.written + "\n");
    EXPECT_EQ(key.key, c.key) << c.written;
    EXPECT_TRUE(key.down) << c.written;
    EXPECT_EQ(automation::keyName(c.key), c.name);
  }
}

TEST(ScriptLines, FramesTakesAWholeNumberFromOneUp) {
  EXPECT_EQ(first("frames 1").frames, 1);
  EXPECT_EQ(first("frames 100000000").frames, 100000000);
  for (const char* n : {"0", "-1", "1.5", "100000001", "many"}) {
    EXPECT_EQ(
        refusal(std::string("frames ") + n),
        std::string("t.txt:1: frames needs a whole number from 1 to 100000000, not \"") + n + "\"");
  }
}

TEST(ScriptLines, WindowsLineEndsReadAsPlainOnesWhateverTheLastLineEndsWith) {
  const Script script =
      accepted("seed 4\r\nframes 3\r\n\r\nclick \"Play\"\r\nframes 12\nframes 25");
  EXPECT_EQ(script.setup.seed, 4u);
  ASSERT_EQ(script.commands.size(), 4u);
  EXPECT_EQ(script.commands[0].frames, 3);
  EXPECT_EQ(script.commands[1].text, "Play");
  EXPECT_EQ(script.commands[1].line, 4);
  EXPECT_EQ(script.commands[2].frames, 12);
  EXPECT_EQ(script.commands[3].frames, 25);
}

TEST(ScriptLines, ABackslashInsideQuotesLetsAQuoteOrABackslashIntoTheText) {
  EXPECT_EQ(first(R"(click "Say \"hi\" \\o/")").text, R"(Say "hi" \o/)");
  // An expect value keeps them as JSON escapes.
  EXPECT_EQ(first(R"(expect /screen == "a\"b\\")").value, R"("a\"b\\")");
  EXPECT_EQ(refusal(R"(click "Say \")"), "t.txt:1: a quoted text has no closing quote");
}

// A key line holds or lets go of one key: two named at once, or none, is refused.
TEST(ScriptLines, AKeyLineNamesOneKeyGoingDownOrUp) {
  struct Case {
    const char* line;
    Key key;
    bool down;
  };
  for (const Case& c :
       {Case{"key down space", Key::Space, true}, Case{"key up ESC", Key::Escape, false},
        Case{"key down ctrl", Key::LeftControl, true}, Case{"key up return", Key::Enter, false},
        Case{"key down shift # a comment", Key::LeftShift, true}}) {
    const ScriptCommand key = first(c.line);
    EXPECT_EQ(key.kind, ScriptCommand::Kind::Key) << c.line;
    EXPECT_EQ(key.key, c.key) << c.line;
    EXPECT_EQ(key.down, c.down) << c.line;
  }
  for (const char* line : {"key down a d", "key down a a", "key down", "key"})
    EXPECT_EQ(refusal(line), "t.txt:1: key takes down|up NAME") << line;
  EXPECT_EQ(refusal("key a down"), "t.txt:1: key takes down or up, not \"a\"");
  EXPECT_EQ(refusal("key press a"), "t.txt:1: key takes down or up, not \"press\"");
  EXPECT_EQ(refusal("key down \"a d\""), "t.txt:1: no key is called \"a d\"");
  EXPECT_EQ(refusal("key down f"), "t.txt:1: no key is called \"f\"");
}

// A recording writes each key by its name: every key the input knows reads back as itself.
TEST(ScriptLines, EveryKeysNameReadsBackAsThatKey) {
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    const auto key = static_cast<Key>(i);
    const std::string_view name = automation::keyName(key);
    EXPECT_EQ(automation::keyNamed(name), key) << i << " is written as " << name;
  }
}

// Each command's arguments at the ends of what it takes, and just past them.
TEST(ScriptLines, EachCommandTakesItsArgumentsWithinTheirRangeAndNamesABadOne) {
  for (const char* line :
       {"wait 0", "wait 1000000", "frame-time 0", "frame-time 10", "click \"Play\"",
        "ball 0 0.2 -10000", "ball 1 2 3 -10000 10000 0", "state out.json",
        "expect /referee/state >= 3", "screen 1 16384", "device Gamepad", "device touch",
        "stick -1 1", "focus lost", "focus gained", "touch down 0 -100000 100000",
        "touch move 16777216 1 1", "touch up 1 1 1", "touch cancel 1 1 1"})
    EXPECT_NE(accepted(line).commands.size(), 0u) << line;

  struct Case {
    const char* line;
    const char* problem;
  };
  const Case cases[] = {
      {"jump 3", "unknown command \"jump\""},
      {"wait", "wait takes SECONDS"},
      {"wait 1 2", "wait takes SECONDS"},
      {"wait -0.1", "wait needs a number of seconds from 0 to 1000000, not \"-0.1\""},
      {"wait 1000000.5", "wait needs a number of seconds from 0 to 1000000, not \"1000000.5\""},
      {"wait soon", "wait needs a number of seconds from 0 to 1000000, not \"soon\""},
      {"wait inf", "wait needs a number of seconds from 0 to 1000000, not \"inf\""},
      {"frame-time 10.5", "frame-time needs seconds from 0 to 10, not \"10.5\""},
      {"frame-time -1", "frame-time needs seconds from 0 to 10, not \"-1\""},
      {"click Play Now", "click takes \"LABEL\""},
      {"click", "click takes \"LABEL\""},
      {"state", "state takes FILE"},
      {"screenshot shot.png", "screenshot needs a window run (not --headless)"},
      {"ball 1 2", "ball takes X Y Z [VX VY VZ]"},
      {"ball 1 2 3 4", "ball takes X Y Z [VX VY VZ]"},
      {"ball 1 2 10001", "ball needs numbers from -10000 to 10000, not \"10001\""},
      {"ball 1 2 3 0 0 -10000.5", "ball needs numbers from -10000 to 10000, not \"-10000.5\""},
      {"ball 1 up 3", "ball needs numbers from -10000 to 10000, not \"up\""},
      {"expect /screen ==", "expect takes PATH OP VALUE"},
      {"expect screen == 1", "an expect path starts with /, as in /referee/state"},
      {"expect /screen = 1", "expect compares with == != < <= > or >=, not \"=\""},
      {"screen 800", "screen takes WIDTH HEIGHT"},
      {"screen 0 600", "screen needs a width and a height in pixels from 1 to 16384"},
      {"screen 800 16385", "screen needs a width and a height in pixels from 1 to 16384"},
      {"screen 800.5 600", "screen needs a width and a height in pixels from 1 to 16384"},
      {"device mouse", "device is keyboard, gamepad or touch, not \"mouse\""},
      {"device", "device takes keyboard|gamepad|touch"},
      {"stick 1.01 0", "stick needs two numbers from -1 to 1 (right and up)"},
      {"stick 0 -1.01", "stick needs two numbers from -1 to 1 (right and up)"},
      {"stick 0", "stick takes X Y"},
      {"focus away", "focus takes lost or gained, not \"away\""},
      {"focus", "focus takes lost|gained"},
      {"touch down 0 1", "touch takes down|move|up|cancel FINGER X Y"},
      {"touch press 0 1 1", "touch takes down, move, up or cancel, not \"press\""},
      {"touch down -1 1 1", "a finger is a number from 0 to 16777216, not \"-1\""},
      {"touch down 16777217 1 1", "a finger is a number from 0 to 16777216, not \"16777217\""},
      {"touch down 0 100001 1", "touch needs X and Y in pixels"},
      {"touch down 0 1 -100001", "touch needs X and Y in pixels"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(refusal(c.line), std::string("t.txt:1: ") + c.problem) << c.line;
  // A window run takes screenshots.
  EXPECT_TRUE(
      std::holds_alternative<Script>(automation::parseScript("screenshot s.png", "t", true)));
}

// The set-up lines a recording begins with, at the ends of what each takes and past them.
TEST(ScriptLines, ASetUpLineTakesItsValuesWithinTheirRangeAndGoesBeforeTheCommands) {
  const Script script = accepted(
      "seed 4294967295\nstart match 10 4\nwindow 16384 1\nads off\nstore IS_LOCKED_CAR2 "
      "-2147483648\nstore TOTAL_SCORE 2147483647\nframes 1\n");
  EXPECT_EQ(script.setup.seed, 4294967295u);
  EXPECT_EQ(script.setup.start, "match");
  EXPECT_EQ(script.setup.level, 10);
  EXPECT_EQ(script.setup.team, 4);
  EXPECT_EQ(script.setup.window, std::make_pair(16384, 1));
  EXPECT_TRUE(script.setup.adsOff);
  ASSERT_EQ(script.setup.store.size(), 2u);
  EXPECT_EQ(script.setup.store[0].second, INT32_MIN);
  EXPECT_EQ(script.setup.store[1].second, INT32_MAX);
  EXPECT_EQ(accepted("start menu").setup.start, "menu");
  EXPECT_EQ(accepted("seed 0").setup.seed, 0u);

  struct Case {
    const char* text;
    const char* problem;
  };
  const char* const kStart =
      "start takes POINT [LEVEL TEAM], a level from 1 to 10 and a team from 1 to 4";
  const Case cases[] = {
      {"seed -1", "seed takes a whole number from 0 to 4294967295"},
      {"seed 4294967296", "seed takes a whole number from 0 to 4294967295"},
      {"seed", "seed takes a whole number from 0 to 4294967295"},
      {"start match 0 1", kStart},
      {"start match 11 1", kStart},
      {"start match 1 0", kStart},
      {"start match 1 5", kStart},
      {"start match 1", kStart},
      {"start", kStart},
      {"window 0 10", "window takes a width and a height in pixels from 1 to 16384"},
      {"window 10 16385", "window takes a width and a height in pixels from 1 to 16384"},
      {"window 10", "window takes a width and a height in pixels from 1 to 16384"},
      {"ads on", "ads takes off"},
      {"ads", "ads takes off"},
      {"store TOTAL_SCORE 2147483648", "store takes KEY VALUE, a whole number that fits 32 bits"},
      {"store TOTAL_SCORE -2147483649", "store takes KEY VALUE, a whole number that fits 32 bits"},
      {"store TOTAL_SCORE", "store takes KEY VALUE, a whole number that fits 32 bits"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(refusal(c.text), std::string("t.txt:1: ") + c.problem) << c.text;
  EXPECT_EQ(refusal("frames 1\nads off"),
            "t.txt:2: ads sets the run up: it goes before the first command");
}

class NoHost : public automation::ScriptHost {
 public:
  bool writeState(const std::string&, std::string& error) override {
    error = "no reports here";
    return false;
  }
  std::optional<std::string> failedExpectation(const ScriptCommand&) override {
    return std::nullopt;
  }
  void screenshot(const std::string&) override {}
};

class ScriptRunTest : public testing_support::EngineFixture {
 protected:
  NoHost host;
};

// Scripts count pixels down from the top-left, the input up from the bottom-left.
TEST_F(ScriptRunTest, ATouchLandsAsFarBelowTheTopAsTheScriptSays) {
  automation::ScriptRunner runner(
      accepted("screen 800 600\ntouch down 2 100 30\nframes 1\ntouch move 2 700 590\nframes 1\n"),
      host);
  runner.beforeFrame(engine());
  step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().touch(0).position, platform::Vec2(100.0f, 570.0f));
  runner.beforeFrame(engine());
  step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().touch(0).position, platform::Vec2(700.0f, 10.0f));
  EXPECT_FALSE(runner.failure());
}

}  // namespace
