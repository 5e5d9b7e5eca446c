// How often the game may interrupt a player with an interstitial advert: none in the
// first match, none on pausing, at most one every so many seconds of play, and none at
// all when adverts are switched off (tests, demos). Rewarded videos, which the player asks
// for, are not paced.
#pragma once

namespace platform {
class Engine;
}

namespace game {

struct AdPacing {
  // Designer values; as they stand here nothing is held back.
  bool firstMatchFree = false;
  float secondsOfPlayBetween = 0.0f;
  bool onPause = true;
  // The run's own switch (--ads off).
  bool interstitials = true;
};

// The pacing of this engine's run, one for every scene load.
AdPacing& adPacing(platform::Engine& engine);

enum class AdMoment { Break, Pause };

// Counts the play since the last interstitial and the matches played; once a frame.
class AdClock {
 public:
  void advance(platform::Engine& engine);
  bool allows(const AdPacing& pacing, AdMoment moment) const;
  void shown() { playSinceLast_ = 0.0f; }

 private:
  float playSinceLast_ = 0.0f;
  int matchesPlayed_ = 0;
  bool onEndScreen_ = false;
};

}  // namespace game
