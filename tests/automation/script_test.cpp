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
