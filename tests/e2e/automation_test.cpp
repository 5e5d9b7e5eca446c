// Driving the real executable from outside: scripts, the autoplay, the event log and the
// state report they are checked against.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "e2e/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test runs the game as a child process and judges it by what it leaves behind: its exit
// status, its error output and the JSON files it was told to write. The usual path is script(),
// which writes the commands, then run(), then report() or events(), which parse the results. That
// order matters, because the readers only find what a finished run has put in the folder. The
// fixture gives its files one temporary folder, so two runs within a test can be compared, and a
// second run with the same file name replaces the first one's results.
class AutomationTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so dir already refers to the folder's path here.
  AutomationTest() { fs::create_directories(dir); }

  e2e::ProcessResult run(std::vector<std::string> args) {
    // The list is taken by value, so putting the program's path in front of the arguments leaves
    // the caller's own list alone.
    args.insert(args.begin(), PP_GAME_EXECUTABLE);
    return e2e::runProcess(args);
  }
  std::string script(const std::string& name, const std::string& text) {
    const fs::path file = dir / name;
    // The stream is a temporary that closes at the end of this statement, so the text is fully on
    // disk before a child process is given the path.
    std::ofstream(file) << text;
    return file.string();
  }
  json report(const std::string& name) {
    std::ifstream in(dir / name);
    // A missing or broken file makes the parse throw, which fails the test. Check the exit status
    // first, so that a failed run shows its own error output rather than a parse error.
    return json::parse(in);
  }
  std::vector<json> events(const std::string& name) {
    std::vector<json> lines;
    std::ifstream in(dir / name);
    // One JSON object a line. Unlike report(), a file that does not exist gives an empty list and
    // no error, so a test that expects something not to happen must also check for something that
    // did.
    for (std::string line; std::getline(in, line);)
      lines.push_back(json::parse(line));
    return lines;
  }
  // Keeps the order of the log, which the tests rely on to pair the entry into a state with the
  // way out of it. Reading a constant JSON object by key needs the key to be there, so each event
  // must have a type.
  static std::vector<json> refereeChanges(const std::vector<json>& log) {
    std::vector<json> changes;
    for (const json& event : log) {
      if (event["type"] == "referee") changes.push_back(event);
    }
    return changes;
  }
  std::string path(const std::string& name) { return (dir / name).string(); }

  // Must stay declared above dir: members are built in order of declaration, and dir is a
  // reference into this one.
  testing_support::TempDir folder{"pp-auto"};
  const fs::path& dir = folder.path();
};

