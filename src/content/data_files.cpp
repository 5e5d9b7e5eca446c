// Reading the designers' JSON files (nlohmann-json is kept to this one file: it is slow to
// compile). Every complaint names the file and the place in it.
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "content/game_data.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace content {

namespace {

using nlohmann::json;
using platform::Vec2;
using platform::Vec3;

struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value in a data file together with where it is, for messages.
class Reader {
 public:
  Reader(const json& value, std::string where) : value_(value), where_(std::move(where)) {}

  bool has(const char* key) const { return value_.is_object() && value_.contains(key); }
  Reader at(const char* key) const {
    if (!value_.is_object()) fail("should be an object");
    if (!value_.contains(key)) throw DataError(join(key) + " is missing");
    return Reader(value_.at(key), join(key));
  }
  std::vector<Reader> items() const {
    if (!value_.is_array()) fail("should be a list");
    std::vector<Reader> list;
    for (std::size_t i = 0; i < value_.size(); ++i)
      list.emplace_back(value_[i], where_ + "[" + std::to_string(i) + "]");
    return list;
  }
  float number() const {
    if (!value_.is_number()) fail("should be a number");
    return value_.get<float>();
  }
  float positive() const {
    const float value = number();
    if (!(value > 0.0f)) fail("should be above 0");
    return value;
  }
  bool flag() const {
    if (!value_.is_boolean()) fail("should be true or false");
    return value_.get<bool>();
  }
  std::string text() const {
    if (!value_.is_string()) fail("should be a text");
    return value_.get<std::string>();
  }
  std::vector<float> numbers(std::size_t count) const {
    const auto list = items();
    if (list.size() != count) fail("should hold " + std::to_string(count) + " numbers");
    std::vector<float> values;
    for (const Reader& item : list)
      values.push_back(item.number());
    return values;
  }
  Vec2 vec2() const {
    const auto v = numbers(2);
    return {v[0], v[1]};
  }
  Vec3 vec3() const {
    const auto v = numbers(3);
    return {v[0], v[1], v[2]};
  }
  [[noreturn]] void fail(const std::string& what) const { throw DataError(where_ + " " + what); }

