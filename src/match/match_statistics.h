// What happened in the match, counted for the end screens and told to the event log: the
// referee's decisions, goals, kick-offs, passes, shots, tackles and the keepers' saves. It
// watches the shared match state once a frame, after everyone else has moved; tackles,
// which leave no state of their own, are reported to it.
#pragma once

#include <string>
#include <vector>

#include "match/in_game_state.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "players/footballer_types.h"

namespace game {

struct SideCounts {
  int goals = 0;
  int passes = 0;
  int shots = 0;
  int tacklesWon = 0;
  int tacklesLost = 0;
  int throwIns = 0;
  int corners = 0;
  int goalKicks = 0;
  int catches = 0;
  int dives = 0;
};

struct MatchCounts {
  SideCounts home;
  SideCounts away;
  int kickOffs = 0;
};

class Player_Script;
class Sphere;
class GoalKeeper_Script;

class MatchStatistics : public platform::Component {
 public:
  const MatchCounts& counts() const { return counts_; }
  // The tackler went in on the owner of the ball and won it, or did not.
  void recordTackle(const Player_Script& tackler, const Player_Script& owner, bool won);
  // Lines for the end screens, home figure first: "Shots  4 - 2".
  std::string summary() const;

 protected:
  void onFirstFrame() override;
  void onLateFrame() override;

 private:
  struct Watched {
    platform::ObjectRef object;
    int lastState = -1;
    // Records `state`; true when it is new since the last frame (not on the first look).
    bool changedTo(int state) {
      const int before = lastState;
      lastState = state;
      return before >= 0 && state != before;
    }
  };
  bool counting() const { return !over_; }
  bool matchGoesOn() const;
  SideCounts& side(const platform::SceneObject* member);
  void watchReferee();
  void refereeChanged(InGameState from, InGameState to);
  void countRestart(InGameState from, InGameState to);
  void watchScore();
  void watchFootballers();
  void watchKeepers();
  void watchPossession();
  void emitGoal(bool home);
  void emitDive(const GoalKeeper_Script& keeper);

  MatchCounts counts_;
  std::vector<Watched> footballers_;
  std::vector<Watched> keepers_;
  InGameState lastRefereeState_ = InGameState::PLAYING;
  int lastHomeScore_ = 0;
  int lastAwayScore_ = 0;
  const platform::SceneObject* lastHolder_ = nullptr;
  int possessingSide_ = 0;  // 1 home, -1 away, 0 nobody yet
  bool kickedOff_ = false;
  bool over_ = false;
};

// Tells the event log that the ball was let go (a pass, a shot, a throw-in, a corner, a
// goal kick, a keeper's throw), where it was and, for a pass, to whom.
void reportRelease(platform::Engine& engine, const char* kind, const Sphere& ball,
                   const platform::SceneObject* to = nullptr);

// The statistics of the match in the loaded scene, or null.
MatchStatistics* matchStatistics(platform::Engine& engine);

}  // namespace game
