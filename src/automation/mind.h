// The newcomer's mind: from the picture of a moment ago, what a person new to the game
// does with the footballer the marker shows. He chases the ball (a little ahead of a
// moving one), presses the pass button to tackle a carrier within reach, dribbles at
// the goal keeping off the touchlines, shoots near it when roughly facing it, passes when an
// opponent stands close in front, and takes his own throw-ins and corners after a human
// moment. He looks again every 0.1–0.15 s, and about one choice in ten is a wrong one.
#pragma once

#include <cstdint>

#include "automation/picture.h"
#include "automation/reading.h"

namespace platform {
class Random;
}

namespace automation {

enum class Tap : std::uint8_t { None, Pass, Shoot };

struct Intent {
  platform::Vec3 run{0.0f};  // the way to run across the ground; zero stands
  int aim = 0;               // a set piece's aim: -1 turns it to the left, +1 to the right
  Tap tap = Tap::None;       // the latest tap chosen
  int taps = 0;              // counts the taps chosen: one more is a new tap to make
  float hold = 0.0f;         // seconds to hold it down; 0 for a short tap
  bool withBall = false;     // the hands then turn him a step at a time, not losing it
};

class Mind {
 public:
  static constexpr float kMistakeChance = 0.1f;

  Mind(platform::Random& random, float mistakeChance = kMistakeChance)
      : random_(random), mistakeChance_(mistakeChance) {}

  // Once a frame. `seen` is the picture it acts on, `before` an older one for motion;
  // `clock` the watcher's own seconds. It decides anew only once a glance is due.
  const Intent& think(const Picture& seen, const Picture* before, const PitchLines& pitch,
                      double clock);

  // Choices made and how many of them were wrong, for a check of its judgement.
  int choices() const { return choices_; }
  int mistakes() const { return mistakes_; }

 private:
  struct Dribble {
    bool on = false;
    float shootFrom = 18.0f;  // drawn for each time he has the ball
  };
  struct SetPiece {
    bool on = false;
    double takeAt = 0.0;
    double aimUntil = 0.0;
    int turn = 0;
    bool shootFirst = false;  // the wrong button first
    bool tapped = false;
    double retryAt = 0.0;
  };
  struct Pending {
    Tap tap = Tap::None;
    double at = 0.0;
    float hold = 0.0f;
  };

  void glance(const Picture& seen, const Reading& reading, const PitchLines& pitch);
  void takeSetPiece();
  void attack(const SeenFigure& me, const Picture& seen, const PitchLines& pitch);
  void chase(const SeenFigure& me, const Reading& reading);
  void press(const SeenFigure& me, const SeenFigure& carrier, const Reading& reading);
  // Where he runs to meet the ball: a little ahead of a moving one, by what he saw of it.
  platform::Vec3 meetingPoint(const SeenFigure& me, const Reading& reading) const;
  platform::Vec3 keepOnThePitch(const SeenFigure& me, platform::Vec3 way,
                                const PitchLines& pitch) const;

  // A run the way given: a new choice when it leaves the last one's heading, and then
  // sometimes the wrong diagonal, held until he could have seen it was wrong.
  void runTowards(platform::Vec3 way);
  // A tap chosen now; a wrong choice is the other button, or the same one late.
  void chooseTap(Tap tap);
  void tapNow(Tap tap, float hold = 0.0f);
  bool misjudges();
  void standStill();

  platform::Random& random_;
  float mistakeChance_;
  Intent intent_;
  double clock_ = 0.0;
  double nextGlance_ = 0.0;
  double sawMe_ = 0.0;        // when his footballer was last on the screen
  double wrongUntil_ = -1.0;  // a wrong run stands until then
  double nextTackle_ = 0.0;
  double nextTap_ = 0.0;
  platform::Vec3 chosenWay_{0.0f};
  Dribble dribble_;
  SetPiece setPiece_;
  Pending pending_;
  int choices_ = 0;
  int mistakes_ = 0;
};

}  // namespace automation
