// Reading the designers' JSON files (nlohmann-json is kept to this one file: it is slow to
// compile). Every complaint names the file and the place in it.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "content/game_data.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scenes.h"

namespace content {

namespace {

using nlohmann::json;
using platform::Vec2;
using platform::Vec3;

// Marks JSON that parses but breaks the game's own rules. It is kept apart from json::exception so
// that readFile can log it without calling the file invalid JSON.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// %g drops trailing zeros, so limits read as a designer would write them: 200.0 gives "200" and
// 0.95 gives "0.95", where std::to_string would give "0.950000".
std::string shortNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Most footballers a side: the match is built and run for a team of this size at most.
constexpr std::size_t kMostPlayers = 11;
// Bone poses: Euler degrees and offsets in world units.
constexpr double kMostDegrees = 720.0;
constexpr double kMostOffset = 10.0;
// Bounds both a clip's length and the times of its keys.
constexpr double kLongestClip = 60.0;

// A value in a data file together with where it is, for messages.
class Reader {
 public:
  Reader(const json& value, std::string where) : value_(value), where_(std::move(where)) {}

  // Answers false for a value that is no object instead of failing, so it suits optional keys;
  // at() is for those that must be there.
  bool has(const char* key) const { return value_.is_object() && value_.contains(key); }
  // Steps into a member and lengthens the path with it. A value of the wrong kind is reported
  // under its own path, a missing key under the path it would have had, such as "pitch.goal is
  // missing".
  Reader at(const char* key) const {
    if (!value_.is_object()) fail("should be an object");
    if (!value_.contains(key)) throw DataError(join(key) + " is missing");
    return Reader(value_.at(key), join(key));
  }
  // Entries are numbered from 0 in messages: the third clip is "clips[2]".
  std::vector<Reader> items() const {
    if (!value_.is_array()) fail("should be a list");
    std::vector<Reader> list;
    for (std::size_t i = 0; i < value_.size(); ++i)
      list.emplace_back(value_[i], where_ + "[" + std::to_string(i) + "]");
    return list;
  }
  // A finite number from `lowest` to `highest`; out of range or too big for the game is
  // an error, never a value that goes infinite or wraps.
  float number(double lowest, double highest) const {
    if (!value_.is_number()) fail("should be a number");
    const double value = value_.get<double>();
    // The range is tested on the double, before the narrowing to float, and as a negated "inside"
    // so that a NaN would fail as well.
    if (!(value >= lowest && value <= highest))
      fail("should be from " + shortNumber(lowest) + " to " + shortNumber(highest));
    return static_cast<float>(value);
  }
  // 3 and 3.0 both give 3, while 2.5 passes the range and is refused here. The value goes through
  // a float, which holds whole numbers exactly up to 16777216; wider limits than that would lose
  // digits.
  int whole(int lowest, int highest) const {
    const float value = number(lowest, highest);
    if (value != std::floor(value)) fail("should be a whole number");
    return static_cast<int>(value);
  }
  // Strict about the kind: 0, 1 and "true" are refused.
  bool flag() const {
    if (!value_.is_boolean()) fail("should be true or false");
    return value_.get<bool>();
  }
  std::string text() const {
    if (!value_.is_string()) fail("should be a text");
    return value_.get<std::string>();
  }
  std::vector<Reader> items(std::size_t fewest, std::size_t most, const char* what) const {
    auto list = items();
    if (list.size() < fewest || list.size() > most) {
      // Equal limits are worded as one count: (3, 3, "stripes") gives "should list 3 stripes", and
      // (1, 11, "footballers") gives "should list 1 to 11 footballers".
      fail(fewest == most ? "should list " + std::to_string(most) + " " + what
                          : "should list " + std::to_string(fewest) + " to " +
                                std::to_string(most) + " " + what);
    }
    return list;
  }
  // The list must hold exactly `count` numbers. vec2 and vec3 rely on this when they index the
  // result without a check of their own.
  std::vector<float> numbers(std::size_t count, double lowest, double highest) const {
    std::vector<float> values;
    for (const Reader& item : items(count, count, "numbers"))
      values.push_back(item.number(lowest, highest));
    return values;
  }
  Vec2 vec2(double lowest, double highest) const {
    const auto v = numbers(2, lowest, highest);
    return {v[0], v[1]};
  }
  Vec3 vec3(double lowest, double highest) const {
    const auto v = numbers(3, lowest, highest);
    return {v[0], v[1], v[2]};
  }
  // Channels run from 0 to 1, so a colour written in the 0 to 255 manner is refused.
  Vec3 colour() const { return vec3(0.0, 1.0); }
  // Being noreturn, it may end a function that has a result, as in roleOf. The root has an empty
  // path, hence "the whole file should be an object".
  [[noreturn]] void fail(const std::string& what) const {
    throw DataError((where_.empty() ? "the whole file" : where_) + " " + what);
  }

