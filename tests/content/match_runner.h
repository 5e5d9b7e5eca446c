// A whole headless match in-process: level 1 from the kick-off, the user's side played by
// a plain bot (run at the ball, carry it at the goal, shoot near it, take the restarts),
// and a watch over every frame for what a player would see go wrong.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ref.h"

namespace game {
class GameManager;
class GoalKeeper_Script;
class InGameState_Script;
class Player_Script;
class Sphere;
}  // namespace game

namespace testing_support {

// What went wrong in one match; all zero for a sound one.
struct MatchFaults {
  int scoreChangesAfterEnd = 0;
  int statusChangesAfterEnd = 0;
  int storeChangesAfterEnd = 0;
  int advertsAfterEnd = 0;
  int longestOutsideFrames = 0;   // a footballer over a line by more than 2, in open play
  int longestHomeRestFrames = 0;  // a home footballer RESTING in open play
  int catchesDroppedIntoADive = 0;
  int ballsTakenFromAKeepersHands = 0;
  int framesControllingAnOpponent = 0;
  int framesFrozenBallInOpenPlay = 0;  // kinematic and in nobody's hands
  bool ended = false;
  double endedAt = 0.0;  // seconds of game time
  int goals = 0;
  std::string where;  // the first fault seen, for the report

  bool sound() const;
};

class MatchRunner {
 public:
  // With `botPlays` false the user touches nothing: the game plays both sides alone.
  explicit MatchRunner(std::uint32_t seed, bool botPlays = true);

  // Plays `seconds` of game time (at most), watching every frame.
  MatchFaults play(double seconds);
  platform::Engine& engine() { return engine_; }

 private:
  void findTheMatch();
  void drive();
  void declineExtraTime();
  void watch(MatchFaults& faults);

  platform::CaptureSink log_;
  platform::Engine engine_;
  bool botPlays_ = true;
  // The match, found once it is built: the scene is never reloaded during a run.
  platform::Ref<game::InGameState_Script> referee_;
  platform::Ref<game::GameManager> manager_;
  platform::Ref<game::Sphere> ball_;
  std::vector<platform::Ref<game::Player_Script>> players_;
  std::vector<platform::Ref<game::GoalKeeper_Script>> keepers_;
  // Watch state.
  bool ended_ = false;
  int sinceEnd_ = 0;
  int endScoreHome_ = 0;
  int endScoreAway_ = 0;
  int endStatus_ = 0;
  std::map<std::string, int> endStore_;
  int endAdverts_ = 0;
  std::map<const void*, int> outside_;
  std::map<const void*, int> resting_;
  std::map<const void*, bool> keeperHolding_;
  bool shooting_ = false;
};

}  // namespace testing_support
