/*
 * Runs matches for an outside program, one JSON request and one JSON reply at a time. handle()
 * parses the line, picks the operation and turns a BadRequest or a wrongly typed field into an
 * error reply. reset() prepares a whole new match before it replaces the current one; step() sets
 * the input and then runs frames of a fixed length. Both of them, and observe, answer through
 * Match::reply(), which also moves the baseline that the next reward is counted from.
 */
#include "automation/agent.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "ads/ad_pacing.h"
#include "automation/json_writer.h"
#include "automation/observation.h"
#include "automation/screen_elements.h"
#include "content/game_content.h"
#include "match/in_game_state_script.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/key_axes.h"
#include "platform/settings_store.h"
#include "shell/player_settings.h"
#include "shell/screens/settings.h"
#include "shell/ui_manager.h"

namespace automation {

namespace {

using json = nlohmann::ordered_json;

constexpr double kFrameTime = 1.0 / 60.0;
// At 60 frames a second this is nearly 28 minutes of game time in one request.
constexpr int kMostFramesPerStep = 100000;
// A match's scene takes this long to load and reach open play.
constexpr int kMostFramesToOpenPlay = 60 * 10;

// A request that cannot be carried out; its text is the reply's error.
struct BadRequest {
  std::string why;
};

json errorReply(const std::string& why) {
  return {{"error", why}};
}

// A missing field gives `fallback`, which is not checked against the range. A present one must be
// written as an integer: 6 is accepted, 6.0 is refused.
long long wholeIn(const json& request, const char* field, long long fallback, long long least,
                  long long most) {
  if (!request.contains(field)) return fallback;
  const json& value = request[field];
  if (!value.is_number_integer() || value.get<long long>() < least || value.get<long long>() > most)
    throw BadRequest{std::string(field) + " must be a whole number from " + std::to_string(least) +
                     " to " + std::to_string(most)};
  return value.get<long long>();
}

bool flagIn(const json& request, const char* field) {
  if (!request.contains(field)) return false;
  if (!request[field].is_boolean()) throw BadRequest{std::string(field) + " must be true or false"};
  return request[field].get<bool>();
}

// Easy, Normal or Hard as the settings store keeps them (1 to 3).
int choiceIn(const json& request, const char* field) {
  if (!request.contains(field)) return 1;
  for (int choice = 1; choice <= 3; ++choice) {
    if (request[field] == game::SettingsMenu::choiceLabel(choice)) return choice;
  }
  throw BadRequest{std::string(field) + " must be \"Easy\", \"Normal\" or \"Hard\""};
}

// A finite number outside the range is clamped, not refused: 3 becomes 1.
float axisIn(const json& value) {
  if (!value.is_number() || !std::isfinite(value.get<double>()))
    throw BadRequest{"stick must be two numbers from -1 to 1"};
  return std::clamp(value.get<float>(), -1.0f, 1.0f);
}

// Acts only on a change, so a key held over several steps is pressed once and not again at each
// step.
void setKey(platform::Input& input, platform::Key key, bool held) {
  if (held && !input.keyHeld(key)) input.pressKey(key);
  if (!held && input.keyHeld(key)) input.releaseKey(key);
}

}  // namespace

// One running match, with what has to survive from one reply to the next.
struct Agent::Match {
  std::unique_ptr<platform::Engine> engine;
  // Goal difference at the last reply.
  int lastDifference = 0;