 private:
  // No dot is put before a key of the root: "pitch" first, then "pitch.length".
  std::string join(const char* key) const { return where_.empty() ? key : where_ + "." + key; }
  // A reference, not a copy: the parsed document must outlive the Readers made from it. readFile
  // keeps it until `read` has returned, so a reading function must hand back values and not
  // Readers.
  const json& value_;
  std::string where_;
};

// The match is exact, capitals included: "defender" is an error, not a DEFENDER.
game::TypePlayer roleOf(const Reader& value) {
  const std::string role = value.text();
  if (role == "DEFENDER") return game::TypePlayer::DEFENDER;
  if (role == "MIDDLER") return game::TypePlayer::MIDDLER;
  if (role == "ATTACKER") return game::TypePlayer::ATTACKER;
  value.fail("should be DEFENDER, MIDDLER or ATTACKER");
}

// Reads what both sides have in common, with the footballers in the order of the file. A side
// needs at least one of them, and its keeper is listed apart from them.
TeamSetup readTeam(const Reader& team) {
  TeamSetup setup;
  setup.kit = team.at("kit").colour();
  for (const Reader& entry : team.at("players").items(1, kMostPlayers, "footballers")) {
    PlayerSetup player;
    player.name = entry.at("name").text();
    player.type = roleOf(entry.at("type"));
    player.spot = entry.at("spot").vec2(-200.0, 200.0);
    player.speed = entry.at("speed").number(0.1, 5.0);
    player.strong = entry.at("strong").number(0.0, 5.0);
    setup.players.push_back(player);
  }
  const Reader keeper = team.at("keeper");
  setup.keeper.name = keeper.at("name").text();
  setup.keeper.kit = keeper.at("kit").colour();
  return setup;
}

game::UprightFraming readUpright(const Reader& upright) {
  game::UprightFraming framing;
  const Reader pullBack = upright.at("pullBack");
  framing.pullBack = pullBack.vec2(1.0, 10.0);
  // The pair is nearest then farthest; equal values pass. The check is made here because vec2
  // tests the two numbers separately against the same limits.
  if (framing.pullBack.x > framing.pullBack.y) pullBack.fail("should list the nearer first");
  framing.towardsPlayer = upright.at("towardsPlayer").number(0.0, 1.0);
  // Together they must leave some of the screen to frame the play in.
  framing.edge = upright.at("edge").number(0.0, 0.45);
  // With both at their upper limit, 0.45 + 0.45 = 0.9 still leaves a tenth.
  framing.room = upright.at("room").number(0.0, 0.45);
  return framing;
}

// There are no defaults: a missing key or a value out of range throws and ends the reading, so a
// file with several mistakes reports them one at a time, in the order of these lines. Keys that
// are not asked for here pass unnoticed.
MatchSetup readMatch(const Reader& root) {
  MatchSetup m;
  const Reader pitch = root.at("pitch");
  m.pitchLength = pitch.at("length").number(20.0, 200.0);
  m.pitchWidth = pitch.at("width").number(10.0, 150.0);
  m.groundHeight = pitch.at("groundHeight").number(-10.0, 10.0);
  const Reader goal = pitch.at("goal");
  m.goalWidth = goal.at("width").number(1.0, 30.0);
  m.goalHeight = goal.at("height").number(0.5, 10.0);
  m.goalDepth = goal.at("depth").number(0.1, 10.0);
  const Reader area = pitch.at("penaltyArea");
  m.areaWidth = area.at("width").number(1.0, 150.0);
  m.areaDepth = area.at("depth").number(1.0, 100.0);
  m.goalKickSpot = pitch.at("goalKickSpot").number(0.1, 50.0);
  const Reader ball = root.at("ball");
  m.ballRadius = ball.at("radius").number(0.05, 2.0);
  m.ballMass = ball.at("mass").number(0.01, 1000.0);
  m.ballDrag = ball.at("drag").number(0.0, 100.0);
  m.ballAngularDrag = ball.at("angularDrag").number(0.0, 100.0);
  m.ballBounciness = ball.at("bounciness").number(0.0, 1.0);
  const Reader camera = root.at("camera");
  m.cameraOffset = camera.at("offset").vec3(-500.0, 500.0);
  m.cameraLookAhead = camera.at("lookAhead").vec3(-100.0, 100.0);
  m.cameraLookAheadTurn = camera.at("lookAheadTurn").number(1.0, 100.0);
  m.cameraLookAcross = camera.at("lookAcross").number(0.0, 1.0);
  m.cameraFieldOfView = camera.at("fieldOfView").number(10.0, 150.0);
  m.cameraUpright = readUpright(camera.at("upright"));
  const Reader stick = root.at("joystick");
  m.joystickAnchor = stick.at("anchor").vec2(0.0, 1.0);
  m.joystickSize = stick.at("size").number(20.0, 2000.0);
  // A zone of 1 leaves nothing live (and divides by zero); one below 0 makes the stick drift.
  m.joystickDeadZone = stick.at("deadZone").vec2(0.0, 0.95);
  m.joystickNormalize = stick.at("normalize").flag();
  const Reader kickOff = root.at("kickOff");
  m.concederKicksOff = kickOff.at("concederKicksOff").flag();
  m.kickOffWait = kickOff.at("scorersWait").number(0.0, 10.0);
  const Reader keepers = root.at("keepers");
  m.keepers.catchHeight = keepers.at("catchHeight").number(0.0, 5.0);
  m.keepers.standReach = keepers.at("standReach").number(0.0, 5.0);
  m.keepers.parrySpeed = keepers.at("parrySpeed").number(0.0, 50.0);
  m.keepers.throwSpace = keepers.at("throwSpace").number(0.0, 50.0);
  m.keepers.throwReach = keepers.at("throwReach").number(6.0, 100.0);
  m.keepers.smother = keepers.at("smother").number(0.0, 5.0);
  const Reader footballers = root.at("footballers");
  m.footballers.tackleCooldown = footballers.at("tackleCooldown").number(0.0, 30.0);
  m.footballers.shieldTime = footballers.at("shieldTime").number(0.0, 10.0);
  m.footballers.behindBonus = footballers.at("behindBonus").number(0.0, 5.0);
  m.footballers.minGap = footballers.at("minGap").number(0.0, 5.0);
  m.footballers.ballGap = footballers.at("ballGap").number(0.0, 5.0);
  m.footballers.tackleReach = footballers.at("tackleReach").number(0.0, 5.0);
  m.footballers.chaseLead = footballers.at("chaseLead").number(0.0, 5.0);
  m.footballers.laneWidth = footballers.at("laneWidth").number(0.0, 10.0);
  m.footballers.pressureRange = footballers.at("pressureRange").number(0.0, 20.0);
  m.footballers.passLift = footballers.at("passLift").number(0.0, 1.0);
  m.footballers.controlHeight = footballers.at("controlHeight").number(0.0, 3.0);
  m.footballers.aimWidth = footballers.at("aimWidth").number(0.0, 20.0);
  m.footballers.shiftShare = footballers.at("shiftShare").vec2(0.0, 1.0);
  m.footballers.restlessAfter = footballers.at("restlessAfter").number(0.0, 60.0);
  const Reader teams = root.at("teams");
  m.home = readTeam(teams.at("home"));
  m.away = readTeam(teams.at("away"));
  // The name is read for the away side alone, outside readTeam, so the home entry may do without
  // one.
  m.awayName = teams.at("away").at("name").text();
  return m;
}

ShellSetup readShell(const Reader& root) {
  ShellSetup shell;
  const Reader storePage = root.at("storePage");
  shell.storePage = storePage.text();
  // Either form will do. Testing it at load shows a mistyped address at once, not when somebody
  // opens the page.
  if (!platform::isOpenableUrl(shell.storePage) && !platform::isOwnPageName(shell.storePage))
    storePage.fail(
        "should be an http or https address, or a page of the game's own (pages/NAME.html)");
  const Reader ads = root.at("ads");
  // The texts are matched to the members by position. They are all strings, so two of them swapped
  // would still compile.
  shell.ads = {ads.at("AndroidAppID").text(), ads.at("AndroidInstID").text(),
               ads.at("AndroidBannerID").text(), ads.at("AndroidRewardedID").text(),
               ads.at("VideoAdAppIdAndroid").text()};
  const Reader pacing = ads.at("pacing");
  shell.adPacing.firstMatchFree = pacing.at("firstMatchFree").flag();
  shell.adPacing.secondsOfPlayBetween = pacing.at("secondsOfPlayBetween").number(0.0, 3600.0);
  shell.adPacing.onPause = pacing.at("onPause").flag();
  // Exactly four, kept in the order of the file; loadGameData copies their ratings in that same
  // order.
  for (const Reader& entry : root.at("teams").items(4, 4, "teams (those of the team selection)")) {
    TeamLook team;
    team.name = entry.at("name").text();
    team.shirt = entry.at("shirt").colour();
    team.trim = entry.at("trim").colour();
    const auto stripes = entry.at("flag").items(3, 3, "stripes");
    // The count of stripes was settled by items(3, 3), so the indices 0 to 2 exist.
    for (int i = 0; i < 3; ++i)
      team.flag[i] = stripes[static_cast<std::size_t>(i)].colour();
    team.pace = entry.at("pace").whole(1, 5);
    team.power = entry.at("power").whole(1, 5);
    shell.teams.push_back(team);
  }
  // Exactly ten: nine or eleven fail the whole file. The four numbers of an entry go into the
  // level by position, so their order here must follow that of its members.
  for (const Reader& entry : root.at("levels").items(10, 10, "levels")) {
    shell.levels.push_back(
        {entry.at("time").number(10.0, 3600.0), entry.at("opponentSpeed").number(0.1, 5.0),
         entry.at("opponentStrength").number(0.0, 5.0), entry.at("keeperSkill").number(0.1, 5.0)});
  }
  return shell;
}

ExtrasSetup readExtras(const Reader& root) {
  ExtrasSetup extras;
  for (const Reader& entry : root.at("widgets").items()) {
    const Reader id = entry.at("Id");
    // Kept as a Reader so that an unknown name is reported at its own place, such as
    // "widgets[2].Id".
    const auto name = Orvix::Widget::widgetNamed(id.text());
    if (!name)
      id.fail(
          "should name a widget: MainMenu, Setting, AudioSetting, GameSetting, SaveSetting or "
          "MiniGame");
    extras.widgets.push_back({*name, entry.at("perfabPath").text(), entry.at("PoolOnLoad").flag()});
  }
  extras.typewriterMessage = root.at("typewriter").text();
  for (const Reader& entry : root.at("skies").items())
    extras.skies.push_back({entry.at("name").text(), entry.at("colour").colour()});
  // The list of widgets may be empty, that of skies may not. A value that is no list has already
  // failed in the loop above.
  if (extras.skies.empty()) root.at("skies").fail("should list at least one sky");
  return extras;
}

// A name's place here is its index in both play.difficulty and play.controls, so reordering the
// names would hand one choice the numbers of another.
constexpr const char* kChoiceNames[3] = {"Easy", "Normal", "Hard"};

// Fills the numbers for the three choices and the ratings but leaves play.teams alone: those come
// from the shell's file, in loadGameData.
game::PlayTuning readPlay(const Reader& root) {
  game::PlayTuning play;
  for (std::size_t i = 0; i < 3; ++i) {
    const Reader skill = root.at("difficulty").at(kChoiceNames[i]);
    // Filled by position: the order of these reads must follow the members' order, since a swap of
    // two floats would go unnoticed.
    play.difficulty[i] = {
        skill.at("speed").number(0.25, 4.0),     skill.at("tackling").number(0.25, 4.0),
        skill.at("reaction").number(0.1, 4.0),   skill.at("shotRange").number(1.0, 100.0),
        skill.at("shotPower").number(0.25, 4.0), skill.at("keeper").number(0.25, 4.0),
        skill.at("aim").number(0.0, 1.0)};
    const Reader help = root.at("controls").at(kChoiceNames[i]);
    game::ControlHelp& controls = play.controls[i];
    controls.aimAssist = help.at("aimAssist").number(0.0, 1.0);
    controls.passReach = help.at("passReach").number(0.1, 4.0);
    controls.tackleWindow = help.at("tackleWindow").number(0.0, 2.0);
    controls.actionBuffer = help.at("actionBuffer").number(0.0, 2.0);
    controls.shotBuffer = help.at("shotBuffer").number(0.0, 5.0);
    controls.passCone = help.at("passCone").number(0.0, 180.0);
    controls.meetPass = help.at("meetPass").number(0.0, 5.0);
    controls.helpRange = help.at("helpRange").number(0.0, 200.0);
    controls.description = help.at("description").text();
  }
  const Reader ratings = root.at("ratings");
  play.baseRating = ratings.at("base").whole(1, 5);
  play.pacePerPoint = ratings.at("pacePerPoint").number(0.0, 0.5);
  play.powerPerPoint = ratings.at("powerPerPoint").number(0.0, 0.5);
  return play;
}

// Keys are [time, x, y, z], each of x, y and z up to `most` either way.
template <class T, class Convert>
std::vector<platform::Keyframe<T>> readKeys(const Reader& keys, double most, Convert convert) {
  std::vector<platform::Keyframe<T>> frames;
  // Below the least time allowed, so that a first key at 0 passes. Equal times pass too: 0, 0.5,
  // 0.5 is accepted, while 0, 0.5, 0.4 fails at the third key.
  float last = -1.0f;
  for (const Reader& key : keys.items()) {
    const auto list = key.items(4, 4, "numbers");
    const float time = list[0].number(0.0, kLongestClip);
    if (time < last) key.fail("comes before the key above it");
    last = time;
    Vec3 value;
    // Entry 0 is the time, so axis 0 is read from entry 1: [0.5, 0, 90, 0] gives time 0.5 and the
    // value (0, 90, 0).
    for (int axis = 0; axis < 3; ++axis)
      value[axis] = list[static_cast<std::size_t>(axis) + 1].number(-most, most);
    // `convert` makes the three numbers into the key's type: Euler angles become a quaternion, and
    // offsets stay as they are.
    frames.push_back({time, convert(value)});
  }
  return frames;
}

// Serves the footballers' and the keepers' files alike, which share one layout.
ClipList readClips(const Reader& root) {
  ClipList clips;
  for (const Reader& entry : root.at("clips").items()) {
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = entry.at("name").text();
    clip->length = entry.at("length").number(0.01, kLongestClip);
    clip->loop = entry.at("loop").flag();
    for (const Reader& trackEntry : entry.at("tracks").items()) {
      platform::BoneTrack track;
      track.bone = trackEntry.at("bone").text();
      // Either list of keys may be left out, and its part of the track then stays empty. A list
      // that is present must be right in full.
      if (trackEntry.has("rotation"))
        track.rotations = readKeys<platform::Quat>(trackEntry.at("rotation"), kMostDegrees,
                                                   platform::rotationFromEuler);
      if (trackEntry.has("position"))
        track.positions =
            readKeys<Vec3>(trackEntry.at("position"), kMostOffset, [](Vec3 v) { return v; });
      clip->tracks.push_back(std::move(track));
    }
    clips.push_back(std::move(clip));
  }
  return clips;
}

// The parser keeps the last of a key given twice in one object and drops the first without a
// word: a designer would be editing a value the game never reads.
class RepeatedKeys {
 public:
  // Follows the parser's events with a stack of the objects and lists now open. In {"a": [5, {"b":
  // 1, "b": 2}]} the 5 moves the list's index to 1, the inner object is pushed, and its second "b"
  // fails as "a[1].b is given twice".
  bool see(json::parse_event_t event, const json& parsed) {
    using Event = json::parse_event_t;
    if (event == Event::object_start || event == Event::array_start) {
      open_.push_back({event == Event::array_start, 0, {}, {}});
    } else if (event == Event::key) {
      Level& object = open_.back();
      object.key = parsed.get<std::string>();
      // The set belongs to one object, so the same key in two neighbouring objects is no repeat.
      if (!object.keys.insert(object.key).second) throw DataError(path() + " is given twice");
    } else {
      // Left here are a plain value and the end of an object or list. An end first closes its own
      // level; then the list around it, if there is one, counts the finished entry. The stack is
      // empty after the root closes, hence the test below.
      if (event != Event::value) open_.pop_back();
      if (!open_.empty() && open_.back().list) ++open_.back().index;
    }
    // True tells the parser to keep what it has just read; false would drop it from the document.
    return true;
  }

