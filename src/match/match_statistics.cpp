/*
 * Turns changes in the shared match state into per-side counts and event-log entries. The first
 * frame gathers the tagged footballers and keepers and notes the referee's state and score; each
 * late frame then compares the present values with the noted ones, and a difference becomes a
 * count, an event or both. Counting stops once the match is decided, while the events go on. The
 * referee script has to sit on the same object as this component, and tackles come in from outside
 * through recordTackle. summary turns the counts into text.
 */
#include "match/match_statistics.h"

#include <cstdio>

#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "match/match_on.h"
#include "match/restart_rules.h"
#include "platform/engine.h"
#include "platform/events.h"
#include "platform/physics/rigid_body.h"
#include "platform/time.h"
#include "platform/world.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"

namespace game {

namespace {

bool homeSide(const platform::SceneObject* member) {
  return member && (member->hasTag(kHomeTeamTag) || member->hasTag(kHomeKeeperTag));
}

const char* sideName(const platform::SceneObject* member) {
  if (!member) return "";
  return homeSide(member) ? "home" : "away";
}

// The member's name and side under `role` and `role`Team, when there is a member.
void addMember(std::vector<platform::EventField>& fields, const std::string& role,
               const platform::SceneObject* member) {
  if (!member) return;
  fields.emplace_back(role, member->name());
  fields.emplace_back(role + "Team", sideName(member));
}

// In both states the taker is read from candidateTosaqueBanda, for corners as well as throw-ins; a
// goal kick's taker is the referee's goalKeeper.
bool takesRestart(InGameState state) {
  return state == InGameState::SAQUE_BANDA_APUNTANDO || state == InGameState::CORNER_APUNTANDO;
}

bool isGoalKick(InGameState state) {
  // A range test: it relies on the goal-kick states standing together in InGameState, so a state
  // added between these two becomes a goal kick as well.
  return state >= InGameState::SAQUE_PUERTA && state <= InGameState::SAQUE_PUERTA_SACANDO;
}

}  // namespace

void reportRelease(platform::Engine& engine, const char* kind, const Sphere& ball,
                   const platform::SceneObject* to) {
  platform::EventLog& events = engine.events();
  if (!events.listened()) return;
  const platform::Vec3 at = ball.transform().position();
  std::vector<platform::EventField> fields = {
      {"kind", kind}, {"x", at.x}, {"y", at.y}, {"z", at.z}};
  if (to) fields.emplace_back("to", to->name());
  events.emit("release", std::move(fields));
}

// The component lives on the main camera's object, so the lookup goes through that tag; no such
// camera, or none with the component, gives null.
MatchStatistics* matchStatistics(platform::Engine& engine) {
  platform::SceneObject* camera = engine.world().findWithTag(kMainCameraTag);
  return camera ? camera->getComponent<MatchStatistics>() : nullptr;
}

void MatchStatistics::onFirstFrame() {
  // The -1 marks a member not looked at yet, so the state he starts in is noted without passing
  // for a change. The lists are filled once: a member tagged later is not watched.
  for (std::string_view tag : {kHomeTeamTag, kAwayTeamTag}) {
    for (const platform::ObjectRef& member : engine().world().referencesWithTag(tag))
      footballers_.push_back({member, -1});
  }
  for (std::string_view tag : {kHomeKeeperTag, kAwayKeeperTag}) {
    for (const platform::ObjectRef& member : engine().world().referencesWithTag(tag))
      keepers_.push_back({member, -1});
  }
  // Starting from the referee's present state and score keeps them from being reported as changes
  // on the first look.
  if (const InGameState_Script* ref = object().getComponent<InGameState_Script>()) {
    lastRefereeState_ = ref->state;
    lastHomeScore_ = ref->score_Player;
    lastAwayScore_ = ref->score_Opponent;
  }
}

bool MatchStatistics::matchGoesOn() const {
  return matchUndecided(engine());
}

// Whoever lacks both home tags falls to the away counts, null included.
SideCounts& MatchStatistics::side(const platform::SceneObject* member) {
  return homeSide(member) ? counts_.home : counts_.away;
}

void MatchStatistics::onLateFrame() {
  if (!kickedOff_ && engine().time().frameTime() > 0.0f) {
    // The match starts once its time runs: the opening kick-off.
    kickedOff_ = true;
    if (counting()) ++counts_.kickOffs;
    engine().events().emit("kickoff", {{"opening", true}});
  }
  // The order shows in the log: within a frame, a change of referee state comes before the goal
  // event. over_ is brought up to date after all the watchers, so the goal that decides the match
  // is still counted.
  watchReferee();
  watchScore();
  watchFootballers();
  watchKeepers();
  watchPossession();
  // The frame that ends the match (its deciding goal) still counts; what follows does not.
  over_ = over_ || !matchGoesOn();
}

void MatchStatistics::watchReferee() {
  const InGameState_Script* ref = object().getComponent<InGameState_Script>();
  // Looked at once a frame, so two changes within one frame show up as a single step from the
  // first state to the last.
  if (!ref || ref->state == lastRefereeState_) return;
  const InGameState from = lastRefereeState_;
  lastRefereeState_ = ref->state;
  if (counting()) countRestart(from, ref->state);
  refereeChanged(from, ref->state);
}

void MatchStatistics::countRestart(InGameState from, InGameState to) {
  // Dereferenced without a check: watchReferee, the caller, has already found the component.
  const InGameState_Script& ref = *object().getComponent<InGameState_Script>();
  const platform::SceneObject* taker = ref.candidateTosaqueBanda.get();
  // A throw-in or corner that gets a taker is counted as the aiming starts, a goal kick on
  // entering SAQUE_PUERTA.
  if (to == InGameState::SAQUE_BANDA_APUNTANDO) ++side(taker).throwIns;
  if (to == InGameState::CORNER_APUNTANDO) ++side(taker).corners;
  if (to == InGameState::SAQUE_PUERTA) ++side(ref.goalKeeper.get()).goalKicks;
  if (to != InGameState::PLAYING) return;
  if (from == InGameState::KICK_OFF || from == InGameState::GOAL) ++counts_.kickOffs;
  // A restart nobody could take still counts, for the side the rules gave it to.
  const platform::SceneObject* toucher = ref.lastTouchAtStop().get();
  // Going from SAQUE_BANDA straight to PLAYING means no aiming was seen, so nothing has been
  // counted yet; after an aimed throw `from` is another state, which prevents a second count.
  // Example: the last touch was a home footballer's, throwInTeam gives Away, and away.throwIns
  // goes up by one.
  if (from == InGameState::SAQUE_BANDA) {
    const bool home = throwInTeam(toucher, ref.postionBanda) == RestartTeam::Home;
    ++(home ? counts_.home : counts_.away).throwIns;
  }
  if (from == InGameState::CORNER) {
    // The tag on the goal-line volume tells the end. An away footballer's last touch at the away
    // end gives CornerForHome, so home.corners goes up by one.
    const bool awayEnd = ref.cornerTrigger && ref.cornerTrigger->hasTag("Corner_Oponent");
    ++(goalLineRestart(awayEnd, toucher) == GoalLineRestart::CornerForHome ? counts_.home
                                                                           : counts_.away)
          .corners;
  }
}

void MatchStatistics::refereeChanged(InGameState from, InGameState to) {
  platform::EventLog& events = engine().events();
  if (!events.listened()) return;
  const InGameState_Script& ref = *object().getComponent<InGameState_Script>();
  const platform::SceneObject* toucher = ref.lastTouched.get();
  std::vector<platform::EventField> fields = {{"from", toString(from)}, {"to", toString(to)}};
  addMember(fields, "lastTouched", toucher);
  if (to == InGameState::SAQUE_BANDA) {
    fields.emplace_back("reason", "touchline");
    fields.emplace_back("line", ref.postionBanda.x > 0.0f ? "near touchline" : "far touchline");
  } else if (to == InGameState::CORNER) {
    const bool awayEnd = ref.cornerTrigger && ref.cornerTrigger->hasTag("Corner_Oponent");
    fields.emplace_back("reason", "goal line");
    fields.emplace_back("line", awayEnd ? "away goal line" : "home goal line");
  } else if (to == InGameState::GOAL) {
    fields.emplace_back("reason", "goal");
  } else if (to == InGameState::PLAYING && from != InGameState::KICK_OFF) {
    fields.emplace_back("reason", "ball in play");
  }
  const platform::SceneObject* taker = nullptr;
  if (takesRestart(to)) taker = ref.candidateTosaqueBanda.get();
  if (isGoalKick(to)) taker = ref.goalKeeper.get();
  addMember(fields, "restarts", taker);
  events.emit("referee", std::move(fields));
  if (to == InGameState::PLAYING && (from == InGameState::KICK_OFF || from == InGameState::GOAL))
    events.emit("kickoff", {{"opening", false}});
}

void MatchStatistics::watchScore() {
  const InGameState_Script* ref = object().getComponent<InGameState_Script>();
  if (!ref) return;
  for (bool home : {true, false}) {
    int& last = home ? lastHomeScore_ : lastAwayScore_;
    const int now = home ? ref->score_Player : ref->score_Opponent;
    if (now == last) continue;
    last = now;
    // The score is copied, not added up, so the figure agrees with the referee's even if it moves
    // by more than one in a frame.
    if (counting()) (home ? counts_.home : counts_.away).goals = now;
    emitGoal(home);
  }
}

void MatchStatistics::emitGoal(bool home) {
  const InGameState_Script& ref = *object().getComponent<InGameState_Script>();
  std::vector<platform::EventField> fields = {{"team", home ? "home" : "away"},
                                              {"home", ref.score_Player},
                                              {"away", ref.score_Opponent},
                                              {"counted", counting()}};
  addMember(fields, "scorer", ref.lastTouchAtStop().get());
  engine().events().emit("goal", std::move(fields));
}

void MatchStatistics::watchFootballers() {
  for (Watched& watched : footballers_) {
    const Player_Script* player = footballer(watched.object);
    // changedTo has to see the other states too: PASSING, GO_ORIGIN, PASSING makes two passes, but
    // if GO_ORIGIN were not noted the second would look like no change.
    if (!player || !watched.changedTo(static_cast<int>(player->state))) continue;
    const bool pass = player->state == Player_State::PASSING;
    const bool shot = player->state == Player_State::SHOOTING;
    if (!pass && !shot) continue;
    if (counting()) ++(pass ? side(&player->object()).passes : side(&player->object()).shots);
    engine().events().emit(pass ? "pass" : "shot", {{"player", player->object().name()},
                                                    {"team", sideName(&player->object())}});
  }
}

void MatchStatistics::watchKeepers() {
  for (Watched& watched : keepers_) {
    const GoalKeeper_Script* keeper = goalkeeper(watched.object);
    if (!keeper) continue;
    // Read before changedTo overwrites lastState. The comparison relies on the dives being the
    // states from JUMP_LEFT upwards in GoalKeeper_State; the initial -1 is below them.
    const bool wasDiving = watched.lastState >= static_cast<int>(GoalKeeper_State::JUMP_LEFT);
    if (!watched.changedTo(static_cast<int>(keeper->state))) continue;
    const char* action = nullptr;
    SideCounts& counts = side(&keeper->object());
    if (keeper->state == GoalKeeper_State::GET_BALL_DOWN) {
      action = "catch";
      if (counting()) ++counts.catches;
    } else if (keeper->state >= GoalKeeper_State::JUMP_LEFT) {
      action = "dive";
      // A keeper who turns a dive into another, high to low or side to side, as the ball
      // crosses his triggers, still makes one dive.
      if (counting() && !wasDiving) ++counts.dives;
    } else if (keeper->state == GoalKeeper_State::PASS_HAND) {
      action = "throw";
    }
    if (!action) continue;
    // Each change to a dive state is logged, even where the count stays put: a dive turned into
    // another gives two events and one dive.
    if (keeper->state >= GoalKeeper_State::JUMP_LEFT) {
      emitDive(*keeper);
      continue;
    }
    engine().events().emit("keeper", {{"keeper", keeper->object().name()},
                                      {"team", sideName(&keeper->object())},
                                      {"action", action},
                                      {"state", toString(keeper->state)}});
  }
}

// Where the ball is and goes, in the keeper's own frame (x to his right, z ahead), so
// that a reader can tell a dive towards it from one away from it.
void MatchStatistics::emitDive(const GoalKeeper_Script& keeper) {
  platform::EventLog& events = engine().events();
  if (!events.listened()) return;
  std::vector<platform::EventField> fields = {{"keeper", keeper.object().name()},
                                              {"team", sideName(&keeper.object())},
                                              {"action", "dive"},
                                              {"state", toString(keeper.state)}};
  if (const Sphere* ball = keeper.sphere.get()) {
    const platform::Transform& frame = keeper.transform();
    // The point transform takes the keeper's own place off the ball's position; the velocity below
    // needs the direction transform, which leaves his place out of it.
    const platform::Vec3 at = frame.inverseTransformPoint(ball->transform().position());
    const platform::RigidBody* body = ball->body();
    const platform::Vec3 going =
        frame.inverseTransformDirection(body ? body->velocity() : platform::Vec3(0.0f));
    fields.insert(fields.end(), {{"ballX", at.x},
                                 {"ballY", at.y},
                                 {"ballZ", at.z},
                                 {"ballVX", going.x},
                                 {"ballVY", going.y},
                                 {"ballVZ", going.z}});
  }
  events.emit("keeper", std::move(fields));
}

namespace {
bool keeperHolds(const GoalKeeper_Script& keeper, const platform::RigidBody* ball) {
  using S = GoalKeeper_State;
  // PASS_HAND alone does not settle it: the ball is in his hands only while its body is kinematic,
  // moved by code instead of by physics.
  return keeper.state == S::GET_BALL_DOWN || keeper.state == S::UP_WITH_BALL ||
         (keeper.state == S::PASS_HAND && ball && ball->isKinematic());
}
}  // namespace

// Who has the ball: a footballer at whose feet it is, or a keeper with it in his hands. A
// loose ball leaves it with whoever had it; each new holder is told, and whether the ball
// changed side with him.
void MatchStatistics::watchPossession() {
  const InGameState_Script* ref = object().getComponent<InGameState_Script>();
  const Sphere* ball = ref ? ref->sphere.get() : nullptr;
  if (!ball) return;
  const platform::SceneObject* holder = ball->owner.get();
  // A footballer's ownership comes first; the keepers are asked only when the ball has no owner.
  if (!holder) {
    for (const Watched& watched : keepers_) {
      const GoalKeeper_Script* keeper = goalkeeper(watched.object);
      if (keeper && keeperHolds(*keeper, ball->body())) holder = &keeper->object();
    }
  }
  // Returning on a loose ball leaves lastHolder_ as it was. Home player A loses the ball and picks
  // it up again: no event. Home player B picks it up instead: an event with changedSide false.
  if (!holder || holder == lastHolder_) return;
  lastHolder_ = holder;
  const int holderSide = homeSide(holder) ? 1 : -1;
  // possessingSide_ starts at 0, which is neither side, so the first holder of the match is
  // reported as a change.
  const bool changedSide = holderSide != possessingSide_;
  possessingSide_ = holderSide;
  engine().events().emit(
      "possession",
      {{"player", holder->name()}, {"team", sideName(holder)}, {"changedSide", changedSide}});
}

void MatchStatistics::recordTackle(const Player_Script& tackler, const Player_Script& owner,
                                   bool won) {
  // The end of the match stops the count alone; the event still goes out. The tackle is booked on
  // the tackler's side, won or lost.
  if (counting()) {
    SideCounts& counts = side(&tackler.object());
    ++(won ? counts.tacklesWon : counts.tacklesLost);
  }
  engine().events().emit("tackle", {{"tackler", tackler.object().name()},
                                    {"team", sideName(&tackler.object())},
                                    {"owner", owner.object().name()},
                                    {"won", won}});
}

std::string MatchStatistics::summary() const {
  struct Row {
    const char* label;
    int SideCounts::*field;
  };
  // Pointers to members let one loop read the same field from both sides. Goals, lost tackles and
  // kick-offs are counted but have no row here.
  static constexpr Row kRows[] = {
      {"Shots", &SideCounts::shots},
      {"Passes", &SideCounts::passes},
      {"Tackles won", &SideCounts::tacklesWon},
      {"Corners", &SideCounts::corners},
      {"Throw-ins", &SideCounts::throwIns},
      {"Goal kicks", &SideCounts::goalKicks},
      {"Keeper catches", &SideCounts::catches},
      {"Keeper dives", &SideCounts::dives},
  };
  std::string text;
  for (const Row& row : kRows) {
    // The longest label has 14 characters; with two 32-bit numbers of up to 11 characters, the
    // separators, the newline and the terminator that makes 43, so 64 is enough. A much longer
    // label would be cut off, newline included.
    char line[64];
    std::snprintf(line, sizeof line, "%s  %d - %d\n", row.label, counts_.home.*row.field,
                  counts_.away.*row.field);
    text += line;
  }
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace game
