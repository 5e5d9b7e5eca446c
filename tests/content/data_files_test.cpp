// The designers' data files with numbers no game can use, lists too short or too long, and a
// file that is no file: each is refused in one line naming the place, and nothing is built.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/game_data.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "players/clip_names.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class DataFilesTest : public testing_support::EngineFixture {
 protected:
  DataFilesTest() {
    fs::create_directories(folder.path());
    fs::copy(PP_ASSET_DIR, assets, fs::copy_options::recursive);
    engine().resources().setAssetRoot(assets);
  }
  std::string original(const std::string& file) const {
    std::ifstream in(fs::path(PP_ASSET_DIR) / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool said(const std::string& part) const {
    for (const platform::LogLine& line : log.lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }
  void write(const std::string& file, const std::string& text) {
    std::ofstream(assets / file, std::ios::binary | std::ios::trunc) << text;
  }

  testing_support::TempDir folder{"pp-data"};
  const fs::path assets = folder.path() / "assets";
};

TEST_F(DataFilesTest, ANumberTheGameCannotUseIsRefusedInOneLineNamingItsPlace) {
  struct Case {
    const char* file;
    const char* from;
    const char* to;
    const char* said;
  };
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
    const auto at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    write(c.file, std::string(text).replace(at, std::string(c.from).size(), c.to));
    log.clear();
    EXPECT_FALSE(content::loadGameData(engine().resources(), engine().log())) << c.to;
    ASSERT_EQ(log.lines().size(), 1u) << c.to;
    EXPECT_NE(log.lines()[0].text.find(c.said), std::string::npos) << log.lines()[0].text;
    write(c.file, text);
  }
  log.clear();
  EXPECT_TRUE(content::loadGameData(engine().resources(), engine().log()));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(DataFilesTest, ATeamOfMoreFootballersThanAMatchTakesIsRefused) {
  std::string players;
  for (int i = 0; i < 960; ++i) {
    players += (i ? "," : "") + std::string("{\"name\": \"P") + std::to_string(i) +
               "\", \"type\": \"MIDDLER\", \"spot\": [0, -10], \"speed\": 1, \"strong\": 1}";
  }
  std::string text = original("match/match.json");
  const std::string list = "\"players\": [";
  const auto from = text.find(list) + list.size();
  const auto to = text.find("\n      ]", from);  // the home list's end
  ASSERT_NE(to, std::string::npos);
  write("match/match.json", text.replace(from, to - from, players));
  EXPECT_FALSE(content::loadGameData(engine().resources(), engine().log()));
  EXPECT_TRUE(said("match/match.json: teams.home.players should list 1 to 11 footballers"));
}

TEST_F(DataFilesTest, ADataFileThatIsAPipeIsRefusedInsteadOfWaitedOn) {
  fs::remove(assets / "shell/shell.json");
  ASSERT_EQ(::mkfifo((assets / "shell/shell.json").c_str(), 0600), 0);
  EXPECT_FALSE(content::loadGameData(engine().resources(), engine().log()));
  EXPECT_TRUE(said("\"shell/shell.json\" at " + (assets / "shell/shell.json").string() +
                   " is not a regular file; refused"));
}

// Every clip that play asks for by name is one the animation data has: a name misspelt on
// either side would leave a footballer standing still where he should run or dive.
TEST_F(DataFilesTest, EveryClipPlayNamesIsInTheAnimationData) {
  const std::optional<content::GameData> data =
      content::loadGameData(engine().resources(), engine().log());
  ASSERT_TRUE(data.has_value());
  std::set<std::string, std::less<>> names;
  for (const auto* list : {&data->footballerClips, &data->keeperClips}) {
    for (const auto& clip : *list)
      names.insert(clip->name);
  }
  namespace clips = game::clips;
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

}  // namespace
