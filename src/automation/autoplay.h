// The built-in player of the user's side. It plays with what a person has: the stick
// axes, the pass and shoot keys, and taps on the screen's buttons. It reads what a
// person would see and writes nothing of the game's own state.
#pragma once

#include <optional>
#include <string>

#include "automation/finger_tap.h"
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
class UIManager;
}  // namespace game

namespace automation {

class Autoplay {
 public:
  // `continueAfterEnd`: on an end screen, play the next level (or retry a lost one)
  // instead of stopping there.
  explicit Autoplay(bool continueAfterEnd) : continueAfterEnd_(continueAfterEnd) {}

  // Before each frame, as a player's hands move between frames.
  void beforeFrame(platform::Engine& engine);

 private:
  struct Hands {
    platform::Vec3 run{0.0f};  // where to run, across the ground; zero stands still
    bool pass = false;
    bool shoot = false;  // held; the shot goes when it is let go
  };

  // ---- screens ----
  void useScreens(platform::Engine& engine);
  std::optional<std::string> buttonToPress(platform::Engine& engine) const;
  bool closeAdvert(platform::Engine& engine);

  // ---- match ----
  bool inPlay(platform::Engine& engine) const;
  Hands play(platform::Engine& engine, const game::InGameState_Script& referee,
             const game::Sphere& ball);
  Hands attack(platform::Engine& engine, const game::Player_Script& me, const game::Sphere& ball);
  Hands chase(const game::Player_Script& me, const game::Sphere& ball) const;
  Hands takeSetPiece(platform::Engine& engine, const game::InGameState_Script& referee);
  platform::Vec3 keepOnPitch(platform::Vec3 at, platform::Vec3 direction) const;
  void apply(platform::Engine& engine, const game::InGameState_Script* referee, const Hands& hands);

  // What it looks at, found again after each scene load.
  void lookAround(platform::Engine& engine);

  bool continueAfterEnd_;
  FingerTap tap_{1 << 21};
  float sinceTap_ = 0.0f;
  float sinceLook_ = 1.0f;
  float sinceScan_ = 1.0f;
  platform::Ref<game::UIManager> screens_;
  platform::Ref<game::InGameState_Script> referee_;
  platform::Ref<game::Sphere> ball_;
  platform::Ref<game::PitchGeometry> pitch_;
  platform::ObjectRef awayKeeper_;
  platform::ObjectRef controlled_;
  platform::Vec3 heading_{0.0f, 0.0f, 1.0f};
  float setPieceWait_ = 0.0f;
  float shootHeld_ = 0.0f;
  bool shooting_ = false;
};

}  // namespace automation