 private:
  std::string join(const char* key) const { return where_.empty() ? key : where_ + "." + key; }
  const json& value_;
  std::string where_;
};

game::TypePlayer roleOf(const Reader& value) {
  const std::string role = value.text();
  if (role == "DEFENDER") return game::TypePlayer::DEFENDER;
  if (role == "MIDDLER") return game::TypePlayer::MIDDLER;
  if (role == "ATTACKER") return game::TypePlayer::ATTACKER;
  value.fail("should be DEFENDER, MIDDLER or ATTACKER");
}

TeamSetup readTeam(const Reader& team) {
  TeamSetup setup;
  setup.kit = team.at("kit").vec3();
  for (const Reader& entry : team.at("players").items()) {
    PlayerSetup player;
    player.name = entry.at("name").text();
    player.type = roleOf(entry.at("type"));
    player.spot = entry.at("spot").vec2();
    player.speed = entry.at("speed").positive();
    player.strong = entry.at("strong").number();
    setup.players.push_back(player);
  }
  if (setup.players.empty()) team.at("players").fail("should name at least one footballer");
  const Reader keeper = team.at("keeper");
  setup.keeper.name = keeper.at("name").text();
  setup.keeper.kit = keeper.at("kit").vec3();
  return setup;
}

MatchSetup readMatch(const Reader& root) {
  MatchSetup m;
  const Reader pitch = root.at("pitch");
  m.pitchLength = pitch.at("length").positive();
  m.pitchWidth = pitch.at("width").positive();
  m.groundHeight = pitch.at("groundHeight").number();
  const Reader goal = pitch.at("goal");
  m.goalWidth = goal.at("width").positive();
  m.goalHeight = goal.at("height").positive();
  m.goalDepth = goal.at("depth").positive();
  const Reader area = pitch.at("penaltyArea");
  m.areaWidth = area.at("width").positive();
  m.areaDepth = area.at("depth").positive();
  m.goalKickSpot = pitch.at("goalKickSpot").positive();
  const Reader ball = root.at("ball");
  m.ballRadius = ball.at("radius").positive();
  m.ballMass = ball.at("mass").positive();
  m.ballDrag = ball.at("drag").number();
  m.ballAngularDrag = ball.at("angularDrag").number();
  const Reader camera = root.at("camera");
  m.cameraOffset = camera.at("offset").vec3();
  m.cameraFieldOfView = camera.at("fieldOfView").positive();
  const Reader stick = root.at("joystick");
  m.joystickAnchor = stick.at("anchor").vec2();
  m.joystickSize = stick.at("size").positive();
  const Reader deadZone = stick.at("deadZone");
  m.joystickDeadZone = deadZone.vec2();
  // A zone of 1 leaves nothing live (and divides by zero); one below 0 makes the stick drift.
  for (float zone : {m.joystickDeadZone.x, m.joystickDeadZone.y}) {
    if (!(zone >= 0.0f && zone < 1.0f)) deadZone.fail("should hold two numbers from 0 to below 1");
  }
  m.joystickNormalize = stick.at("normalize").flag();
  const Reader teams = root.at("teams");
  m.home = readTeam(teams.at("home"));
  m.away = readTeam(teams.at("away"));
  return m;
}

ShellSetup readShell(const Reader& root) {
  ShellSetup shell;
  shell.storePage = root.at("storePage").text();
  const Reader ads = root.at("ads");
  shell.ads = {ads.at("AndroidAppID").text(), ads.at("AndroidInstID").text(),
               ads.at("AndroidBannerID").text(), ads.at("AndroidRewardedID").text(),
               ads.at("VideoAdAppIdAndroid").text()};
  for (const Reader& entry : root.at("teams").items()) {
    TeamLook team;
    team.name = entry.at("name").text();
    team.shirt = entry.at("shirt").vec3();
    team.trim = entry.at("trim").vec3();
    const auto stripes = entry.at("flag").items();
    if (stripes.size() != 3) entry.at("flag").fail("should list three stripes");
    for (int i = 0; i < 3; ++i)
      team.flag[i] = stripes[static_cast<std::size_t>(i)].vec3();
    team.pace = static_cast<int>(entry.at("pace").number());
    team.power = static_cast<int>(entry.at("power").number());
    shell.teams.push_back(team);
  }
  if (shell.teams.size() != 4)
    root.at("teams").fail("should list the four teams of the team selection");
  for (const Reader& entry : root.at("levels").items()) {
    shell.levels.push_back({entry.at("time").positive(), entry.at("opponentSpeed").positive(),
                            entry.at("opponentStrength").number()});
  }
  if (shell.levels.size() != 10) root.at("levels").fail("should list the ten levels");
  return shell;
}

ExtrasSetup readExtras(const Reader& root) {
  ExtrasSetup extras;
  for (const Reader& entry : root.at("widgets").items()) {
    const Reader id = entry.at("Id");
    const auto name = Orvix::Widget::widgetNamed(id.text());
    if (!name)
      id.fail(
          "should name a widget: MainMenu, Setting, AudioSetting, GameSetting, SaveSetting or "
          "MiniGame");
    extras.widgets.push_back({*name, entry.at("perfabPath").text(), entry.at("PoolOnLoad").flag()});
  }
  extras.typewriterMessage = root.at("typewriter").text();
  for (const Reader& entry : root.at("skies").items())
    extras.skies.push_back({entry.at("name").text(), entry.at("colour").vec3()});
  if (extras.skies.empty()) root.at("skies").fail("should list at least one sky");
  return extras;
}

template <class T, class Convert>
std::vector<platform::Keyframe<T>> readKeys(const Reader& keys, Convert convert) {
  std::vector<platform::Keyframe<T>> frames;
  float last = -1.0f;
  for (const Reader& key : keys.items()) {
    const auto v = key.numbers(4);
    if (v[0] < last) key.fail("comes before the key above it");
    last = v[0];
    frames.push_back({v[0], convert(Vec3(v[1], v[2], v[3]))});
  }
  return frames;
}

ClipList readClips(const Reader& root) {
  ClipList clips;
  for (const Reader& entry : root.at("clips").items()) {
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = entry.at("name").text();
    clip->length = entry.at("length").positive();
    clip->loop = entry.at("loop").flag();
    for (const Reader& trackEntry : entry.at("tracks").items()) {
      platform::BoneTrack track;
      track.bone = trackEntry.at("bone").text();
      if (trackEntry.has("rotation"))
        track.rotations =
            readKeys<platform::Quat>(trackEntry.at("rotation"), platform::rotationFromEuler);
      if (trackEntry.has("position"))
        track.positions = readKeys<Vec3>(trackEntry.at("position"), [](Vec3 v) { return v; });
      clip->tracks.push_back(std::move(track));
    }
    clips.push_back(std::move(clip));
  }
  return clips;
}

template <class Result, class Read>
std::optional<Result> readFile(platform::Resources& resources, platform::Log& log, const char* path,
                               Read read) {
  const std::optional<std::string> text = resources.readText(path);
  if (!text) {
    log.error("Data file " + std::string(path) + " cannot be read");
    return std::nullopt;
  }
  try {
    const json document = json::parse(*text);
    return read(Reader(document, ""));
  } catch (const json::parse_error& error) {
    std::string what = error.what();
    if (const auto cut = what.find("] "); cut != std::string::npos) what = what.substr(cut + 2);
    log.error("Data file " + std::string(path) + " is not valid JSON: " + what);
  } catch (const DataError& error) {
    log.error("Data file " + std::string(path) + ": " + error.what());
  }
  return std::nullopt;
}

}  // namespace

std::optional<GameData> loadGameData(platform::Resources& resources, platform::Log& log) {
  auto match = readFile<MatchSetup>(resources, log, kMatchFile, readMatch);
  auto footballer = readFile<ClipList>(resources, log, kFootballerClipsFile, readClips);
  auto keeper = readFile<ClipList>(resources, log, kKeeperClipsFile, readClips);
  auto shell = readFile<ShellSetup>(resources, log, kShellFile, readShell);
  auto extras = readFile<ExtrasSetup>(resources, log, kExtrasFile, readExtras);
  if (!match || !footballer || !keeper || !shell || !extras) return std::nullopt;
  return GameData{std::move(*match), std::move(*shell), std::move(*footballer), std::move(*keeper),
                  std::move(*extras)};
}

}  // namespace content
