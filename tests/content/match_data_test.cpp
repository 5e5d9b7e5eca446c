// The match's data file as it is read: values that would break the match are named, each
// number is kept within what the match can play with, and a field missing, of the wrong kind
// or naming nothing the game knows is refused in one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/data_files_fixture.h"
#include "content/game_data.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;
using testing_support::DataCase;
using testing_support::DataEdit;
using testing_support::DataRange;

// Edits one value of match.json at a time, loads the game's data, and compares what the loader
// answers with what a table expects. Edits come in two forms: a plain text swap, which answers
// only whether the load succeeded, and a DataEdit naming a file, a JSON pointer and a new JSON
// text. The class brings the inherited loadWith back into view, because declaring its own would
// otherwise hide it. The text swap leaves the file changed, so a test that loads again has to swap
// the old text back first.
class MatchDataTest : public testing_support::DataFilesFixture {
 protected:
  using DataFilesFixture::loadWith;
  // Loads the game's data with one text of match.json replaced.
  bool loadWith(const std::string& from, const std::string& to) {
    const fs::path file = assets / "match" / "match.json";
    std::stringstream text;
    // Reads the whole file in one go. The unnamed input stream closes at the end of this
    // statement, before the same path is opened for writing below.
    text << std::ifstream(file).rdbuf();
    std::string json = text.str();
    // Finds only the first occurrence, and the match is exact, spaces included, so reformatting
    // the data file would make the search fail.
    const auto at = json.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // The expectation above records a failure but doesn't stop the function, and replacing at npos
    // would throw, hence the second check.
    if (at != std::string::npos) json.replace(at, from.size(), to);
    // The unnamed output stream is flushed and closed at this semicolon, so the load on the next
    // line reads the finished text.
    std::ofstream(file, std::ios::trunc) << json;
    return content::loadGameData(engine().resources(), engine().log()).has_value();
  }
};

TEST_F(MatchDataTest, AJoystickDeadZoneOutsideZeroToBelowOneIsNamed) {
  struct Case {
    const char* zone;
    const char* error;
  };
  // The first case breaks element 0 and the other two break element 1, one below the range and one
  // above it, so the index in the message is tested as well as the limits.
  for (const Case& c : {Case{"[1, 0.1]", "joystick.deadZone[0] should be from 0 to 0.95"},
                        Case{"[0.1, -0.2]", "joystick.deadZone[1] should be from 0 to 0.95"},
                        Case{"[0.1, 1.5]", "joystick.deadZone[1] should be from 0 to 0.95"}}) {
    const char* zone = c.zone;
    // The second and third cases expect the same message. Without clearing, the line logged for
    // -0.2 would still be there to satisfy the check for 1.5.
    log.clear();
    EXPECT_FALSE(loadWith("\"deadZone\": [0.1, 0.1]", std::string("\"deadZone\": ") + zone))
        << zone;
    EXPECT_TRUE(log.contains(platform::LogLevel::Error,
                             std::string("Data file match/match.json: ") + c.error))
        << zone;
    // Puts the original text back, since the next case searches for exactly "[0.1, 0.1]". The
    // result isn't needed here, and a text that can't be found is still reported inside loadWith.
    loadWith(std::string("\"deadZone\": ") + zone, "\"deadZone\": [0.1, 0.1]");
  }
  // Both ends belong to the range: 0 and 0.95 must load, and no error may mention the field.
  log.clear();
  EXPECT_TRUE(loadWith("\"deadZone\": [0.1, 0.1]", "\"deadZone\": [0, 0.95]"));
  EXPECT_FALSE(log.contains(platform::LogLevel::Error, "deadZone"));
}

using content::kMatchFile;