  int difference() const {
    const game::InGameState_Script* referee = game::referee(*engine);
    // Without a referee in the scene there is no score to read. The last difference stands in,
    // which makes the reward 0 instead of undoing the goals so far.
    return referee ? referee->score_Player - referee->score_Opponent : lastDifference;
  }
  bool ended() const { return game::atAnEndScreen(*engine); }
  // The reply to reset, step and observe, in `out` (kept from one reply to the next, so
  // that its text seldom grows).
  std::string& reply() {
    const int difference = this->difference();
    out.clear();
    out.beginObject().key("observation");
    observer.write(*engine, out);
    // Going from 1-0 to 1-2 takes the difference from 1 to -1, a reward of -2.
    out.key("reward").value(difference - lastDifference).key("done").value(ended()).endObject();
    // Any reply uses up the reward, an observe too: a step straight after it counts only the goals
    // scored since.
    lastDifference = difference;
    return out.text();
  }
  JsonWriter out;
  Observer observer;
};

Agent::Agent(EngineMaker makeEngine) : makeEngine_(std::move(makeEngine)) {}
// Defined here because unique_ptr can only delete Match where the type is complete.
Agent::~Agent() = default;

namespace {

void applyTouches(platform::Engine& engine, const json& touches) {
  if (!touches.is_array()) throw BadRequest{"touches must be a list"};
  platform::Input& input = engine.input();
  const float height = static_cast<float>(engine.screen().height);
  // The whole list is applied in order before the step's first frame, so a down and an up in one
  // request have no frame between them.
  for (const json& touch : touches) {
    if (!touch.is_object() || !touch.contains("phase") || !touch["x"].is_number() ||
        !touch["y"].is_number())
      throw BadRequest{
          "a touch is {\"finger\": N, \"phase\": \"down|move|up\", \"x\": X, \"y\": Y}"};
    const int finger = static_cast<int>(wholeIn(touch, "finger", 0, 0, 99));
    // Requests count y from the top, the engine from the bottom: on a screen 720 high, y 600
    // becomes 120.
    const platform::Vec2 at(touch["x"].get<float>(), height - touch["y"].get<float>());
    const json& phase = touch["phase"];
    if (phase == "down") {
      input.fingerDown(finger, at);
    } else if (phase == "move") {
      input.fingerMove(finger, at);
    } else if (phase == "up") {
      input.fingerUp(finger, at);
    } else {
      throw BadRequest{"a touch's phase is down, move or up"};
    }
    input.setDeviceInUse(platform::InputDevice::Touch);
  }
}

}  // namespace

std::string Agent::handle(const std::string& line, bool& closed) {
  json request;
  try {
    request = json::parse(line);
  } catch (const json::parse_error&) {
    return errorReply("a request is one JSON object a line").dump();
  }
  try {
    if (!request.is_object() || !request.contains("op") || !request["op"].is_string())
      throw BadRequest{"a request needs \"op\": reset, step, observe or close"};
    const std::string op = request["op"];
    if (op == "close") {
      // Works without a match too; if there is one, its engine is destroyed here.
      closed = true;
      match_.reset();
      return json{{"closed", true}}.dump();
    }
    if (op == "reset") return reset(request);
    // Stands before the remaining operations because they use match_ unchecked.
    if (!match_) throw BadRequest{op + " before reset: reset starts a match"};
    if (op == "observe") return match_->reply();
    if (op == "step") return step(request);
    throw BadRequest{"unknown op \"" + op + "\": reset, step, observe or close"};
  } catch (const BadRequest& bad) {
    return errorReply(bad.why).dump();
  } catch (const json::exception& error) {
    return errorReply(std::string("a field has the wrong type: ") + error.what()).dump();
  }
}

std::string Agent::reset(const json& request) {
  // The upper limit is the largest 32-bit unsigned value, so the cast loses nothing.
  const auto seed = static_cast<std::uint32_t>(wholeIn(request, "seed", 1, 0, 4294967295LL));
  content::StartChoice choice;
  choice.level = static_cast<int>(wholeIn(request, "level", 1, 1, 10));
  choice.team = static_cast<int>(wholeIn(request, "team", 1, 1, 4));
  const int difficulty = choiceIn(request, "difficulty");
  const int controls = choiceIn(request, "controls");
  const std::string start = request.value("start", std::string("match"));
  const auto points = content::startPoints();
  if (std::find(points.begin(), points.end(), start) == points.end())
    throw BadRequest{"start must be splash, menu, match or extras"};
  const bool adverts = flagIn(request, "adverts");

  // Built aside and moved into match_ at the end: if a later check throws, the match already
  // running stays as it was. Until then two engines can exist at once.
  auto match = std::make_unique<Match>();
  match->engine = makeEngine_(seed);
  if (!match->engine) throw BadRequest{"the game's data files are broken (see standard error)"};

  platform::Engine& engine = *match->engine;
  // Stored before startAt(), so the chosen settings are in place when the start point loads.
  engine.store().setInts(
      {{game::SettingsKeys::DIFFICULTY, difficulty}, {game::SettingsKeys::CONTROLS, controls}});
  if (!adverts) game::adPacing(engine).interstitials = false;
  if (!content::startAt(engine, start, choice)) throw BadRequest{"the start point did not load"};
  // A match starts in open play, past its loading wait.
  for (int frame = 0; frame < kMostFramesToOpenPlay; ++frame) {
    engine.runFrame(kFrameTime);
    const game::InGameState_Script* referee = game::referee(engine);
    if (start != "match" || (referee && referee->state == game::InGameState::PLAYING &&
                             usableControls(engine, "Tap to kick off").empty()))
      break;
  }
  match_ = std::move(match);
  // Sets the baseline to the starting score, so the first reply's reward is 0.
  match_->lastDifference = match_->difference();
  return match_->reply();
}

std::string Agent::step(const json& request) {
  const auto frames = wholeIn(request, "frames", 1, 1, kMostFramesPerStep);
  platform::Engine& engine = *match_->engine;
  platform::Input& input = engine.input();
  float x = 0.0f;
  float y = 0.0f;
  if (request.contains("stick")) {
    const json& stick = request["stick"];
    if (!stick.is_array() || stick.size() != 2) throw BadRequest{"stick must be [x, y]"};
    x = axisIn(stick[0]);
    y = axisIn(stick[1]);
  }
  // A flag left out counts as released. After a step with shoot true, a step without it lets the
  // key go before its first frame.
  const bool pass = flagIn(request, "pass");
  const bool shoot = flagIn(request, "shoot");
  // The frame count, stick and keys have been checked by now, so a mistake in those leaves the
  // input untouched.
  if (request.contains("touches")) applyTouches(engine, request["touches"]);
  // The keys a player has: held through the step; a shot leaves as shoot is let go.
  setKey(input, platform::Key::Space, pass);
  setKey(input, platform::Key::LeftControl, shoot);
  // Comes after the touches, so a step with both counts as keyboard play. With no key and a
  // centred stick, the device in use stays as it was.
  if (pass || shoot || x != 0.0f || y != 0.0f)
    input.setDeviceInUse(platform::InputDevice::Keyboard);
  // Stops early once an end screen is up. If one is up already, no frame runs and the reply still
  // comes.
  for (int frame = 0; frame < frames && !match_->ended(); ++frame) {
    input.setAxis(platform::kAxisHorizontal, x);
    input.setAxis(platform::kAxisVertical, y);
    engine.runFrame(kFrameTime);
  }
  return match_->reply();
}

}  // namespace automation