 private:
  // A list uses `index`, the entry now being read; an object uses `key`, the latest one, and
  // `keys`, those met so far.
  struct Level {
    bool list;
    std::size_t index;
    std::string key;
    std::set<std::string, std::less<>> keys;
  };
  // Written in the same form as Reader's paths, so both kinds of complaint name a place alike.
  std::string path() const {
    std::string named;
    for (const Level& level : open_)
      named += level.list ? "[" + std::to_string(level.index) + "]"
                          : (named.empty() ? "" : ".") + level.key;
    return named;
  }
  std::vector<Level> open_;
};

// Reads, parses and converts one file. A DataError or a JSON error ends as one line in the log and
// an empty result, so the caller need not catch either.
template <class Result, class Read>
std::optional<Result> readFile(platform::Resources& resources, platform::Log& log, const char* path,
                               Read read) {
  // The resources have said why in their own line.
  const std::optional<std::string> text = resources.readText(path);
  if (!text) return std::nullopt;
  try {
    // Made afresh for each file, as its stack describes a single document. A DataError thrown from
    // the callback leaves json::parse and reaches the second handler below.
    RepeatedKeys repeated;
    const json document =
        json::parse(*text, [&repeated](int, json::parse_event_t event, json& parsed) {
          return repeated.see(event, parsed);
        });
    return read(Reader(document, ""));
  } catch (const json::exception& error) {
    // Broken text, and numbers beyond any the game can hold (1e999).
    std::string what = error.what();
    // The library opens its messages with a tag such as "[json.exception.parse_error.101] "; the
    // text after the first "] " is what helps a designer.
    if (const auto cut = what.find("] "); cut != std::string::npos) what = what.substr(cut + 2);
    log.error("Data file " + std::string(path) + " is not valid JSON: " + what);
  } catch (const DataError& error) {
    log.error("Data file " + std::string(path) + ": " + error.what());
  }
  return std::nullopt;
}

}  // namespace

// Reads the six files before judging them, so one start reports a complaint from each faulty file;
// a single failure still leaves the caller with nothing.
std::optional<GameData> loadGameData(platform::Resources& resources, platform::Log& log) {
  auto match = readFile<MatchSetup>(resources, log, kMatchFile, readMatch);
  auto footballer = readFile<ClipList>(resources, log, kFootballerClipsFile, readClips);
  auto keeper = readFile<ClipList>(resources, log, kKeeperClipsFile, readClips);
  auto shell = readFile<ShellSetup>(resources, log, kShellFile, readShell);
  auto extras = readFile<ExtrasSetup>(resources, log, kExtrasFile, readExtras);
  auto play = readFile<game::PlayTuning>(resources, log, kPlayFile, readPlay);
  if (!match || !footballer || !keeper || !shell || !extras || !play) return std::nullopt;
  // The play rules get the teams' ratings in the shell's order, so an index means the same team in
  // both. This must come before the shell is moved from below.
  for (const TeamLook& team : shell->teams)
    play->teams.push_back({team.pace, team.power});
  // Footballer and keeper clips have the same type, so swapping them here would compile and give
  // each the other's animations.
  return GameData{std::move(*match),  std::move(*shell),  std::move(*footballer),
                  std::move(*keeper), std::move(*extras), std::move(*play)};
}

}  // namespace content
