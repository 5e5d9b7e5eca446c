/*
 * Turns what enters or leaves the pitch's volumes into calls on the referee, the keepers and the
 * score. A line volume acts while play is on: it logs the call, frees the ball from its owner,
 * stores what the restart needs and stops play. A goal volume also scores, shows the banner and,
 * at three goals, ends the match, then stops play with GOAL. While the ball stays in the goal, the
 * net is reshaped around it. The referee's state is what keeps one exit or one goal from being
 * called again.
 */
#include "match/pitch_triggers.h"

#include "ball/sphere.h"
#include "common/game_host.h"
#include "match/goal_banner.h"
#include "match/in_game_state_script.h"
#include "match/match_on.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/events.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"
#include "platform/world.h"
#include "players/clip_names.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"

namespace game {

using platform::Vec3;

namespace {

// A field player who runs into a touchline or goal-line volume without the ball turns
// back to his spot and cannot be chosen for half a second.
void turnBack(platform::SceneObject& runner, const Sphere& ball) {
  if (!runner.hasTag(kHomeTeamTag) && !runner.hasTag(kAwayTeamTag)) return;
  // The carrier is spared: he may run over the line with the ball, and that is a matter for the
  // ball's own call.
  if (ball.owner == &runner) return;
  if (Player_Script* player = runner.getComponent<Player_Script>()) {
    player->temporallyUnselectable = true;
    player->timeToBeSelectable = 0.5f;
    player->state = Player_State::GO_ORIGIN;
  }
}

// Tells the event log where the ball was, how fast it went and who touched it last when a
// line's volume called it out (or in), so that a reader can check the call.
void reportCall(platform::Engine& engine, const char* line, const Sphere& ball,
                const InGameState_Script& ref) {
  platform::EventLog& events = engine.events();
  if (!events.listened()) return;
  const Vec3 at = ball.transform().position();
  const platform::RigidBody* body = ball.body();
  const Vec3 going = body ? body->velocity() : Vec3(0.0f);
  // Where the last step before this one left it: a carried ball may have been put over the
  // line in between, by its carrier's run.
  const Vec3 from = body ? body->previousStepEnd() : at;

  std::vector<platform::EventField> fields = {{"line", line},    {"x", at.x},
                                              {"y", at.y},       {"z", at.z},
                                              {"fromX", from.x}, {"fromZ", from.z},
                                              {"vx", going.x},   {"vy", going.y},
                                              {"vz", going.z},   {"state", toString(ref.state)}};

  if (const platform::SceneObject* toucher = ref.lastTouched.get()) {
    fields.emplace_back("lastTouched", toucher->name());
    const bool home = toucher->hasTag(kHomeTeamTag) || toucher->hasTag(kHomeKeeperTag);
    fields.emplace_back("lastTouchedTeam", home ? "home" : "away");
  }
  events.emit("call", std::move(fields));
}

}  // namespace

void Banda_Script::onFirstFrame() {
  sphere = engine().world().findComponent<Sphere>();
}

void Banda_Script::onTriggerEnter(platform::Collider& other) {
  InGameState_Script* ref = referee(engine());
  Sphere* ball = sphere.get();
  // Outside PLAYING the volume ignores everyone, so footballers crossing the line during a restart
  // are not turned back.
  if (!ref || !ball || ref->state != InGameState::PLAYING) return;
  turnBack(other.object(), *ball);
  if (other.object().hasTag(kBallTag)) callOut(*ref, *ball);
}

// A ball that went over while a set piece was being taken, when no line calls anything,
// is still out once play is back on.
void Banda_Script::onTriggerStay(platform::Collider& other) {
  InGameState_Script* ref = referee(engine());
  Sphere* ball = sphere.get();
  if (ref && ball && ref->state == InGameState::PLAYING && other.object().hasTag(kBallTag))
    callOut(*ref, *ball);
}

void Banda_Script::callOut(InGameState_Script& ref, Sphere& ball) {
  // Logged before the owner is cleared and play is stopped, so that the entry shows the referee's
  // state at the moment of the call.
  reportCall(engine(), "touchline", ball, ref);
  ball.owner.reset();
  ref.stopPlay(InGameState::SAQUE_BANDA);
  // The sign of x later names the touchline in the statistics, and z decides the thrower when
  // nobody has touched the ball: z = -10 gives it to the home team.
  ref.postionBanda = ball.transform().position();
}

void Corner_Script::onFirstFrame() {
  sphere = engine().world().findComponent<Sphere>();
}

void Corner_Script::onTriggerEnter(platform::Collider& other) {
  InGameState_Script* ref = referee(engine());
  Sphere* ball = sphere.get();
  if (!ref || !ball || ref->state == InGameState::GOAL) return;
  if (ref->state == InGameState::PLAYING) turnBack(other.object(), *ball);
  if (other.object().hasTag(kBallTag) && ref->state == InGameState::PLAYING) callOut(*ref, *ball);
}

// As for a touchline: over during a set piece, it is out once play is back on.
void Corner_Script::onTriggerStay(platform::Collider& other) {
  InGameState_Script* ref = referee(engine());
  Sphere* ball = sphere.get();
  if (ref && ball && ref->state == InGameState::PLAYING && other.object().hasTag(kBallTag))
    callOut(*ref, *ball);
}

void Corner_Script::callOut(InGameState_Script& ref, Sphere& ball) {
  reportCall(engine(), "goal line", ball, ref);
  ball.owner.reset();
  // The referee learns here which end the ball left by: area, goal-kick spot, keeper and the
  // volume itself, whose tag the statistics read to tell the ends apart.
  ref.areaCorner = area;
  ref.saque_porteria = punto_saque_puerta;
  ref.goalKeeper = goalKeeper;
  ref.cornerTrigger = &object();
  const Vec3 at = ball.transform().position();
  const float toDown =
      downPosition ? platform::distance(at, downPosition->transform().position()) : 0.0f;
  const float toUp = upPosition ? platform::distance(at, upPosition->transform().position()) : 0.0f;
  // The corner nearer to the ball is taken: with 30 to the down position and 12 to the up one, up
  // is chosen. A tie goes to down.
  ref.cornerSource = toDown > toUp ? upPosition : downPosition;
  ref.stopPlay(InGameState::CORNER);
}

void Goal_Script::onFirstFrame() {
  sphere = engine().world().findComponent<Sphere>();
  // The undeformed net is kept because each bulge is worked out from it; starting from the last
  // bulge would let the deformation pile up.
  if (platform::MeshFilter* net = red.get()) arrayOriginalVertices = net->mesh().vertices;
}

void Goal_Script::countGoal(InGameState_Script& score, bool home) {
  // Raised first, so the banner announces the new score. `home` is the side that scored, not the
  // side whose goal it is.
  ++(home ? score.score_Player : score.score_Opponent);
  score.goalFor(home);
  platform::SceneObject* banner = Goal_Image.get();
  GoalBanner* words = banner ? banner->getComponent<GoalBanner>() : nullptr;
  if (words) {
    words->announce(home, score.score_Player, score.score_Opponent);
  } else if (platform::AudioSource* sound = GoalSound.get()) {
    sound->play();
  }
  if (banner) banner->setActive(true);
  callAfter("Off", 3.0f, [this] { Off(); });
}

void Goal_Script::Off() {
  if (platform::SceneObject* banner = Goal_Image.get()) banner->setActive(false);
}

void Goal_Script::endMatchAtThree() {
  InGameState_Script* score = ingame.get();
  GameHost* host = gameHost(engine());
  if (!score || !host) return;
  // The opponent's score is looked at first. 2-3 gives GAME_OVER, 3-1 gives SUCCESS, and 2-2
  // returns without a result.
  const bool lost = score->score_Opponent >= 3;
  if (!lost && score->score_Player < 3) return;
  const GAME_STATUS result = lost ? GAME_STATUS::GAME_OVER : GAME_STATUS::SUCCESS;
  host->decided(result);
  score->FinalWhistle();
  // The deciding goal has its banner and its sound before the result takes the screen.
  callAfter("ShowResult", kResultDelay, [this, result] {
    // The host is looked up again when the delay is over, since the pointer found above may no
    // longer hold by then.
    if (GameHost* shown = gameHost(engine())) shown->showResult(result);
  });
}

void Goal_Script::onTriggerEnter(platform::Collider& other) {
  if (!other.object().hasTag(kBallTag)) return;
  Sphere* ball = sphere.get();
  InGameState_Script* ref = referee(engine());
  if (!ball || !ref) return;
  reportCall(engine(), "goal", *ball, *ref);
  ball->owner.reset();
  if (GoalKeeper_Script* keeper = goalkeeper(goalKeeper)) {
    keeper->state = GoalKeeper_State::SAQUE_PUERTA;
    if (auto* clips = keeper->object().getComponent<platform::Animation>())
      clips->playQueued(clips::kIdle);
  }
  InGameState_Script* score = ingame.get();
  if (matchStillOn(engine())) {
    // A ball that enters again while the state is still GOAL adds nothing to the score.
    const bool counts = ref->state != InGameState::GOAL && score;
    // The goal's keeper decides who scores, not the last toucher, so an own goal counts for the
    // other side.
    if (counts && goalKeeper && goalKeeper->hasTag(kAwayKeeperTag)) countGoal(*score, true);
    if (counts && goalKeeper && goalKeeper->hasTag(kHomeKeeperTag)) countGoal(*score, false);
    endMatchAtThree();
  }
  // Comes last because the check above needs the state from before this goal.
  ref->stopPlay(InGameState::GOAL);
}

void Goal_Script::onTriggerStay(platform::Collider& other) {
  if (other.object().hasTag(kBallTag)) bulgeNet();
}

void Goal_Script::bulgeNet() {
  platform::MeshFilter* net = red.get();
  Sphere* ball = sphere.get();
  if (!net || !ball) return;
  platform::Mesh& mesh = net->mesh();
  const std::size_t count = std::min(mesh.vertices.size(), arrayOriginalVertices.size());
  std::vector<Vec3> vertices = mesh.vertices;
  const platform::Transform& frame = net->transform();
  const Vec3 ballAt = ball->transform().position();
  const Vec3 ballLocal = frame.inverseTransformPoint(ballAt);
  platform::RigidBody* body = ball->body();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3 rest = arrayOriginalVertices[i];
    // Measured in world space, while the offset below is in the net's own frame, where the
    // vertices live.
    const float d = platform::distance(frame.transformPoint(rest), ballAt);
    vertices[i] = rest;
    if (d >= 3.0f || i >= mesh.normals.size()) continue;
    const Vec3 offset = ballLocal - rest;
    // Moves only vertices whose normal points towards the ball's side; the others keep their rest
    // position.
    if (glm::dot(offset, mesh.normals[i]) <= 0.0f) continue;
    // In an unscaled net the shift is d / (d + 0.1), always under one unit: about 0.97 at a
    // distance of 2.9, and 0.8 at 0.4.
    vertices[i] = rest + offset / (d + 0.1f);
    if (body) body->setDrag(3.0f);
  }
  mesh.setVertices(std::move(vertices));
}

void Area_Script::onTriggerExit(platform::Collider& other) {
  platform::SceneObject& leaving = other.object();
  // Footballers and the ball may leave the area without effect.
  if (!leaving.hasTag(kHomeKeeperTag) && !leaving.hasTag(kAwayKeeperTag)) return;
  if (GoalKeeper_Script* keeper = leaving.getComponent<GoalKeeper_Script>())
    keeper->state = GoalKeeper_State::GO_ORIGIN;
}

}  // namespace game
