#include "automation/observation.h"

#include <string>

#include "automation/json_writer.h"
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

void flat(JsonWriter& out, platform::Vec3 v) {
  out.beginArray().value(v.x).value(v.z).endArray();
}

void whole(JsonWriter& out, platform::Vec3 v) {
  out.beginArray().value(v.x).value(v.y).value(v.z).endArray();
}

void objectName(JsonWriter& out, const platform::ObjectRef& object) {
  if (object) {
    out.value(object->name());
  } else {
    out.null();
  }
}

// The set-piece prompt's words, or the kick-off prompt's, or nothing.
void prompt(JsonWriter& out, platform::Engine& engine) {
  if (const auto* signs = engine.world().findComponent<game::SetPieceSigns>()) {
    const platform::Text* text = signs->prompt.get();
    if (text && text->object().activeInHierarchy() && !text->text.empty()) {
      out.value(text->text);
      return;
    }
  }
  if (!usableControls(engine, "Tap to kick off").empty()) {
    out.value("Tap to kick off");
  } else {
    out.null();
  }
}

void buttons(JsonWriter& out, platform::Engine& engine) {
  out.beginArray();
  for (const ScreenElement& element : visibleElements(engine)) {
    if (!element.usable) continue;
    const platform::Rect& r = element.rect;
    out.beginObject().key("label").value(element.text.empty() ? element.name : element.text);
    out.key("rect").beginArray().value(r.x).value(r.y).value(r.width).value(r.height).endArray();
    out.endObject();
  }
  out.endArray();
}

void footballers(JsonWriter& out, platform::Engine& engine) {
  out.beginArray();
  for (const game::Player_Script* player : engine.world().findComponents<game::Player_Script>()) {
    const platform::Transform& t = player->transform();
    const platform::Vec3 v = player->velocity();
    out.beginObject().key("n").value(player->object().name());
    out.key("home").value(player->isHome()).key("s").value(game::toString(player->state));
    out.key("p");
    flat(out, t.position());
    out.key("facing");
    flat(out, t.forward());
    out.key("speed").value(platform::length(platform::Vec3(v.x, 0.0f, v.z)));
    out.key("st").value(player->stamina).endObject();
  }
  for (const game::GoalKeeper_Script* keeper :
       engine.world().findComponents<game::GoalKeeper_Script>()) {
    const platform::Transform& t = keeper->transform();
    out.beginObject().key("n").value(keeper->object().name());
    out.key("home").value(keeper->object().hasTag(game::kHomeKeeperTag)).key("keeper").value(true);
    out.key("s").value(game::toString(keeper->state)).key("p");
    flat(out, t.position());
    out.key("facing");
    flat(out, t.forward());
    out.endObject();
  }
  out.endArray();
}

}  // namespace

void writeObservation(platform::Engine& engine, JsonWriter& out) {
  out.beginObject();
  out.key("frame").value(static_cast<unsigned long long>(engine.time().frameCount()));
  out.key("time").value(engine.time().gameTime());
  out.key("screen");
  if (const game::UIManager* ui = game::screens(engine)) {
    out.value(game::toString(ui->CurrentScreen()));
  } else {
    out.null();
  }
  out.key("advert").value(engine.adverts().showing());
  out.key("prompt");
  prompt(out, engine);
  out.key("buttons");
  buttons(out, engine);
  const game::InGameState_Script* referee = game::referee(engine);
  const auto* ball = engine.world().findComponent<game::Sphere>();
  if (referee && ball) {
    out.key("referee").value(game::toString(referee->state));
    out.key("score").beginArray().value(referee->score_Player).value(referee->score_Opponent);
    out.endArray();
    if (const game::Timer* clock = game::GameManager::shared(engine).TIMER.get())
      out.key("clock").value(clock->RemainingTime);
    const platform::RigidBody* body = ball->body();
    out.key("ball").beginObject().key("p");
    whole(out, ball->transform().position());
    out.key("v");
    whole(out, body ? body->velocity() : platform::Vec3(0.0f));
    out.key("owner");
    objectName(out, ball->owner);
    out.endObject().key("controlled");
    objectName(out, ball->inputPlayer);
    const platform::Transform& view = referee->transform();
    out.key("camera").beginObject().key("right");
    flat(out, view.right());
    out.key("forward");
    flat(out, view.forward());
    out.endObject().key("footballers");
    footballers(out, engine);
  }
  out.endObject();
}

}  // namespace automation
