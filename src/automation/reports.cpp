// Builds the game's JSON with nlohmann-json (kept to this one file of the app: it is slow
// to compile).
#include "automation/reports.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "automation/screen_elements.h"
#include "ball/sphere.h"
#include "match/goal_replay.h"
#include "match/in_game_state_script.h"
#include "match/match_statistics.h"
#include "match/pitch_geometry.h"
#include "platform/ads/advert_display.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/events.h"
#include "platform/physics/rigid_body.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "platform/settings_store.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "platform/version.h"
#include "platform/world.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"
#include "shell/game_manager.h"
#include "shell/screens/settings.h"
#include "shell/timer.h"
#include "shell/ui_manager.h"

namespace automation {

namespace {

using json = nlohmann::ordered_json;

// Components go in unrounded here; the trace rounds its positions itself.
json vec(platform::Vec3 v) {
  return json::array({v.x, v.y, v.z});
}

// Two decimals are plenty for a trace and keep its lines short.
double rounded(float value) {
  // The rounding is done in double because the JSON library stores and prints doubles: 12.3456
  // becomes 1234.56, then 1235, then 12.35. Rounded as a float, the value would print with a long
  // tail of digits once widened.
  return std::round(static_cast<double>(value) * 100.0) / 100.0;
}

// Both arms are spelled as json because the conditional needs one common type; an empty reference
// becomes null.
json nameOf(const platform::ObjectRef& object) {
  return object ? json(object->name()) : json(nullptr);
}

// The library reads a braced list as an object when each item is a pair that starts with a string,
// and otherwise as an array. The reports below lean on this, so adding an item that is not such a
// pair turns the whole object into an array.
json rect(const platform::Rect& r) {
  return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

json elements(platform::Engine& engine) {
  // Made an array at once, so that a screen with no elements gives [] and not null.
  json list = json::array();
  for (const automation::ScreenElement& element : automation::visibleElements(engine)) {
    list.push_back({{"name", element.name},
                    {"kind", element.kind},
                    {"text", element.text},
                    {"usable", element.usable},
                    {"focused", element.focused},
                    {"rect", rect(element.rect)},
                    {"alpha", rounded(element.alpha)},
                    {"parent", element.parent}});
  }
  return list;
}

json store(platform::Engine& engine) {
  // Made an object at once, so that an empty store gives {} and not null.
  json values = json::object();
  for (const auto& [key, value] : engine.store().entries())
    values[key] = value;
  return values;
}

json sideCounts(const game::SideCounts& c) {
  return {{"goals", c.goals},
          {"passes", c.passes},
          {"shots", c.shots},
          {"tacklesWon", c.tacklesWon},
          {"tacklesLost", c.tacklesLost},
          {"throwIns", c.throwIns},
          {"corners", c.corners},
          {"goalKicks", c.goalKicks},
          {"catches", c.catches},
          {"dives", c.dives}};
}

// Adds what can be told with or without a match. The scene and the advert are null when there is
// none, while the game, settings, screen, clock and replay keys are left out when their source is
// missing, so an expectation on one of those finds nothing at its path.
void addShell(platform::Engine& engine, json& report) {
  // The index is tested before it is used to look up a name; a negative one gives null.
  report["scene"] = engine.scenes().currentIndex() >= 0
                        ? json(engine.scenes().name(engine.scenes().currentIndex()))
                        : json(nullptr);
  if (const game::GameManager* manager = game::GameManager::Instance(engine)) {
    report["game"] = {{"gameStatus", game::toString(manager->gameStatus)},
                      {"currentLevel", manager->currentLevel},
                      {"selectedTeam", manager->selectedTeam}};
    report["settings"] = {{"sound", manager->isSound},
                          {"music", manager->isMusic},
                          {"controls", game::SettingsMenu::choiceLabel(manager->controls)},
                          {"difficulty", game::SettingsMenu::choiceLabel(manager->mode)}};
  }
  // An advert covers the game: what shows, and for how long yet.
  const platform::AdvertDisplay& adverts = engine.adverts();
  // The current advert is asked for only while one shows. The time left stops at zero: a 5 second
  // advert at 5.2 seconds gives 0, not -0.2.
  if (adverts.showing()) {
    const platform::AdvertDisplay::Advert& shown = adverts.current();
    report["advert"] = {{"network", shown.network},
                        {"kind", shown.kind},
                        {"secondsLeft", std::max(0.0f, shown.seconds - adverts.elapsed())}};
  } else {
    report["advert"] = nullptr;
  }
  const platform::Audio& audio = engine.audio();
  report["audio"] = {{"paused", audio.paused()},
                     {"effectsMuted", audio.muted(platform::AudioChannel::Effects)},
                     {"musicMuted", audio.muted(platform::AudioChannel::Music)}};
  if (const game::UIManager* ui = game::screens(engine))
    report["screen"] = game::toString(ui->CurrentScreen());
  if (const game::Timer* clock = game::GameManager::shared(engine).TIMER.get()) {
    // The same number stands under remainingTime and under clock/remaining, so a path may use
    // either; the clock's text is null when the timer has no text element.
    report["remainingTime"] = clock->RemainingTime;
    report["clock"] = {{"remaining", clock->RemainingTime},
                       {"text", clock->GUITimer ? json(clock->GUITimer->text) : json(nullptr)}};
  }
  report["screenSize"] = {{"width", engine.screen().width}, {"height", engine.screen().height}};
  if (const auto* replay = engine.world().findComponent<game::GoalReplay>())
    report["replay"] = {{"playing", replay->playing()}};
  report["elements"] = elements(engine);
  report["store"] = store(engine);
}

void addReferee(const game::InGameState_Script& referee, json& report) {
  report["referee"] = {{"state", game::toString(referee.state)},

                       {"score_Player", referee.score_Player},
                       {"score_Opponent", referee.score_Opponent},
                       {"lastTouched", nameOf(referee.lastTouched)},
                       {"timeToChangeState", referee.timeToChangeState}};
}

void addBall(const game::Sphere& ball, const game::InGameState_Script* referee, json& report) {
  const platform::RigidBody* body = ball.body();
  // A ball without a rigid body reports zero velocity and is not kinematic. The last touch is kept
  // by the referee, not by the ball, so it is null when there is no referee.
  report["ball"] = {{"position", vec(ball.transform().position())},
                    {"velocity", vec(body ? body->velocity() : platform::Vec3(0.0f))},
                    {"kinematic", body && body->isKinematic()},
                    {"owner", nameOf(ball.owner)},
                    {"inputPlayer", nameOf(ball.inputPlayer)},
                    {"lastTouched", referee ? nameOf(referee->lastTouched) : json(nullptr)}};
}

// Both lists are written even when empty. The name key in each item is what lets find reach a
// footballer by name, so renaming it would break such paths.
void addPlayers(platform::Engine& engine, json& report) {
  json footballers = json::array();
  for (const game::Player_Script* player : engine.world().findComponents<game::Player_Script>()) {
    footballers.push_back({{"name", player->object().name()},
                           {"tag", player->object().tag()},
                           {"state", game::toString(player->state)},
                           {"position", vec(player->transform().position())},
                           {"stamina", player->stamina},
                           {"temporallyUnselectable", player->temporallyUnselectable}});
  }
  report["footballers"] = std::move(footballers);
  json keepers = json::array();
  for (const game::GoalKeeper_Script* keeper :
       engine.world().findComponents<game::GoalKeeper_Script>()) {
    keepers.push_back({{"name", keeper->object().name()},
                       {"tag", keeper->object().tag()},
                       {"state", game::toString(keeper->state)},
                       {"position", vec(keeper->transform().position())}});
  }
  report["keepers"] = std::move(keepers);
}

void addPitch(const game::PitchGeometry& pitch, json& report) {
  // The two-number lists become arrays, so the second touchline is at /pitch/touchlineX/1.
  report["pitch"] = {{"centreSpot", vec(pitch.centreSpot)},
                     {"touchlineX", {pitch.touchlineX[0], pitch.touchlineX[1]}},
                     {"goalLineZ", {pitch.goalLineZ[0], pitch.goalLineZ[1]}},
                     {"goalWidth", pitch.goalWidth},
                     {"goalHeight", pitch.goalHeight},
                     {"lineHalfWidth", pitch.lineHalfWidth},
                     {"ballRadius", pitch.ballRadius}};
}

void addStatistics(const game::MatchStatistics& statistics, json& report) {
  const game::MatchCounts& counts = statistics.counts();
  report["statistics"] = {{"home", sideCounts(counts.home)},
                          {"away", sideCounts(counts.away)},
                          {"kickOffs", counts.kickOffs}};
}

// Builds the whole state anew on each call. The printed report and the expectations both come from
// here, so a path that can be read off the printed report also works in an expectation, and a
// renamed key changes both. The ordered JSON type keeps the keys in the order they are added.
json fullReport(platform::Engine& engine) {
  json report;
  report["version"] = platform::kVersion;
  report["frames"] = engine.time().frameCount();
  report["gameTime"] = engine.time().gameTime();
  report["timeScale"] = engine.time().timeScale();
  report["seed"] = engine.random().seed();
  addShell(engine, report);
  const game::InGameState_Script* referee = game::referee(engine);
  if (referee) addReferee(*referee, report);
  if (const auto* ball = engine.world().findComponent<game::Sphere>())
    addBall(*ball, referee, report);
  addPlayers(engine, report);
  if (const auto* pitch = engine.world().findComponent<game::PitchGeometry>())
    addPitch(*pitch, report);
  if (const game::MatchStatistics* statistics = game::matchStatistics(engine))
    addStatistics(*statistics, report);
  return report;
}

// A JSON-pointer-like path: "/" separated keys and array indices, where an array of
// named objects may also be indexed by the name.
// What `path` names in the report, or null; a name that several items of a list share
// names none of them, and says so in `ambiguous`.
const json* find(const json& root, const std::string& path, std::string& ambiguous) {
  const json* at = &root;
  // Starting at 1 steps over the leading slash. "/footballers/3/state" is taken as footballers,
  // then 3, then state; an empty path never enters the loop and names the whole report.
  std::size_t start = 1;
  while (start <= path.size() && at) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string key = path.substr(start, end - start);
    start = end + 1;
    if (at->is_object()) {
      const auto found = at->find(key);
      at = found == at->end() ? nullptr : &*found;
    } else if (at->is_array()) {
      const json* next = nullptr;
      // A key of one to nine digits is a place in the list, and at most 999999999, so the
      // conversion cannot overflow. An item whose name is such a number can therefore be reached
      // only by its place. A place past the end leaves next null.
      if (!key.empty() && key.size() < 10 &&
          key.find_first_not_of("0123456789") == std::string::npos) {
        const std::size_t index = std::stoul(key);
        if (index < at->size()) next = &(*at)[index];
      } else {
        int named = 0;
        // The search goes on after a match, because only the full count shows whether the name is
        // shared.
        for (const json& item : *at) {
          if (item.is_object() && item.contains("name") && item["name"] == key) {
            next = &item;
            ++named;
          }
        }
        if (named > 1) {
          // The cut takes off the key and the slash before it: for "/elements/Play", end is 14 and
          // the key has 4 characters, so the first 9, "/elements", are kept.
          ambiguous = std::to_string(named) + " items of " + path.substr(0, end - key.size() - 1) +
                      " are called \"" + key + "\" (name one by its place, as /elements/3)";
          return nullptr;
        }
      }
      at = next;
    } else {
      // A number, text, boolean or null has nothing beneath it, so a longer path such as /frames/0
      // ends in null.
      at = nullptr;
    }
    if (end == path.size()) break;
  }
  return at;
}

bool compare(const json& actual, const std::string& op, const json& wanted) {
  if (op == "==") return actual == wanted;
  if (op == "!=") return actual != wanted;
  const bool numbers = actual.is_number() && wanted.is_number();
  const bool texts = actual.is_string() && wanted.is_string();
  // Order has a meaning only between two numbers or two texts. Texts compare character by
  // character, so "10" comes before "9".
  if (!numbers && !texts) return false;
  if (op == "<") return actual < wanted;
  if (op == "<=") return actual <= wanted;
  if (op == ">") return actual > wanted;
  // An operator other than the five above is taken as >=, so the caller has to pass a known one.
  return actual >= wanted;
}

}  // namespace

std::string stateReport(platform::Engine& engine) {
  // Indented by two spaces for reading. The dump throws on text that is not valid UTF-8, which
  // holds for the other dumps here too.
  return fullReport(engine).dump(2) + "\n";
}

std::string traceLine(platform::Engine& engine) {
  const game::InGameState_Script* referee = game::referee(engine);
  const auto* ball = engine.world().findComponent<game::Sphere>();
  // An empty text tells the caller that there is no match to trace in this frame.
  if (!referee || !ball) return {};
  json line;
  line["frame"] = engine.time().frameCount();
  line["time"] = engine.time().gameTime();
  line["referee"] = game::toString(referee->state);
  line["score"] = {referee->score_Player, referee->score_Opponent};
  if (const game::Timer* clock = game::GameManager::shared(engine).TIMER.get())
    line["clock"] = clock->RemainingTime;
  const platform::Vec3 at = ball->transform().position();
  const platform::RigidBody* body = ball->body();
  // Three plain numbers make p an array. The ball keeps its height, whereas the footballers and
  // keepers below give only x and z.
  line["ball"] = {{"p", {rounded(at.x), rounded(at.y), rounded(at.z)}},
                  {"kinematic", body && body->isKinematic()},
                  {"owner", nameOf(ball->owner)}};
  json players = json::array();
  for (const game::Player_Script* player : engine.world().findComponents<game::Player_Script>()) {
    const platform::Vec3 p = player->transform().position();
    players.push_back({{"n", player->object().name()},
                       {"home", player->isHome()},
                       {"s", game::toString(player->state)},
                       {"p", {rounded(p.x), rounded(p.z)}},
                       {"st", rounded(player->stamina)}});
  }
  // Keepers go into the same list after the footballers, marked by the keeper key and without
  // stamina.
  for (const game::GoalKeeper_Script* keeper :
       engine.world().findComponents<game::GoalKeeper_Script>()) {
    const platform::Vec3 p = keeper->transform().position();
    players.push_back({{"n", keeper->object().name()},
                       {"home", keeper->object().hasTag(game::kHomeKeeperTag)},
                       {"keeper", true},
                       {"s", game::toString(keeper->state)},
                       {"p", {rounded(p.x), rounded(p.z)}}});
  }
  line["players"] = std::move(players);
  // Dumped without an indent, which keeps the record on a single line: line breaks inside texts
  // are escaped.
  return line.dump();
}

std::string eventLine(platform::Engine& engine, const platform::EventRecord& event) {
  json line;
  line["frame"] = engine.time().frameCount();
  line["time"] = engine.time().gameTime();
  line["type"] = event.type;
  // Fields go in beside frame, time and type, so a field with one of those names would replace it.
  // The visitor stores each value as the JSON kind that matches its own type.
  for (const platform::EventField& field : event.fields)
    std::visit([&](const auto& value) { line[field.name] = value; }, field.value);
  return line.dump();
}

// Gives nothing when the expectation holds, otherwise a sentence that says what was expected and
// what was found. Each call builds a full report, so many expectations in one frame repeat that
// work.
std::optional<std::string> failedExpectation(platform::Engine& engine, const std::string& path,
                                             const std::string& op, const std::string& valueJson) {
  // Exceptions are turned off, so malformed text gives a discarded value instead of a throw. The
  // value must be JSON, so a text needs its own quotes.
  const json wanted = json::parse(valueJson, nullptr, false);
  const json report = fullReport(engine);
  std::string ambiguous;
  // The result points into the report, which therefore has to stay alive until the message is
  // built.
  const json* actual = find(report, path, ambiguous);
  const std::string said = "expect " + path + " " + op + " " + valueJson;
  // Tested before the null check, since find returns null for a shared name as well and the
  // message would otherwise say that nothing is there.
  if (!ambiguous.empty()) return said + " failed: " + ambiguous;
  if (!actual) return said + " failed: the state report has nothing at " + path;
  if (compare(*actual, op, wanted)) return std::nullopt;
  return said + " failed: it is " + actual->dump();
}

}  // namespace automation
