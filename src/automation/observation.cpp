/*
 * Writes the running match and the screen around it as one JSON object for each call. The write
 * method first refreshes the cached references, then gathers the visible elements once, so the
 * prompt and the button list come from the same moment. The shell's keys are written with or
 * without a match, and the match's keys follow only when both a referee and a ball are there.
 * Everything goes straight to the writer in order, so a helper called after a key has to write
 * exactly one value on each of its paths.
 */
#include "automation/observation.h"

#include <algorithm>
#include <string>

#include "automation/json_writer.h"
#include "automation/screen_elements.h"
#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "platform/ads/advert_display.h"
#include "platform/engine.h"
#include "platform/physics/rigid_body.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "platform/world.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"
#include "shell/game_manager.h"
#include "shell/set_piece_signs.h"
#include "shell/timer.h"
#include "shell/ui_manager.h"

namespace automation {

namespace {

// The height is dropped: (3, 0.2, -7) comes out as [3, -7].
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
    // The caller has already written the key, so an empty reference still needs a value here.
    out.null();
  }
}

// The set-piece prompt's words, or the kick-off prompt's, or nothing.
void prompt(JsonWriter& out, const game::SetPieceSigns* signs,
            const std::vector<ScreenElement>& elements) {
  // The sign's words count only while its object is active in the hierarchy and the text is not
  // empty; they come before the kick-off words when both could show.
  const platform::Text* text = signs ? signs->prompt.get() : nullptr;
  if (text && text->object().activeInHierarchy() && !text->text.empty()) {
    out.value(text->text);
  } else if (std::any_of(elements.begin(), elements.end(), [](const ScreenElement& element) {
               return isUsableControl(element, "Tap to kick off");
             })) {
    out.value("Tap to kick off");
  } else {
    out.null();
  }
}

void buttons(JsonWriter& out, const std::vector<ScreenElement>& elements) {
  out.beginArray();
  for (const ScreenElement& element : elements) {
    if (!element.usable) continue;
    const platform::Rect& r = element.rect;
    // A control without words of its own, such as an icon, goes by its object's name.
    out.beginObject().key("label").value(element.text.empty() ? element.name : element.text);
    out.key("rect").beginArray().value(r.x).value(r.y).value(r.width).value(r.height).endArray();
    out.endObject();
  }
  out.endArray();
}

}  // namespace

// The cached references hold until the world's structure version moves. The lists are emptied
// before they are refilled, or the footballers of the previous structure would stay beside the new
// ones.
void Observer::lookUp(platform::Engine& engine) {
  const platform::World& world = engine.world();
  if (seenVersion_ == world.structureVersion()) return;
  seenVersion_ = world.structureVersion();

  players_.clear();
  world.forEachComponent<game::Player_Script>(
      [&](game::Player_Script& p) { players_.emplace_back(&p); });
  keepers_.clear();
  world.forEachComponent<game::GoalKeeper_Script>(
      [&](game::GoalKeeper_Script& k) { keepers_.emplace_back(&k); });
  signs_ = world.findComponent<game::SetPieceSigns>();
  ball_ = world.findComponent<game::Sphere>();
}

void Observer::footballers(JsonWriter& out) const {
  out.beginArray();
  for (const platform::Ref<game::Player_Script>& ref : players_) {
    const game::Player_Script* player = ref.get();
    // A reference that no longer leads to a footballer is left out, so the array has no null
    // entries.
    if (!player) continue;
    const platform::Transform& t = player->transform();
    const platform::Vec3 v = player->velocity();
    out.beginObject().key("n").value(player->object().name());
    out.key("home").value(player->isHome()).key("s").value(game::toString(player->state));
    out.key("p");
    flat(out, t.position());
    out.key("facing");
    flat(out, t.forward());
    // Speed is measured across the ground: a velocity of (3, 2, 4) gives 5, the rise or fall left
    // out.
    out.key("speed").value(platform::length(platform::Vec3(v.x, 0.0f, v.z)));
    out.key("st").value(player->stamina).endObject();
  }
  // Keepers share the footballers' array and are told apart by the keeper key. Their side is read
  // from the tag, and they carry no speed or stamina.
  for (const platform::Ref<game::GoalKeeper_Script>& ref : keepers_) {
    const game::GoalKeeper_Script* keeper = ref.get();
    if (!keeper) continue;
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

void Observer::write(platform::Engine& engine, JsonWriter& out) {
  lookUp(engine);
  const std::vector<ScreenElement> elements = visibleElements(engine);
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
  prompt(out, signs_.get(), elements);
  out.key("buttons");
  buttons(out, elements);
  const game::InGameState_Script* referee = game::referee(engine);
  const game::Sphere* ball = ball_.get();
  // Without a match these keys are absent rather than null, so a reader has to test for them.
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
    // The axes come from the transform of the object that holds the match state. Dropping the
    // height does not stretch them back to unit length: a forward of (0, -0.6, 0.8) is written as
    // [0, 0.8].
    flat(out, view.right());
    out.key("forward");
    flat(out, view.forward());
    out.endObject().key("footballers");
    footballers(out);
  }
  out.endObject();
}

}  // namespace automation