TEST_F(MatchDataTest, EveryNumberIsKeptWithinWhatTheMatchCanPlayWith) {
  // A row holds the file, a JSON pointer, and the lowest and highest value allowed. A number at
  // the end of a pointer is a position in a list counted from 0, so "/camera/lookAhead/2" is the
  // third number. Lists are sampled by one element or a few. Where the lower limit is above 0, as
  // for the ball's mass or a footballer's speed, zero itself is out of range.
  const DataRange ranges[] = {
      {kMatchFile, "/pitch/length", 20, 200},
      {kMatchFile, "/pitch/width", 10, 150},
      {kMatchFile, "/pitch/groundHeight", -10, 10},
      {kMatchFile, "/pitch/goal/width", 1, 30},
      {kMatchFile, "/pitch/goal/height", 0.5, 10},
      {kMatchFile, "/pitch/goal/depth", 0.1, 10},
      {kMatchFile, "/pitch/penaltyArea/width", 1, 150},
      {kMatchFile, "/pitch/penaltyArea/depth", 1, 100},
      {kMatchFile, "/pitch/goalKickSpot", 0.1, 50},
      {kMatchFile, "/ball/radius", 0.05, 2},
      {kMatchFile, "/ball/mass", 0.01, 1000},
      {kMatchFile, "/ball/drag", 0, 100},
      {kMatchFile, "/ball/angularDrag", 0, 100},
      {kMatchFile, "/camera/offset/0", -500, 500},
      {kMatchFile, "/camera/lookAhead/2", -100, 100},
      {kMatchFile, "/camera/lookAheadTurn", 1, 100},
      {kMatchFile, "/camera/lookAcross", 0, 1},
      {kMatchFile, "/camera/fieldOfView", 10, 150},
      {kMatchFile, "/camera/upright/towardsPlayer", 0, 1},
      {kMatchFile, "/camera/upright/edge", 0, 0.45},
      {kMatchFile, "/camera/upright/room", 0, 0.45},
      {kMatchFile, "/joystick/anchor/1", 0, 1},
      {kMatchFile, "/joystick/size", 20, 2000},
      {kMatchFile, "/joystick/deadZone/0", 0, 0.95},
      {kMatchFile, "/kickOff/scorersWait", 0, 10},
      {kMatchFile, "/keepers/catchHeight", 0, 5},
      {kMatchFile, "/keepers/standReach", 0, 5},
      {kMatchFile, "/keepers/parrySpeed", 0, 50},
      {kMatchFile, "/keepers/throwSpace", 0, 50},
      {kMatchFile, "/keepers/throwReach", 6, 100},
      {kMatchFile, "/keepers/smother", 0, 5},
      {kMatchFile, "/footballers/tackleCooldown", 0, 30},
      {kMatchFile, "/footballers/shieldTime", 0, 10},
      {kMatchFile, "/footballers/behindBonus", 0, 5},
      {kMatchFile, "/footballers/minGap", 0, 5},
      {kMatchFile, "/footballers/ballGap", 0, 5},
      {kMatchFile, "/footballers/tackleReach", 0, 5},
      {kMatchFile, "/footballers/chaseLead", 0, 5},
      {kMatchFile, "/footballers/laneWidth", 0, 10},
      {kMatchFile, "/footballers/pressureRange", 0, 20},
      {kMatchFile, "/footballers/passLift", 0, 1},
      {kMatchFile, "/footballers/controlHeight", 0, 3},
      {kMatchFile, "/footballers/aimWidth", 0, 20},
      {kMatchFile, "/footballers/shiftShare/1", 0, 1},
      {kMatchFile, "/footballers/restlessAfter", 0, 60},
      {kMatchFile, "/teams/home/kit/0", 0, 1},
      {kMatchFile, "/teams/home/players/0/spot/1", -200, 200},
      {kMatchFile, "/teams/home/players/0/speed", 0.1, 5},
      {kMatchFile, "/teams/home/players/0/strong", 0, 5},
      {kMatchFile, "/teams/home/keeper/kit/2", 0, 1},
      {kMatchFile, "/teams/away/players/5/strong", 0, 5},
  };
  for (const DataRange& range : ranges)
    expectKeptWithin(range);
}

