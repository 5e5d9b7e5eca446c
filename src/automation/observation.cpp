#include "automation/observation.h"

#include <string>

#include "automation/screen_elements.h"
#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "platform/engine.h"
#include "platform/physics/rigid_body.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"
#include "shell/game_manager.h"
#include "shell/set_piece_signs.h"
#include "shell/timer.h"
#include "shell/ui_manager.h"

namespace automation {

namespace {

using json = nlohmann::ordered_json;

json flat(platform::Vec3 v) {
  return json::array({v.x, v.z});
}

json objectName(const platform::ObjectRef& object) {
  return object ? json(object->name()) : json(nullptr);
}

// The set-piece prompt's words, or the kick-off prompt's, or nothing.
json prompt(platform::Engine& engine) {
  if (const auto* signs = engine.world().findComponent<game::SetPieceSigns>()) {
    const platform::Text* text = signs->prompt.get();
    if (text && text->object().activeInHierarchy() && !text->text.empty()) return text->text;
  }
  if (!usableControls(engine, "Tap to kick off").empty()) return "Tap to kick off";
  return nullptr;
}

json buttons(platform::Engine& engine) {
  json list = json::array();
  for (const ScreenElement& element : visibleElements(engine)) {
    if (!element.usable) continue;
    const platform::Rect& r = element.rect;
    list.push_back({{"label", element.text.empty() ? element.name : element.text},
                    {"rect", {r.x, r.y, r.width, r.height}}});
  }
  return list;
}

json footballers(platform::Engine& engine) {
  json list = json::array();
  for (const game::Player_Script* player : engine.world().findComponents<game::Player_Script>()) {
    const platform::Transform& t = player->transform();
    const platform::Vec3 v = player->velocity();
    list.push_back({{"n", player->object().name()},
                    {"home", player->isHome()},
                    {"s", game::toString(player->state)},
                    {"p", flat(t.position())},
                    {"facing", flat(t.forward())},
                    {"speed", platform::length(platform::Vec3(v.x, 0.0f, v.z))},
                    {"st", player->stamina}});
  }
  for (const game::GoalKeeper_Script* keeper :
       engine.world().findComponents<game::GoalKeeper_Script>()) {
    const platform::Transform& t = keeper->transform();
    list.push_back({{"n", keeper->object().name()},
                    {"home", keeper->object().hasTag(game::kHomeKeeperTag)},
                    {"keeper", true},
                    {"s", game::toString(keeper->state)},
                    {"p", flat(t.position())},
                    {"facing", flat(t.forward())}});
  }
  return list;
}

}  // namespace

json observation(platform::Engine& engine) {
  json seen;
  seen["frame"] = engine.time().frameCount();
  seen["time"] = engine.time().gameTime();
  const game::UIManager* ui = game::screens(engine);
  seen["screen"] = ui ? json(game::toString(ui->CurrentScreen())) : json(nullptr);
  seen["advert"] = engine.adverts().showing();
  seen["prompt"] = prompt(engine);
  seen["buttons"] = buttons(engine);
  const game::InGameState_Script* referee = game::referee(engine);
  const auto* ball = engine.world().findComponent<game::Sphere>();
  if (!referee || !ball) return seen;
  seen["referee"] = game::toString(referee->state);
  seen["score"] = {referee->score_Player, referee->score_Opponent};
  if (const game::Timer* clock = game::GameManager::shared(engine).TIMER.get())
    seen["clock"] = clock->RemainingTime;
  const platform::RigidBody* body = ball->body();
  const platform::Vec3 at = ball->transform().position();
  const platform::Vec3 going = body ? body->velocity() : platform::Vec3(0.0f);
  seen["ball"] = {{"p", {at.x, at.y, at.z}},
                  {"v", {going.x, going.y, going.z}},
                  {"owner", objectName(ball->owner)}};
  seen["controlled"] = objectName(ball->inputPlayer);
  const platform::Transform& view = referee->transform();
  seen["camera"] = {{"right", flat(view.right())}, {"forward", flat(view.forward())}};
  seen["footballers"] = footballers(engine);
  return seen;
}

}  // namespace automation
