// Plays seeded whole matches in-process and prints what went wrong in each, for checking
// the match by hand: match_probe [matches] [seconds] [first seed] [idle], where "idle"
// leaves the user's side to the game alone.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/match_runner.h"

int main(int argc, char** argv) {
  const int matches = argc > 1 ? std::atoi(argv[1]) : 10;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 300.0;
  const int first = argc > 3 ? std::atoi(argv[3]) : 1;
  const bool botPlays = !(argc > 4 && std::string(argv[4]) == "idle");
  int unsound = 0;
  for (int seed = first; seed < first + matches; ++seed) {
    testing_support::MatchRunner runner(static_cast<std::uint32_t>(seed), botPlays);
    const testing_support::MatchFaults f = runner.play(seconds);
    unsound += f.sound() ? 0 : 1;
    std::printf(
        "seed %3d ended %d at %5.1f s goals %d | after end: score %d status %d store %d adverts %d "
        "| "
        "outside %4d rest %4d | dive %d taken %d | opponent %4d frozen %4d | %s\n",
        seed, f.ended, f.endedAt, f.goals, f.scoreChangesAfterEnd, f.statusChangesAfterEnd,
        f.storeChangesAfterEnd, f.advertsAfterEnd, f.longestOutsideFrames, f.longestHomeRestFrames,
        f.catchesDroppedIntoADive, f.ballsTakenFromAKeepersHands, f.framesControllingAnOpponent,
        f.framesFrozenBallInOpenPlay, f.where.c_str());
  }
  std::printf("%d of %d matches unsound\n", unsound, matches);
  return unsound == 0 ? 0 : 1;
}