TEST_F(MatchDataTest, AFieldMissingOfTheWrongKindOrOutOfOrderIsRefusedInOneLine) {
  // A nullptr stands for the field being taken out, while the text "null" leaves it there with a
  // JSON null, so one expects "is missing" and the other "should be a number". The pull-back
  // limits are tried with the doubles next to 1 and 10: rounded to float first,
  // 0.99999999999999989 would become 1 and pass, so the check has to be made in double. Role names
  // must match in case too, which is why "defender" is refused.
  const DataCase cases[] = {
      {{kMatchFile, "/pitch", nullptr}, "pitch is missing"},
      {{kMatchFile, "/pitch", "[100, 64]"}, "pitch should be an object"},
      {{kMatchFile, "/pitch/goal/depth", nullptr}, "pitch.goal.depth is missing"},
      {{kMatchFile, "/pitch/length", "\"long\""}, "pitch.length should be a number"},
      {{kMatchFile, "/ball/mass", "true"}, "ball.mass should be a number"},
      {{kMatchFile, "/camera/upright", nullptr}, "camera.upright is missing"},
      {{kMatchFile, "/camera/offset", "28"}, "camera.offset should be a list"},
      {{kMatchFile, "/camera/lookAhead/1", "null"}, "camera.lookAhead[1] should be a number"},
      // The nearer pull-back first; the two may be the same.
      {{kMatchFile, "/camera/upright/pullBack", "[2.6, 2.6]"}, "accepted"},
      {{kMatchFile, "/camera/upright/pullBack", "[1, 10]"}, "accepted"},
      {{kMatchFile, "/camera/upright/pullBack", "[0.99999999999999989, 2.6]"},
       "camera.upright.pullBack[0] should be from 1 to 10"},
      {{kMatchFile, "/camera/upright/pullBack", "[1.4, 10.000000000000002]"},
       "camera.upright.pullBack[1] should be from 1 to 10"},
      {{kMatchFile, "/joystick/normalize", "1"}, "joystick.normalize should be true or false"},
      {{kMatchFile, "/joystick/normalize", nullptr}, "joystick.normalize is missing"},
      {{kMatchFile, "/kickOff/concederKicksOff", "\"true\""},
       "kickOff.concederKicksOff should be true or false"},
      {{kMatchFile, "/keepers/throwReach", nullptr}, "keepers.throwReach is missing"},
      {{kMatchFile, "/footballers/restlessAfter", nullptr}, "footballers.restlessAfter is missing"},
      {{kMatchFile, "/teams/away", nullptr}, "teams.away is missing"},
      {{kMatchFile, "/teams/away/name", nullptr}, "teams.away.name is missing"},
      {{kMatchFile, "/teams/away/name", "[\"Redcliffe\"]"}, "teams.away.name should be a text"},
      {{kMatchFile, "/teams/home/kit", "[0.13, 0.36]"}, "teams.home.kit should list 3 numbers"},
      {{kMatchFile, "/teams/home/players", "{}"}, "teams.home.players should be a list"},
      {{kMatchFile, "/teams/home/players", "[]"},
       "teams.home.players should list 1 to 11 footballers"},
      {{kMatchFile, "/teams/home/players/2", "\"Lindqvist\""},
       "teams.home.players[2] should be an object"},
      {{kMatchFile, "/teams/home/players/0/name", nullptr},
       "teams.home.players[0].name is missing"},
      {{kMatchFile, "/teams/home/players/0/name", "7"},
       "teams.home.players[0].name should be a text"},
      {{kMatchFile, "/teams/home/players/0/type", "\"GOALIE\""},
       "teams.home.players[0].type should be DEFENDER, MIDDLER or ATTACKER"},
      {{kMatchFile, "/teams/home/players/0/type", "\"defender\""},
       "teams.home.players[0].type should be DEFENDER, MIDDLER or ATTACKER"},
      {{kMatchFile, "/teams/home/players/0/type", nullptr},
       "teams.home.players[0].type is missing"},
      {{kMatchFile, "/teams/home/players/0/spot", nullptr},
       "teams.home.players[0].spot is missing"},
      {{kMatchFile, "/teams/away/players/5/speed", nullptr},
       "teams.away.players[5].speed is missing"},
      {{kMatchFile, "/teams/home/keeper", nullptr}, "teams.home.keeper is missing"},
      {{kMatchFile, "/teams/home/keeper/name", nullptr}, "teams.home.keeper.name is missing"},
      {{kMatchFile, "/teams/away/keeper/kit", nullptr}, "teams.away.keeper.kit is missing"},
  };
  // The whole outcome is compared, not searched for a fragment, so different wording or an extra
  // line fails too. The pointer tells which row it was.
  for (const DataCase& c : cases)
    EXPECT_EQ(outcomeWith(c.edit), expectedOutcome(c)) << c.edit.pointer;
}

TEST_F(MatchDataTest, EachRoleReadsAsTheRoleItNames) {
  struct Case {
    const char* name;
    game::TypePlayer role;
  };
  for (const Case& c :
       {Case{"DEFENDER", game::TypePlayer::DEFENDER}, Case{"MIDDLER", game::TypePlayer::MIDDLER},
        Case{"ATTACKER", game::TypePlayer::ATTACKER}}) {
    // An edit's value is JSON text, so the role needs its own quotation marks to be read as a
    // string.
    const std::string value = std::string("\"") + c.name + "\"";
    const auto data = loadWith(DataEdit{kMatchFile, "/teams/away/players/3/type", value.c_str()});
    // Stops here if the load was refused, because the next line reads through the result.
    ASSERT_TRUE(data) << c.name;
    // Index 3 is the same footballer the pointer above edits; the two have to change together.
    EXPECT_EQ(data->match.away.players[3].type, c.role) << c.name;
  }
}

// A side of one footballer up to as many as the match is built for.
TEST_F(MatchDataTest, ASideOfOneToElevenFootballersIsTakenAndNoMore) {
  // A real footballer from the data serves as the pattern, so his fields are valid and only the
  // length of the list can decide the outcome.
  const nlohmann::json player = document(kMatchFile).at("teams").at("home").at("players").at(0);
  // The two ends of the allowed range and the first count beyond it.
  for (std::size_t count : {1u, 11u, 12u}) {
    // Makes a list of count copies and turns it into JSON text. The copies share one name, so the
    // case of 11 also relies on repeated names being accepted.
    const std::string players = nlohmann::json(std::vector<nlohmann::json>(count, player)).dump();
    // For 12 the refusal names the list itself, not one of the footballers in it.
    const std::string expected =
        count <= 11 ? "accepted"
                    : refusal(kMatchFile, "teams.home.players should list 1 to 11 footballers");
    EXPECT_EQ(outcomeWith(DataEdit{kMatchFile, "/teams/home/players", players.c_str()}), expected)
        << count;
  }
}

}  // namespace
