// The designers' data files with numbers no game can use, lists too short or too long, and a
// file that is no file: each is refused in one line naming the place, and nothing is built.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/data_files_fixture.h"
#include "content/game_data.h"
#include "platform/log.h"
#include "players/clip_names.h"

namespace {

namespace fs = std::filesystem;
using testing_support::DataCase;
using testing_support::DataEdit;
using testing_support::DataRange;

// Every test starts with a fresh copy of the assets in a temporary folder. Edits go to the copy,
// while `original` reads the real tree, so a file can be put back at any time from a source the
// tests don't write to.
class DataFilesTest : public testing_support::DataFilesFixture {};

// Works on the raw text instead of JSON pointers, because some of these values could not pass
// through a parsed document: 1e999 would already make the fixture's own parse throw. Each row
// replaces one piece of text, loads the data, expects a single line in the log and puts the file
// back before the next row.
TEST_F(DataFilesTest, ANumberTheGameCannotUseIsRefusedInOneLineNamingItsPlace) {
  // `from` has to match the file's text to the space, and its first occurrence is the one changed.
  // `said` is only part of the line expected.
  struct Case {
    const char* file;
    const char* from;
    const char* to;
    const char* said;
  };
  // The large numbers fail at different stages. 1e999 is too large for a double, so the parser
  // itself gives up. 1e39 fits a double but not a float, and the 30-digit whole number fits no
  // 64-bit integer and is read as a double; both reach the range check and get its message. For
  // the lists closed early, `x` is the unread key that takes the rest: cutting after the third
  // team leaves teams with 3 entries where 4 are required.
  const Case cases[] = {
      {"match/match.json", "\"length\": 100", "\"length\": 1e999",
       "match/match.json is not valid JSON: number overflow parsing '1e999'"},
      {"match/match.json", "\"length\": 100", "\"length\": 1e39",
       "match/match.json: pitch.length should be from 20 to 200"},
      {"match/match.json", "\"width\": 64", "\"width\": 123456789012345678901234567890",
       "match/match.json: pitch.width should be from 10 to 150"},
      {"match/match.json", "\"kit\": [0.13, 0.36, 0.85]", "\"kit\": [0.13, -1e39, 0.85]",
       "match/match.json: teams.home.kit[1] should be from 0 to 1"},
      {"match/match.json", "\"speed\": 0.95", "\"speed\": 0",
       "match/match.json: teams.home.players[0].speed should be from 0.1 to 5"},
      {"match/match.json", "\"bounciness\": 0.45", "\"bounciness\": 1.5",
       "match/match.json: ball.bounciness should be from 0 to 1"},
      {"match/match.json", "\"lookAheadTurn\": 20", "\"lookAheadTurn\": 0",
       "match/match.json: camera.lookAheadTurn should be from 1 to 100"},
      {"match/match.json", "\"pullBack\": [1.4, 2.6]", "\"pullBack\": [2.6, 1.4]",
       "match/match.json: camera.upright.pullBack should list the nearer first"},
      {"match/match.json", "\"edge\": 0.08", "\"edge\": 0.5",
       "match/match.json: camera.upright.edge should be from 0 to 0.45"},
      {"shell/shell.json", "\"pace\": 3", "\"pace\": 1e30",
       "shell/shell.json: teams[0].pace should be from 1 to 5"},
      {"shell/shell.json", "\"pace\": 3", "\"pace\": 2.5",
       "shell/shell.json: teams[0].pace should be a whole number"},
      {"shell/shell.json", "{\"time\": 295,", "{\"time\": 1e39,",
       "shell/shell.json: levels[0].time should be from 10 to 3600"},
      {"shell/shell.json", "\"pages/pocketpitch.html\"", "\"../../etc/passwd.html\"",
       "shell/shell.json: storePage should be an http or https address, or a page of the "
       "game's own (pages/NAME.html)"},
      // Lists of a fixed length, one short (or one long). A list closed early leaves what
      // followed it under a key the game does not read.
      {"match/match.json", "\"kit\": [0.13, 0.36, 0.85]", "\"kit\": [0.13, 0.36]",
       "match/match.json: teams.home.kit should list 3 numbers"},
      {"match/match.json", "\"spot\": [-10, -26]", "\"spot\": [-10]",
       "match/match.json: teams.home.players[0].spot should list 2 numbers"},
      {"match/match.json", "\"offset\": [28, 24, 0]", "\"offset\": [28, 24, 0, 1]",
       "match/match.json: camera.offset should list 3 numbers"},
      {"shell/shell.json", "\"shirt\": [0.13, 0.36, 0.85]", "\"shirt\": [0.13, 0.36]",
       "shell/shell.json: teams[0].shirt should list 3 numbers"},
      {"shell/shell.json", "[[0.13, 0.36, 0.85], [1.0, 1.0, 1.0], [0.13, 0.36, 0.85]]",
       "[[0.13, 0.36, 0.85], [1.0, 1.0, 1.0]]",
       "shell/shell.json: teams[0].flag should list 3 stripes"},
      {"shell/shell.json", "[[0.13, 0.36, 0.85], [1.0, 1.0, 1.0], [0.13, 0.36, 0.85]]",
       "[[0.13, 0.36, 0.85], [1.0, 1.0, 1.0], [0.13, 0.36, 0.85], [1.0, 1.0, 1.0]]",
       "shell/shell.json: teams[0].flag should list 3 stripes"},
      {"shell/shell.json", "\"pace\": 5, \"power\": 5}\n", "\"pace\": 5, \"power\": 5},\n{}\n",
       "shell/shell.json: teams should list 4 teams (those of the team selection)"},
      {"shell/shell.json", "\"pace\": 4, \"power\": 4},\n",
       "\"pace\": 4, \"power\": 4}]\n, \"x\": [\n",
       "shell/shell.json: teams should list 4 teams (those of the team selection)"},
      {"shell/shell.json", "\"keeperSkill\": 1.62},\n", "\"keeperSkill\": 1.62}]\n, \"x\": [\n",
       "shell/shell.json: levels should list 10 levels"},
      {"animations/footballer.json", "[[0, 0, 0, -6]", "[[0, 0, -6]",
       "animations/footballer.json: clips[0].tracks[0].rotation[0] should list 4 numbers"},
      {"widgets/extras.json", "[0.35, 0.55, 0.85]", "[0.35, 0.55]",
       "widgets/extras.json: skies[0].colour should list 3 numbers"},
      {"animations/footballer.json", "\"length\": 2.0", "\"length\": -1",
       "animations/footballer.json: clips[0].length should be from 0.01 to 60"},
      {"animations/footballer.json", "[[0, 0, 0, -6]", "[[0, 0, 1e39, -6]",
       "animations/footballer.json: clips[0].tracks[0].rotation[0][2] should be from -720 to "
       "720"},
      {"widgets/extras.json", "[0.35, 0.55, 0.85]", "[0.35, 1e39, 0.85]",
       "widgets/extras.json: skies[0].colour[1] should be from 0 to 1"},
  };
  for (const Case& c : cases) {
    const std::string text = original(c.file);
    // Finds the first match only, which is why the places named are the home team's, teams[0],
    // levels[0] and clips[0].
    const auto at = text.find(c.from);
    // Retuning a number in the data files makes this fail, and the row's text then needs the new
    // number. Without it the edit would have no place to go.
    ASSERT_NE(at, std::string::npos) << c.from;
    // Replaces within a copy, so `text` still holds the whole original for the write at the end of
    // the loop.
    write(c.file, std::string(text).replace(at, std::string(c.from).size(), c.to));
    log.clear();
    EXPECT_FALSE(content::loadGameData(engine().resources(), engine().log())) << c.to;
    // One line exactly: a second one would mean that loading went on after the first problem, or
    // that the same problem was reported twice.
    ASSERT_EQ(log.lines().size(), 1u) << c.to;
    // A search and not an equality, since the logged line also carries words before the file's
    // name.
    EXPECT_NE(log.lines()[0].text.find(c.said), std::string::npos) << log.lines()[0].text;
    // Without this the next row would load two broken files and might be told about the wrong one.
    write(c.file, text);
  }
  // After the last row the files must load in silence. This shows that the refusals came from the
  // edits and that each file was truly put back.
  log.clear();
  EXPECT_TRUE(content::loadGameData(engine().resources(), engine().log()));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(DataFilesTest, ATeamOfMoreFootballersThanAMatchTakesIsRefused) {
  std::string players;
  // Each entry has the same fields with plain values, and the names P0 to P959 all differ, so the
  // length of the list is what stands out: 960 against a limit of 11.
  for (int i = 0; i < 960; ++i) {
    players += (i ? "," : "") + std::string("{\"name\": \"P") + std::to_string(i) +
               "\", \"type\": \"MIDDLER\", \"spot\": [0, -10], \"speed\": 1, \"strong\": 1}";
  }
  std::string text = original("match/match.json");
  // The home team's list is the first in the file, so the first match is the one wanted. `from` is
  // the position just after its opening bracket.
  const std::string list = "\"players\": [";
  const auto from = text.find(list) + list.size();
  // Finds the closing bracket by its line break and six spaces, so this depends on how the file is
  // indented. Reformatting match.json would make the assertion below fail or the cut end
  // elsewhere.
  const auto to = text.find("\n      ]", from);  // the home list's end
  ASSERT_NE(to, std::string::npos);
  write("match/match.json", text.replace(from, to - from, players));
  EXPECT_FALSE(content::loadGameData(engine().resources(), engine().log()));
  // Checks that some line says it, not that it is the only one.
  EXPECT_TRUE(said("match/match.json: teams.home.players should list 1 to 11 footballers"));
}

TEST_F(DataFilesTest, ADataFileThatIsAPipeIsRefusedInsteadOfWaitedOn) {
  // mkfifo fails when the name is already taken, so the regular file has to go first.
  fs::remove(assets / "shell/shell.json");
  // Opening a pipe for reading normally waits until someone opens it for writing, and nobody does
  // here. A loader that opened the file without first looking at its kind would hang the whole
  // test run instead of failing.
  ASSERT_EQ(::mkfifo((assets / "shell/shell.json").c_str(), 0600), 0);
  EXPECT_FALSE(content::loadGameData(engine().resources(), engine().log()));
  // The line gives both the name the game uses and the full path, so the path is built from this
  // test's own folder.
  EXPECT_TRUE(said("\"shell/shell.json\" at " + (assets / "shell/shell.json").string() +
                   " is not a regular file; refused"));
}

// Every clip that play asks for by name is one the animation data has: a name misspelt on
// either side would leave a footballer standing still where he should run or dive.
TEST_F(DataFilesTest, EveryClipPlayNamesIsInTheAnimationData) {
  // Loads the untouched copy, so what is checked is the data as it stands in the real tree.
  const std::optional<content::GameData> data =
      content::loadGameData(engine().resources(), engine().log());
  ASSERT_TRUE(data.has_value());
  // std::less<> lets the set be searched with a string_view directly, with no string made for each
  // look-up.
  std::set<std::string, std::less<>> names;
  // Both lists go into one set. The test therefore shows that a clip exists somewhere, but not
  // that a keeper's clip is in the keeper's list or a footballer's in the other.
  for (const auto* list : {&data->footballerClips, &data->keeperClips}) {
    for (const auto& clip : *list)
      names.insert(clip->name);
  }
  namespace clips = game::clips;
  // The list is written out by hand, so a clip name added to game::clips is checked only once it
  // is added here too.
  for (std::string_view clip : {clips::kIdle,
                                clips::kStart,
                                clips::kStartWithBall,
                                clips::kRun,
                                clips::kRunWithBall,
                                clips::kPass,
                                clips::kShot,
                                clips::kTurn,
                                clips::kBackOff,
                                clips::kTackle,
                                clips::kThrowIn,
                                clips::kCornerKick,
                                clips::kStepBack,
                                clips::kKeeperGuard,
                                clips::kKeeperLowSave,
                                clips::kKeeperLift,
                                clips::kKeeperThrow,
                                clips::kKeeperDiveLeftHigh,
                                clips::kKeeperDiveRightHigh,
                                clips::kKeeperDiveLeftLow,
                                clips::kKeeperDiveRightLow})
    EXPECT_TRUE(names.contains(clip)) << clip;
}

using content::kExtrasFile;
using content::kFootballerClipsFile;
using content::kKeeperClipsFile;
using content::kMatchFile;
using content::kPlayFile;
using content::kShellFile;

// The limits are tried with the closest doubles there are, so they must be tested before a value
// is narrowed to a float. For a range from 0 to 1, the number just above 1 is about
// 1.0000000000000002, which as a float would be 1 and slip through. Writing the edited document
// keeps such numbers exact, so the loader reads the very value that was set.
TEST_F(DataFilesTest, EveryNumberOfTheShellPlayExtrasAndClipsIsKeptWithinItsRange) {
  // For the ratings from 1 to 5, the ends are written as 1.0 and 5.0 and must still count as whole
  // numbers. The value just past 5 is neither whole nor in range and must get the range message,
  // so the range is looked at first. The pointers also give the names expected in the refusals:
  // /teams/2/flag/1/2 becomes teams[2].flag[1][2]. A change of limits in the loader has to be made
  // here as well.
  const DataRange ranges[] = {
      {kShellFile, "/ads/pacing/secondsOfPlayBetween", 0, 3600},
      {kShellFile, "/teams/0/shirt/0", 0, 1},
      {kShellFile, "/teams/1/trim/1", 0, 1},
      {kShellFile, "/teams/2/flag/1/2", 0, 1},
      {kShellFile, "/teams/0/pace", 1, 5},
      {kShellFile, "/teams/3/power", 1, 5},
      {kShellFile, "/levels/0/time", 10, 3600},
      {kShellFile, "/levels/9/opponentSpeed", 0.1, 5},
      {kShellFile, "/levels/4/opponentStrength", 0, 5},
      {kShellFile, "/levels/2/keeperSkill", 0.1, 5},
      {kPlayFile, "/difficulty/Easy/speed", 0.25, 4},
      {kPlayFile, "/difficulty/Normal/tackling", 0.25, 4},
      {kPlayFile, "/difficulty/Hard/reaction", 0.1, 4},
      {kPlayFile, "/difficulty/Easy/shotRange", 1, 100},
      {kPlayFile, "/difficulty/Normal/shotPower", 0.25, 4},
      {kPlayFile, "/difficulty/Hard/keeper", 0.25, 4},
      {kPlayFile, "/difficulty/Easy/aim", 0, 1},
      {kPlayFile, "/controls/Normal/aimAssist", 0, 1},
      {kPlayFile, "/controls/Hard/passReach", 0.1, 4},
      {kPlayFile, "/controls/Easy/tackleWindow", 0, 2},
      {kPlayFile, "/controls/Normal/actionBuffer", 0, 2},
      {kPlayFile, "/controls/Hard/shotBuffer", 0, 5},
      {kPlayFile, "/controls/Easy/passCone", 0, 180},
      {kPlayFile, "/controls/Normal/meetPass", 0, 5},
      {kPlayFile, "/controls/Hard/helpRange", 0, 200},
      {kPlayFile, "/ratings/base", 1, 5},
      {kPlayFile, "/ratings/pacePerPoint", 0, 0.5},
      {kPlayFile, "/ratings/powerPerPoint", 0, 0.5},
      {kExtrasFile, "/skies/5/colour/2", 0, 1},
      {kFootballerClipsFile, "/clips/0/length", 0.01, 60},
      // A track of one key, so that its time is in no order with another's.
      {kFootballerClipsFile, "/clips/0/tracks/3/rotation/0/0", 0, 60},
      {kFootballerClipsFile, "/clips/0/tracks/3/rotation/0/1", -720, 720},
      {kFootballerClipsFile, "/clips/0/tracks/5/position/0/2", -10, 10},
      {kKeeperClipsFile, "/clips/1/length", 0.01, 60},
  };
  // Each row costs four loads: both ends accepted, and the nearest number beyond each refused. The
  // file is put back after each load, so the rows don't depend on their order.
  for (const DataRange& range : ranges)
    expectKeptWithin(range);
}

// Each row makes one edit by JSON pointer and compares the whole outcome, so a second line in the
// log, or a line worded otherwise, fails as surely as an edit that gets through.
TEST_F(DataFilesTest, AShellFieldMissingOfTheWrongKindOrOfTheWrongCountIsRefusedInOneLine) {
  // The third part of an edit is JSON text: 5 within the quotes is a number, while \"5\" is a text
  // holding a 5. A nullptr takes the value away, and in a list that closes the gap, so removing
  // /teams/3 leaves 3 teams. The pointer /levels/10 is one past the last of ten entries, and
  // setting it lengthens the list to 11. With these two kinds of edit a count is tried from either
  // side.
  const DataCase cases[] = {
      {{kShellFile, "/storePage", nullptr}, "storePage is missing"},
      {{kShellFile, "/storePage", "5"}, "storePage should be a text"},
      {{kShellFile, "/storePage", "\"https://example.com/pocketpitch\""}, "accepted"},
      {{kShellFile, "/storePage", "\"ftp://example.com/pocketpitch\""},
       "storePage should be an http or https address, or a page of the game's own "
       "(pages/NAME.html)"},
      {{kShellFile, "/ads", "\"off\""}, "ads should be an object"},
      {{kShellFile, "/ads/AndroidBannerID", nullptr}, "ads.AndroidBannerID is missing"},
      {{kShellFile, "/ads/VideoAdAppIdAndroid", "0"}, "ads.VideoAdAppIdAndroid should be a text"},
      {{kShellFile, "/ads/pacing", nullptr}, "ads.pacing is missing"},
      {{kShellFile, "/ads/pacing/firstMatchFree", "\"yes\""},
       "ads.pacing.firstMatchFree should be true or false"},
      {{kShellFile, "/ads/pacing/onPause", nullptr}, "ads.pacing.onPause is missing"},
      {{kShellFile, "/teams/3", nullptr},
       "teams should list 4 teams (those of the team selection)"},
      {{kShellFile, "/teams", "{}"}, "teams should be a list"},
      {{kShellFile, "/teams/1/name", nullptr}, "teams[1].name is missing"},
      {{kShellFile, "/teams/1/trim", nullptr}, "teams[1].trim is missing"},
      {{kShellFile, "/teams/2/flag", nullptr}, "teams[2].flag is missing"},
      {{kShellFile, "/teams/2/flag/0", "\"blue\""}, "teams[2].flag[0] should be a list"},
      {{kShellFile, "/teams/2/flag/2", "[0.1, 0.62]"}, "teams[2].flag[2] should list 3 numbers"},
      {{kShellFile, "/teams/3/power", "\"5\""}, "teams[3].power should be a number"},
      {{kShellFile, "/teams/3/power", "4.5"}, "teams[3].power should be a whole number"},
      {{kShellFile, "/levels/9", nullptr}, "levels should list 10 levels"},
      {{kShellFile, "/levels/10", R"({"time": 250, "opponentSpeed": 1, "opponentStrength": 1,
                                  "keeperSkill": 1})"},
       "levels should list 10 levels"},
      {{kShellFile, "/levels/3", "265"}, "levels[3] should be an object"},
      {{kShellFile, "/levels/3/keeperSkill", nullptr}, "levels[3].keeperSkill is missing"},
  };
  // Rows marked "accepted" must also load without a word in the log; a warning would turn the
  // outcome into another text.
  for (const DataCase& c : cases)
    EXPECT_EQ(outcomeWith(c.edit), expectedOutcome(c)) << c.edit.pointer;
}

// play.json says how the difficulty, the controls and the ratings change play: each of its
// parts missing or broken stops the game before anything is built, in one line.
TEST_F(DataFilesTest, ABrokenPlayFileIsRefusedInOneLineNamingWhatIsWrong) {
  // A section that is absent and one of the wrong kind get different messages, so both are tried.
  // The description is a text for the player to read, yet it is required like the numbers. 3.5
  // lies within the range of ratings.base, so that row can only be refused for not being whole.
  const DataCase cases[] = {
      {{kPlayFile, "/difficulty", nullptr}, "difficulty is missing"},
      {{kPlayFile, "/difficulty", "[]"}, "difficulty should be an object"},
      {{kPlayFile, "/difficulty/Hard", nullptr}, "difficulty.Hard is missing"},
      {{kPlayFile, "/difficulty/Normal", "1.2"}, "difficulty.Normal should be an object"},
      {{kPlayFile, "/difficulty/Easy/aim", nullptr}, "difficulty.Easy.aim is missing"},
      {{kPlayFile, "/difficulty/Hard/shotRange", "\"far\""},
       "difficulty.Hard.shotRange should be a number"},
      {{kPlayFile, "/controls", nullptr}, "controls is missing"},
      {{kPlayFile, "/controls/Easy", nullptr}, "controls.Easy is missing"},
      {{kPlayFile, "/controls/Normal/passCone", nullptr}, "controls.Normal.passCone is missing"},
      {{kPlayFile, "/controls/Hard/description", nullptr}, "controls.Hard.description is missing"},
      {{kPlayFile, "/controls/Hard/description", "[\"Shots\"]"},
       "controls.Hard.description should be a text"},
      {{kPlayFile, "/ratings", nullptr}, "ratings is missing"},
      {{kPlayFile, "/ratings", "3"}, "ratings should be an object"},
      {{kPlayFile, "/ratings/base", "3.5"}, "ratings.base should be a whole number"},
      {{kPlayFile, "/ratings/powerPerPoint", nullptr}, "ratings.powerPerPoint is missing"},
      // The comment is for people: the game can do without it.
      {{kPlayFile, "/comment", nullptr}, "accepted"},
  };
  for (const DataCase& c : cases)
    EXPECT_EQ(outcomeWith(c.edit), expectedOutcome(c)) << c.edit.pointer;

  // All four are valid JSON, so the parser lets them through and the loader has to notice that the
  // top of the file is no object. There is no field to name in this case, hence "the whole file".
  for (const char* notAnObject : {"[]", "null", "\"difficulty\"", "3"}) {
    EXPECT_EQ(outcomeWith(kPlayFile, notAnObject),
              refusal(kPlayFile, "the whole file should be an object"))
        << notAnObject;
  }
  // An empty file is no JSON document at all. The text after the file's name is the JSON library's
  // own and is compared in full, so a library release that words it differently would need these
  // two expectations changed.
  EXPECT_EQ(outcomeWith(kPlayFile, ""),
            "Data file shell/play.json is not valid JSON: parse error at line 1, column 1: syntax "
            "error while parsing value - unexpected end of input; expected '[', '{', or a literal");
  // The text is cut off right after its second opening brace. It is 16 characters long, so the
  // parser reports the end of input at column 17, where it was waiting for a key or a closing
  // brace.
  EXPECT_EQ(outcomeWith(kPlayFile, "{\"difficulty\": {"),
            "Data file shell/play.json is not valid JSON: parse error at line 1, column 17: syntax "
            "error while parsing object key - unexpected end of input; expected string literal");
}

// Covers the file that holds the widgets, the typewriter text and the skies. Where a value has to
// be one of a fixed set of names, a proper text outside the set is refused too, and the message
// lists the choices.
TEST_F(DataFilesTest, ExtrasFieldsMissingOfTheWrongKindOrNamingNoWidgetAreRefusedInOneLine) {
  // "Pause" has the right kind but is none of the six widget names, while 3 fails earlier for its
  // kind. \"false\" in quotes is a text and is not taken as a false. The two lists of skies mark
  // the lower limit: none is refused and one is enough. Keys are matched letter for letter, so
  // perfabPath has to be spelled here as it is in the data.
  const DataCase cases[] = {
      {{kExtrasFile, "/widgets", nullptr}, "widgets is missing"},
      {{kExtrasFile, "/widgets", "{}"}, "widgets should be a list"},
      {{kExtrasFile, "/widgets/0/Id", nullptr}, "widgets[0].Id is missing"},
      {{kExtrasFile, "/widgets/2/Id", "\"Pause\""},
       "widgets[2].Id should name a widget: MainMenu, Setting, AudioSetting, GameSetting, "
       "SaveSetting or MiniGame"},
      {{kExtrasFile, "/widgets/2/Id", "3"}, "widgets[2].Id should be a text"},
      {{kExtrasFile, "/widgets/4/perfabPath", nullptr}, "widgets[4].perfabPath is missing"},
      {{kExtrasFile, "/widgets/5/PoolOnLoad", "\"false\""},
       "widgets[5].PoolOnLoad should be true or false"},
      {{kExtrasFile, "/typewriter", nullptr}, "typewriter is missing"},
      {{kExtrasFile, "/typewriter", "{}"}, "typewriter should be a text"},
      // The sky chooser needs a sky to show.
      {{kExtrasFile, "/skies", "[]"}, "skies should list at least one sky"},
      {{kExtrasFile, "/skies", R"([{"name": "Only", "colour": [0, 0, 0]}])"}, "accepted"},
      {{kExtrasFile, "/skies", nullptr}, "skies is missing"},
      {{kExtrasFile, "/skies", "\"Clear Day\""}, "skies should be a list"},
      {{kExtrasFile, "/skies/1/name", nullptr}, "skies[1].name is missing"},
      {{kExtrasFile, "/skies/1/colour", nullptr}, "skies[1].colour is missing"},
  };
  // The pointer is printed on failure because several rows share the same file and differ only in
  // the place.
  for (const DataCase& c : cases)
    EXPECT_EQ(outcomeWith(c.edit), expectedOutcome(c)) << c.edit.pointer;
}

// Besides fields that are absent or of the wrong kind, this checks the order of the keys within a
// track. A key's first number is its time and may not be smaller than that of the key before it.
TEST_F(DataFilesTest, AClipFieldMissingOfTheWrongKindOrOutOfOrderIsRefusedInOneLine) {
  // In a pointer such as /clips/0/tracks/0/rotation/2/0, the 2 picks the third key and the last 0
  // its time. Setting that time to 0.5 puts it before the second key and is refused, while 1 is
  // accepted. The time of -0.1 breaks two rules at once, being below 0 and before the first key;
  // the range message is the one expected, so the range is checked before the order. Taking away
  // either the rotation or the position of tracks[5] leaves the other, which is enough for a
  // track.
  const DataCase cases[] = {
      {{kFootballerClipsFile, "/clips", nullptr}, "clips is missing"},
      {{kFootballerClipsFile, "/clips/1/name", nullptr}, "clips[1].name is missing"},
      {{kFootballerClipsFile, "/clips/1/loop", "\"no\""}, "clips[1].loop should be true or false"},
      {{kFootballerClipsFile, "/clips/1/tracks", nullptr}, "clips[1].tracks is missing"},
      {{kFootballerClipsFile, "/clips/1/tracks/2/bone", "2"},
       "clips[1].tracks[2].bone should be a text"},
      {{kFootballerClipsFile, "/clips/1/tracks/2/rotation", "\"swing\""},
       "clips[1].tracks[2].rotation should be a list"},
      {{kFootballerClipsFile, "/clips/1/tracks/5/position/1", "[0.3, 0, 0.95]"},
       "clips[1].tracks[5].position[1] should list 4 numbers"},
      // A track may turn a bone, move it, or both.
      {{kFootballerClipsFile, "/clips/1/tracks/5/rotation", nullptr}, "accepted"},
      {{kFootballerClipsFile, "/clips/1/tracks/5/position", nullptr}, "accepted"},
      // Keys go in time order; two at one time are taken.
      {{kFootballerClipsFile, "/clips/0/tracks/0/rotation/2/0", "0.5"},
       "clips[0].tracks[0].rotation[2] comes before the key above it"},
      {{kFootballerClipsFile, "/clips/0/tracks/0/rotation/2/0", "1"}, "accepted"},
      {{kFootballerClipsFile, "/clips/1/tracks/5/position/1/0", "-0.1"},
       "clips[1].tracks[5].position[1][0] should be from 0 to 60"},
      {{kKeeperClipsFile, "/clips/0/tracks/1/rotation/1/0", "0"}, "accepted"},
      {{kKeeperClipsFile, "/clips/0/tracks/1/rotation/2/0", "0.7"},
       "clips[0].tracks[1].rotation[2] comes before the key above it"},
      {{kKeeperClipsFile, "/clips/0/tracks/0/bone", nullptr}, "clips[0].tracks[0].bone is missing"},
  };
  for (const DataCase& c : cases)
    EXPECT_EQ(outcomeWith(c.edit), expectedOutcome(c)) << c.edit.pointer;
}

// The JSON reader keeps the last of a key given twice and drops the first without a word: a
// designer would be changing a value the game never reads.
TEST_F(DataFilesTest, AKeyGivenTwiceInOneObjectIsRefusedNamingIt) {
  struct Case {
    const char* file;
    const char* from;
    const char* to;
    const char* problem;
  };
  // The problem is the full path of the repeated key, with its index where it lies within a list.
  // The repeat need not stand next to the first: in the row for teams[2] another key comes between
  // them. A key whose value is an object counts too, as with the empty pitch put before the real
  // one.
  const Case cases[] = {
      {kMatchFile, "\"length\": 100", "\"length\": 100, \"length\": 120", "pitch.length"},
      {kMatchFile, "\"pitch\": {", "\"pitch\": {}, \"pitch\": {", "pitch"},
      {kShellFile, "\"pace\": 4, \"power\": 4", "\"pace\": 4, \"power\": 4, \"pace\": 5",
       "teams[2].pace"},
      {kPlayFile, "\"base\": 3", "\"base\": 3, \"base\": 4", "ratings.base"},
      {kExtrasFile, "{\"name\": \"Dusk\",", "{\"name\": \"Dusk\", \"name\": \"Dark\",",
       "skies[2].name"},
      // Past lists of lists, the count of items stays right.
      {kFootballerClipsFile, "\"name\": \"arranque\"",
       "\"name\": \"arranque\", \"name\": \"start\"", "clips[1].name"},
      {kKeeperClipsFile, "\"loop\": true", "\"loop\": true, \"loop\": false", "clips[0].loop"},
  };
  for (const Case& c : cases) {
    std::string text = original(c.file);
    const auto at = text.find(c.from);
    // As in the first test, the text searched for must be in the file exactly as written, and it
    // is the first match that gets the repeat.
    ASSERT_NE(at, std::string::npos) << c.from;
    // `text` is changed in place here, which does no harm because outcomeWith restores the file
    // from the real tree and not from this string.
    EXPECT_EQ(outcomeWith(c.file, text.replace(at, std::string(c.from).size(), c.to)),
              refusal(c.file, std::string(c.problem) + " is given twice"));
  }
  // The same key in two objects is no repeat.
  EXPECT_EQ(outcome(), "accepted");
}

// Takes away one file at a time, with the other five in place, so the line has to name that file
// and no other.
TEST_F(DataFilesTest, AMissingDataFileIsNamedInOneLine) {
  for (const char* file :
       {kMatchFile, kFootballerClipsFile, kKeeperClipsFile, kShellFile, kExtrasFile, kPlayFile}) {
    // Kept before the removal so that the same text can be written back.
    const std::string text = original(file);
    fs::remove(assets / file);
    // weakly_canonical resolves links in the path of the temporary folder, as the message gives
    // the resolved path. It is applied to the assets folder, which still exists, and the file's
    // name is added afterwards. Unlike the refusals above, this line does not begin with "Data
    // file", so the refusal helper is of no use here.
    EXPECT_EQ(outcome(), "Asset \"" + std::string(file) + "\" is missing: no file at " +
                             (fs::weakly_canonical(assets) / file).string());
    // Without this the next round would have two files absent, and the line might name the earlier
    // one.
    write(file, text);
  }
}

}  // namespace
