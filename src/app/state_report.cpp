// Builds the state report with nlohmann-json (kept to this one file of the app).
#include "app/state_report.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "platform/engine.h"
#include "platform/physics/rigid_body.h"
#include "players/player_script.h"
#include "shell/game_manager.h"
#include "shell/timer.h"
#include "shell/ui_manager.h"

namespace app {

namespace {

using nlohmann::json;

json vec(platform::Vec3 v) {
  return json::array({v.x, v.y, v.z});
}

// An empty reference becomes a JSON null, so the key is still there: a reader can tell that nobody
// owns the ball from a report that has no ball.
json nameOf(const platform::ObjectRef& object) {
  return object ? json(object->name()) : json(nullptr);
}

}  // namespace

// Collects the run's state into one JSON object. The game, screen, remainingTime, referee and ball
// keys appear only when the object behind them exists, so a reader must allow for their absence,
// as in a scene without a ball. The frames, gameTime, seed and footballers keys are written every
// time.
std::string stateReport(platform::Engine& engine) {
  json report;
  report["frames"] = engine.time().frameCount();
  report["gameTime"] = engine.time().gameTime();
  report["seed"] = engine.random().seed();
  if (const game::GameManager* manager = game::GameManager::Instance(engine)) {
    report["game"] = {{"gameStatus", game::toString(manager->gameStatus)},
                      {"currentLevel", manager->currentLevel},
                      {"selectedTeam", manager->selectedTeam}};
  }
  if (const game::UIManager* ui = game::screens(engine)) report["screen"] = game::toString(ui->CurrentScreen());
  if (const game::Timer* clock = game::GameManager::shared(engine).TIMER.get())
    report["remainingTime"] = clock->RemainingTime;
  if (const game::InGameState_Script* referee = game::referee(engine)) {
    report["referee"] = {{"state", game::toString(referee->state)},
                         {"score_Player", referee->score_Player},
                         {"score_Opponent", referee->score_Opponent},
                         {"lastTouched", nameOf(referee->lastTouched)}};
  }
  if (const auto* ball = engine.world().findComponent<game::Sphere>()) {
    // A ball without a body is reported with zero velocity, so the key keeps its three numbers.
    const platform::RigidBody* body = ball->body();
    report["ball"] = {{"position", vec(ball->transform().position())},
                      {"velocity", vec(body ? body->velocity() : platform::Vec3(0.0f))},
                      {"owner", nameOf(ball->owner)},
                      {"inputPlayer", nameOf(ball->inputPlayer)}};
  }
  // Made as an array from the start, so that with no players the report says [] and not null.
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
  // Indented by two spaces, with a newline to end the last line.
  return report.dump(2) + "\n";
}

bool writeStateReport(platform::Engine& engine, const std::string& file, std::string& error) {
  // Opening empties an existing file, so a new report replaces the old one and is not added to it.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // The report is not built at all when the file did not open.
  if (out) out << stateReport(engine);
  if (!out) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace app