// Each launch gives a position and then a velocity, and the second mirrors the first in x and z to
// reach the other goal. The seven seconds between them let the goal's pause end: a ball launched
// while the state is still GOAL would not be in open play.
TEST_F(AutomationTest, BallsLaunchedIntoEitherGoalScoreAndPlayRestartsFromTheCentre) {
  const std::string file = script("goal.txt",
                                  "# past the keeper, into the far side of the net\n"
                                  "frames 30\n"
                                  "ball 2.5 1.2 50.1 0 0 5\n"
                                  "wait 1\n"
                                  "expect /referee/score_Player == 1\n"
                                  "expect /referee/state == GOAL\n"
                                  "wait 7\n"
                                  "expect /referee/state == PLAYING\n"
                                  "expect /statistics/kickOffs == 2\n"
                                  "# and one into the home side's own goal\n"
                                  "ball -2.5 1.2 -50.1 0 0 -5\n"
                                  "wait 1\n"
                                  "expect /referee/score_Opponent == 1\n");
  const auto result = run({"--headless", "--start", "match", "--seed", "1", "--script", file,
                           "--events", path("events.jsonl"), "--state-out", path("state.json")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::vector<std::string> seen;
  for (const json& event : events("events.jsonl")) {
    if (event["type"] == "goal" || event["type"] == "kickoff") seen.push_back(event["type"]);
  }
  // The whole sequence is compared, so an extra kick-off or a goal counted twice fails too. No
  // third kick-off follows, because the script ends one second after the second goal.
  EXPECT_EQ(seen, (std::vector<std::string>{"kickoff", "goal", "kickoff", "goal"}));
  const json state = report("state.json");
  EXPECT_EQ(state["statistics"]["home"]["goals"], 1);
  EXPECT_EQ(state["statistics"]["away"]["goals"], 1);
}

TEST_F(AutomationTest, TheAutoplayTakesItsThrowInsAndCorners) {
  // A ball run out over the touchline in the home half before anyone touched it: the home
  // side's throw-in.
  const std::string throwIn = script("throw.txt",
                                     "frames 2\n"
                                     "ball 31 0.5 -5 10 0 0\n"
                                     "wait 8\n"
                                     "expect /statistics/home/throwIns == 1\n");
  // The script needs 2 frames and 8 s, so the limit of 9 s leaves it room to reach its last line.
  // A failed expect ends the run with status 2, which is how this check covers the throw-in count.
  ASSERT_EQ(run({"--headless", "--start", "match", "--seed", "1", "--autoplay", "--script", throwIn,
                 "--until", "end", "--seconds", "9", "--events", path("throw.jsonl")})
                .exitCode,
            0);
  // Over the away goal line off an away footballer: the home side's corner. Where he
  // stands after 90 frames comes from a first run, which the second replays.
  ASSERT_EQ(run({"--headless", "--start", "match", "--seed", "1", "--autoplay", "--frames", "91",
                 "--script", script("look.txt", "frames 90\nstate " + path("at90.json") + "\n")})
                .exitCode,
            0);
  const json at90 = report("at90.json");
  json defender;
  // Goes through the whole list and keeps the last footballer that fits. If none does, the value
  // stays null, and the assertion after the loop stops the test before his position is read.
  for (const json& footballer : at90["footballers"]) {
    if (footballer["tag"] == "OponentTeam" && footballer["state"] == "MOVE_AUTOMATIC")
      defender = footballer;
  }
  ASSERT_FALSE(defender.is_null());
  std::ostringstream corner;
  // The ball is first set down on him at height 0.3 and given 5 frames to touch him, since the
  // corner depends on who touched it last. Only then is it sent from z 49.5 at 8 along z, over the
  // goal line. Taking the name as a string drops the quotes that a streamed JSON value would
  // carry.
  corner << "frames 90\nball " << defender["position"][0] << " 0.3 " << defender["position"][2]
         << "\nframes 5\nexpect /referee/lastTouched == " << defender["name"].get<std::string>()
         << "\nball 20 0.5 49.5 0 0 8\nwait 8\nexpect /statistics/home/corners == 1\n";
  const auto cornerRun = run(
      {"--headless", "--start", "match", "--seed", "1", "--autoplay", "--until", "end", "--seconds",
       "12", "--script", script("corner.txt", corner.str()), "--events", path("corner.jsonl")});
  ASSERT_EQ(cornerRun.exitCode, 0) << cornerRun.err;

  struct Case {
    const char* log;
    const char* aiming;
    const char* taken;
  };
  // The two logs are read by the same rule: the side is noted when the aiming state is entered,
  // and the way out of that state must be the taking of the kick or throw. With several restarts
  // in one log, the last one decides both flags.
  for (const Case& c : {Case{"throw.jsonl", "SAQUE_BANDA_APUNTANDO", "SAQUE_BANDA_SACANDO"},
                        Case{"corner.jsonl", "CORNER_APUNTANDO", "CORNER_SACANDO"}}) {
    bool homeTaker = false;
    bool taken = false;
    for (const json& change : refereeChanges(events(c.log))) {
      if (change["to"] == c.aiming) homeTaker = change["restartsTeam"] == "home";
      if (change["from"] == c.aiming) taken = change["to"] == c.taken;
    }
    EXPECT_TRUE(homeTaker) << c.log;
    EXPECT_TRUE(taken) << c.log;
  }
}

TEST_F(AutomationTest, AHomeThrowInLeftAloneShowsItsPromptAndIsTakenAfterFiveSeconds) {
  // Out over the touchline in the home half before anyone touched it: the home side's.
  const std::string file = script(
      "throw.txt",
      "frames 2\n"
      "ball 31 0.5 -5 10 0 0\n"
      "wait 2.5\n"
      "expect /referee/state == SAQUE_BANDA_APUNTANDO\n"
      "expect \"/elements/Set Piece Prompt/text\" == "
      "\"Your throw-in: aim with the arrow keys, Space or Ctrl to throw\"\n"
      "expect \"/elements/Restart Reason/text\" == \"Throw-in \u2014 Harbour Blues\"\n"
      "# a finger on the pitch: the prompt names the on-screen button, and the wait goes on\n"
      "touch down 3 640 300\n"
      "frames 2\n"
      "touch up 3 640 300\n"
      "frames 2\n"
      "expect \"/elements/Set Piece Prompt/text\" == "
      "\"Your throw-in: aim with the stick, pass or shoot to throw\"\n"
      "wait 3\n"
      "state " +
          path("before.json") +
          "\n"
          "wait 3\n");
  // At 60 frames a second the first report falls at about 5.6 s and the second at about 8.6 s. The
  // aiming has begun by 2.5 s, as the script checks, so its five seconds are over by about 7.5 s,
  // ahead of the second report.
  const auto result = run({"--headless", "--start", "match", "--seed", "1", "--script", file,
                           "--events", path("events.jsonl"), "--state-out", path("after.json")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Game times are not negative, so -1 means "not seen". If the aiming never comes, the assertion
  // below stops the test; if the throw never comes, the difference is negative and far from 5.
  double aimed = -1.0;
  double thrown = -1.0;
  for (const json& change : refereeChanges(events("events.jsonl"))) {
    if (change["to"] == "SAQUE_BANDA_APUNTANDO") {
      aimed = change["time"];
      EXPECT_EQ(change["restartsTeam"], "home");
    }
    if (change["from"] == "SAQUE_BANDA_APUNTANDO" && change["to"] == "SAQUE_BANDA_SACANDO")
      thrown = change["time"];
  }
  ASSERT_GE(aimed, 0.0);
  EXPECT_NEAR(thrown - aimed, 5.0, 0.05);
  // Counts the elements of that name instead of looking one up, so a prompt that is gone gives 0
  // and one drawn twice gives 2.
  auto prompts = [](const json& state) {
    return std::count_if(state["elements"].begin(), state["elements"].end(),
                         [](const json& e) { return e["name"] == "Set Piece Prompt"; });
  };
  EXPECT_EQ(prompts(report("before.json")), 1);  // still waiting, still saying so
  EXPECT_EQ(prompts(report("after.json")), 0);
  EXPECT_EQ(report("after.json")["statistics"]["home"]["throwIns"], 1);
}

// The player looking at another window: the match pauses (its screen showing the score and
// the clock, which the match screen shows), its clock stops, and it stays
// paused when he comes back until he resumes it.
TEST_F(AutomationTest, LosingTheWindowsFocusPausesTheMatchUntilThePlayerResumes) {
  const std::string file = script("away.txt",
                                  "wait 1\n"
                                  "focus lost\n"
                                  "frames 2\n"
                                  "expect /game/gameStatus == PAUSE\n"
                                  "expect /elements/Standing/text == \"0 - 0     04:55\"\n"
                                  "state " +
                                      path("away.json") +
                                      "\n"
                                      "wait 3\n"
                                      "focus gained\n"
                                      "wait 1\n"
                                      "expect /game/gameStatus == PAUSE\n"
                                      "state " +
                                      path("back.json") +
                                      "\n"
                                      "click \"Resume\"\n"
                                      "wait 1\n"
                                      "expect /game/gameStatus == GAME_PLAY\n");
  const auto result = run({"--headless", "--start", "match", "--seed", "1", "--script", file});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Four seconds pass between the two reports, three without the focus and one with it back. The
  // values must be equal, not merely close, so a clock that ran for even part of that time would
  // show.
  EXPECT_EQ(report("away.json")["clock"]["remaining"], report("back.json")["clock"]["remaining"]);
}

TEST_F(AutomationTest, AnAutoplayGameFromTheSplashReachesAnEndScreenTheSameWayTwice) {
  // The seed and the options are the same both times; only the output names differ, so that the
  // second run does not write over the first.
  for (const char* name : {"first", "second"}) {
    const auto result = run({"--headless", "--autoplay", "--until", "end", "--seed", "4",
                             "--seconds", "600", "--state-out", path(std::string(name) + ".json"),
                             "--events", path(std::string(name) + ".jsonl")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
  }
  const json first = report("first.json");
  // Compares the complete reports. A value that differs from run to run, such as the time of day
  // or a file's path, would break this if it were added to the state report.
  EXPECT_EQ(first, report("second.json"));
  const std::string screen = first["screen"];
  EXPECT_TRUE(screen == "LEVEL_COMPLETE" || screen == "GAME_OVER") << screen;
  EXPECT_EQ(first["scene"], "Game");
  EXPECT_EQ(first["game"]["currentLevel"], 1);
  // The way through the menus, and a first match that no interstitial interrupts.
  std::vector<std::string> screens;
  int adverts = 0;
  for (const json& event : events("first.jsonl")) {
    if (event["type"] == "screen") screens.push_back(event["screen"]);
    if (event["type"] == "advert") ++adverts;
  }
  const std::vector<std::string> way = {"MAIN_MENU", "SELECTION_MENU", "LEVEL_SELECTION", "LOADING",
                                        "GAME_PLAY"};
  // The search wants the five screens one straight after another. Screens before and after them
  // are allowed, but one in between would fail.
  EXPECT_NE(std::search(screens.begin(), screens.end(), way.begin(), way.end()), screens.end());
  EXPECT_EQ(adverts, 0);
}

// Both endings come to the same count: 3 frames and then 1.5 s at 60 frames a second, or 90 frames
// outright, make 93. A run that stopped on reaching the last command, instead of on finishing it,
// would report 3.
TEST_F(AutomationTest, AScriptsLastWaitLetsItsFramesRunBeforeTheRunEnds) {
  for (const char* last : {"wait 1.5\n", "frames 90\n"}) {
    const auto result = run({"--headless", "--start", "match", "--seed", "1", "--script",
                             script("last.txt", std::string("frames 3\n") + last), "--state-out",
                             path("state.json")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(report("state.json")["frames"].get<double>(), 93.0) << last;
  }
}

TEST_F(AutomationTest, AScriptThatCannotGoOnStopsWithStatusTwoAndSaysWhy) {
  struct Case {
    std::string text;
    const char* said;  // what the one line must hold
    bool ranFrames;
  };
  // The last flag tells the two kinds of failure apart: false for a line that cannot be read, true
  // for a command that fails while the game runs. The twenty-digit index is too large for 64 bits
  // and must be reported as not found. The two-million-letter key name must still give a single
  // line that matches.
  const Case cases[] = {
      {"frames 2\nwiat 3\n", "bad.txt:2: unknown command \"wiat\"", false},
      {"key down Hyper\n", "bad.txt:1: no key is called \"Hyper\"", false},
      {"stick 0.5 1.5\n", "bad.txt:1: stick needs two numbers from -1 to 1", false},
      {"frames 10\nclick \"Shoot for the moon\"\n",
       "bad.txt:2: click \"Shoot for the moon\": no visible, usable button has that label", true},
      {"frames 10\nexpect /referee/score_Player == 7\n",
       "bad.txt:2: expect /referee/score_Player == 7 failed: it is 0", true},
      {"frames 10\nexpect /elements/Label/text == \"Pass\"\n",
       "items of /elements are called \"Label\" (name one by its place", true},
      {"frames 2\nexpect /elements/99999999999999999999/text == 1\n",
       "failed: the state report has nothing at /elements/99999999999999999999/text", true},
      {"frames 2\nkey down " + std::string(2'000'000, 'x') + "\n", "... (1999", false},
  };

  for (const Case& c : cases) {
    const std::string file = script("bad.txt", c.text);
    const auto result = run({"--headless", "--start", "match", "--seed", "1", "--script", file,
                             "--state-out", path("state.json")});
    // Keeps the failure messages readable, as one of the scripts is two million characters long.
    const std::string shown = c.text.substr(0, 80);
    EXPECT_EQ(result.exitCode, 2) << shown;
    std::vector<std::string> lines;
    for (const std::string& line : e2e::linesOf(result.err)) {
      // The error output also carries log lines, so only those that begin with the program's name
      // are counted. Exactly one is allowed.
      if (line.rfind("pocketpitch: ", 0) == 0) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 1u) << result.err;
    EXPECT_NE(lines[0].find(c.said), std::string::npos) << lines[0];
    // A bad line is found before the first frame; a failing command stops where it fails.
    EXPECT_EQ(fs::exists(dir / "state.json"), c.ranFrames) << shown;
    // Without this, a report left by one case would make the next case look as if it had run
    // frames. Removing a file that is not there is no error.
    fs::remove(dir / "state.json");
  }
}

// What is no script is refused at once; a script cut short by the game quitting says so.
TEST_F(AutomationTest, AFolderOrAnEndlessFileIsNoScriptAndAnExitMidScriptIsSaid) {
  // Reading /dev/zero never reaches an end, so the game has to give up by itself; if it read on to
  // the end of the file, this test would hang.
  for (const std::string& notAScript : {dir.string(), std::string("/dev/zero")}) {
    const auto result = run({"--headless", "--script", notAScript});
    EXPECT_EQ(result.exitCode, 2) << notAScript;
    EXPECT_NE(result.err.find("pocketpitch: the script " + notAScript), std::string::npos)
        << result.err;
  }
  const std::string file = script("exit.txt", "wait 3\nclick \"Exit\"\nwait 1\nclick \"Play\"\n");
  const auto result = run({"--headless", "--start", "menu", "--script", file});
  // Quitting through the game's own button is a normal end, hence status 0 even with commands left
  // over. The line named is 3, the wait after the click on Exit, as the first command that did not
  // run to its end.
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("pocketpitch: the game quit (its Exit was pressed) at " + file +
                            ":3; the rest of the script was not run"),
            std::string::npos)
      << result.err;
}

TEST_F(AutomationTest, AStartPointPlaysTheLevelAndTeamItNamesWithoutTouchingTheStore) {
  const auto result =
      run({"--headless", "--start", "match", "--level", "7", "--team", "3", "--frames", "5",
           "--data-dir", path("data"), "--state-out", path("state.json")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const json state = report("state.json");
  // The options set what is played and the store keeps its own values: level 7 runs while the
  // stored level is still 1, and team 3 plays while its entry stays 0. The data folder lies in the
  // test's own folder, so no earlier progress can colour this.
  EXPECT_EQ(state["game"]["currentLevel"], 7);
  EXPECT_EQ(state["game"]["selectedTeam"], 3);
  EXPECT_EQ(state["store"]["LEVEL"], 1);
  EXPECT_EQ(state["store"]["IS_LOCKED_CAR3"], 0);
  EXPECT_EQ(state["clock"]["remaining"], 260);  // level 7's time
  EXPECT_EQ(state["clock"]["text"], "04:20");   // shown from the first frames, not 00:00
}

}  // namespace

namespace {

TEST_F(AutomationTest, TheTraceSamplesTheMatchOnItsClockAndTheLogFileGetsEveryLine) {
  const auto result =
      run({"--headless", "--start", "match", "--autoplay", "--seed", "2", "--seconds", "10",
           "--trace", path("trace.jsonl"), "--trace-every", "0.5", "--log", path("run.log")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<json> trace = events("trace.jsonl");
  // Ten seconds at one sample each half second make 20; one either way is allowed for where the
  // first and the last fall.
  ASSERT_GE(trace.size(), 19u);
  ASSERT_LE(trace.size(), 21u);
  for (std::size_t i = 0; i < trace.size(); ++i) {
    const json& snapshot = trace[i];
    // On the half seconds of game time, the first as soon as the match is on.
    if (i > 1) {
      // The gap between the first two samples is left out, since the first is taken when the match
      // comes on and need not lie on a half second. The tolerance is a little more than one frame,
      // which lasts about 0.017 s.
      EXPECT_NEAR(snapshot["time"].get<double>() - trace[i - 1]["time"].get<double>(), 0.5, 0.02);
    }
    EXPECT_EQ(snapshot["players"].size(), 14u);  // six a side and the keepers
  }
  std::ifstream log(dir / "run.log");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("info: Pocket Pitch " PP_VERSION ", seed 2\n"), std::string::npos)
      << text.str();
  EXPECT_NE(text.str().find("\ndebug: "), std::string::npos) << text.str();  // a keeper's dive
  // The terminal by default: the first line, then only warnings and errors.
  std::string said = e2e::linesOf(text.str()).front() + "\n";
  // The expected terminal output is built from the log file itself, in the same order, so the
  // comparison holds whether or not this match happens to log a warning.
  for (const std::string& line : e2e::linesOf(text.str())) {
    if (line.rfind("warning: ", 0) == 0 || line.rfind("error: ", 0) == 0) said += line + "\n";
  }
  EXPECT_EQ(result.err, said);
}

// Paused while "Tap to kick off" waits, the match waits for the tap again on resuming.
TEST_F(AutomationTest, PausedBeforeTheKickOffTheMatchStillWaitsForItsTap) {
  const std::string file = script("kickoff.txt",
                                  "wait 2.5\nclick \"Play\"\nframes 3\nclick \"Play\"\nframes 3\n"
                                  "click \"1\"\nframes 3\nclick \"OK\"\nwait 2.5\n"
                                  "state " +
                                      path("before.json") +
                                      "\n"
                                      "click \"II\"\nframes 3\nclick \"Resume\"\nwait 2\n"
                                      "state " +
                                      path("after.json") +
                                      "\n"
                                      "click \"Tap to kick off\"\nwait 2\n"
                                      "expect /referee/state == PLAYING\n");
  // No start point is given, so the script clicks its way through the menus. A click on a label
  // that is not there stops the run with status 2, so the exit status also proves each step of the
  // way.
  const auto result = run({"--headless", "--script", file, "--data-dir", path("data")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const json before = report("before.json");
  const json after = report("after.json");
  // Two seconds after resuming, time must still stand still. The script's waits go on regardless
  // of the time scale; otherwise it could never get past this point to the tap.
  EXPECT_EQ(after["timeScale"], 0);
  EXPECT_EQ(after["clock"], before["clock"]);
  EXPECT_EQ(after["referee"]["state"], before["referee"]["state"]);
}

// A headless run never starts a browser: the menu's pages are only logged. They are the
// game's own page, a file of its data that exists.

TEST_F(AutomationTest, AHeadlessRunOpensNoWebPageItOnlyLogsIt) {
  const std::string file =
      script("pages.txt", "wait 3\nclick \"More Games\"\nframes 3\nclick \"Rate Us\"\nframes 3\n");
  // The verbose option is needed here: by default the terminal gets only the first line, warnings
  // and errors, and the pages are logged as info.
  const auto result = run({"--headless", "--verbose", "--start", "menu", "--script", file});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  int opened = 0;
  const std::string said = "info: Open file://";
  for (const std::string& line : e2e::linesOf(result.err)) {
    EXPECT_EQ(line.find("Could not open"), std::string::npos) << line;
    if (line.rfind(said, 0) != 0) continue;
    ++opened;
    const std::filesystem::path page = line.substr(said.size());
    EXPECT_EQ(page.filename(), "pocketpitch.html");
    EXPECT_TRUE(std::filesystem::is_regular_file(page)) << line;
  }
  // One for each of the two buttons clicked, which also proves that the checks in the loop were
  // reached.
  EXPECT_EQ(opened, 2) << result.err;
}

// --verbose prints every line the log file gets; --quiet only errors.

TEST_F(AutomationTest, VerboseSaysEveryLogLineAndQuietOnlyErrors) {
  auto run10 = [&](const char* level) {
    return run({"--headless", "--start", "match", "--autoplay", "--seed", "2", "--seconds", "10",
                level, "--log", path("run.log")});
  };
  const auto verbose = run10("--verbose");
  ASSERT_EQ(verbose.exitCode, 0) << verbose.err;
  // Read before the quiet run starts, because that run is given the same log path.
  std::ifstream log(dir / "run.log");
  std::stringstream text;
  text << log.rdbuf();
  // Equal to the last character, so the order of the lines counts as well as their number.
  EXPECT_EQ(verbose.err, text.str());
  const auto quiet = run10("--quiet");
  ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");
}

}  // namespace
