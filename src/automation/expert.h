// The expert built-in player of the user's side. It plays with what a person has: the
// stick axes, the pass and shoot keys, and taps on the screen's buttons; but it reads the
// exact match every frame (who has the ball, the ball's velocity, the rules of a pass),
// so it is no yardstick for a person. It writes nothing of the game's own state.
#pragma once

#include "automation/built_in_player.h"
#include "automation/screen_driver.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class Engine;
class Input;
enum class Key;
}  // namespace platform

namespace game {
class Player_Script;
class InGameState_Script;
class Sphere;
class PitchGeometry;
}  // namespace game

namespace automation {

class Expert : public BuiltInPlayer {
 public:
  // `continueAfterEnd`: on an end screen, play the next level (or retry a lost one)
  // instead of stopping there.
  explicit Expert(bool continueAfterEnd) : screens_(continueAfterEnd) {}

  void beforeFrame(platform::Engine& engine) override;

 private:
  struct Hands {
    platform::Vec3 run{0.0f};  // where to run, across the ground; zero stands still
    bool pass = false;
    bool shoot = false;  // held; the shot goes when it is let go
  };

  Hands play(platform::Engine& engine, const game::InGameState_Script& referee,
             const game::Sphere& ball);
  Hands attack(platform::Engine& engine, const game::Player_Script& me, const game::Sphere& ball);
  Hands chase(const game::Player_Script& me, const game::Sphere& ball) const;
  Hands takeSetPiece(platform::Engine& engine, const game::InGameState_Script& referee);
  platform::Vec3 keepOnPitch(platform::Vec3 at, platform::Vec3 direction) const;
  void apply(platform::Engine& engine, const game::InGameState_Script* referee, const Hands& hands);

  // The screens, and what it looks at in the match, found again after each scene load.
  ScreenDriver screens_;
  platform::ObjectRef controlled_;
  platform::Vec3 heading_{0.0f, 0.0f, 1.0f};
  float setPieceWait_ = 0.0f;
  float shootHeld_ = 0.0f;
  bool shooting_ = false;
};

}  // namespace automation
