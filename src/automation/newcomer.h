// The newcomer built-in player: the user's side played as a person new to the game plays
// it, the yardstick the game is tuned against. Its eyes take a picture of the screen every
// frame into a short history; its mind acts on the picture of 300–600 ms ago (a delay
// that wanders within that band, drawn from its own generator seeded by the run's seed,
// never the game's); its hands are arrow keys or thumbs on the touch controls. On the
// screens it taps the buttons as the expert does, each after the same reaction time.
#pragma once

#include <cstdint>
#include <memory>

#include "automation/built_in_player.h"
#include "automation/hands.h"
#include "automation/mind.h"
#include "automation/picture_history.h"
#include "automation/screen_driver.h"
#include "automation/sight.h"
#include "platform/random.h"

namespace automation {

class Newcomer : public BuiltInPlayer {
 public:
  enum class HandsChoice { BySeed, Keys, Thumbs };
  static constexpr float kShortestDelay = 0.3f;
  static constexpr float kLongestDelay = 0.6f;

  Newcomer(bool continueAfterEnd, std::uint32_t seed, HandsChoice hands);

  void beforeFrame(platform::Engine& engine) override;

  bool usesKeys() const { return usesKeys_; }
  // How late it sees now, in seconds.
  float delay() const { return delay_; }
  const Mind& mind() const { return mind_; }

 private:
  // The delay drifts to a target redrawn every few seconds, never so fast that what it
  // sees runs backwards.
  void driftDelay(float dt);

  ScreenDriver screens_;
  platform::Random random_;
  bool usesKeys_ = true;
  Sight sight_;
  PictureHistory history_;
  Mind mind_;
  std::unique_ptr<Hands> hands_;
  double clock_ = 0.0;
  float delay_ = 0.45f;
  float delayTarget_ = 0.45f;
  double redrawDelayAt_ = 0.0;
};

}  // namespace automation
