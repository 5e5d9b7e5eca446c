#include "automation/newcomer.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/time.h"

namespace automation {

namespace {

// Two pictures this far apart tell the ball's motion.
constexpr double kMotionBaseline = 0.1;
constexpr float kShortestDelayHold = 1.5f;
constexpr float kLongestDelayHold = 4.0f;
// Seconds of delay gained or lost per second: below 1, so the seen moment moves on.
constexpr float kDelayDrift = 0.5f;

// Its own stream, apart from the game's generator though from the same seed.
std::uint32_t ownSeed(std::uint32_t seed) {
  return seed * 2654435761u + 0x6e657763u;
}

}  // namespace

Newcomer::Newcomer(bool continueAfterEnd, std::uint32_t seed, HandsChoice hands)
    : screens_(continueAfterEnd), random_(ownSeed(seed)), mind_(random_) {
  const bool bySeedKeys = random_.unit() < 0.5f;
  usesKeys_ = hands == HandsChoice::Keys || (hands == HandsChoice::BySeed && bySeedKeys);
  hands_ = usesKeys_ ? keyHands(random_) : thumbHands(random_);
  delay_ = delayTarget_ = random_.range(kShortestDelay, kLongestDelay);
}

void Newcomer::driftDelay(float dt) {
  if (clock_ >= redrawDelayAt_) {
    delayTarget_ = random_.range(kShortestDelay, kLongestDelay);
    redrawDelayAt_ = clock_ + random_.range(kShortestDelayHold, kLongestDelayHold);
  }
  const float most = kDelayDrift * dt;
  delay_ += std::fmax(-most, std::fmin(most, delayTarget_ - delay_));
}

void Newcomer::beforeFrame(platform::Engine& engine) {
  // The frame that just ran is on screen now.
  const float dt = engine.time().unscaledFrameTime();
  clock_ += dt;
  screens_.beforeFrame(engine);
  sight_.look(engine, history_.slotFor(clock_));
  driftDelay(dt);
  const Picture* seen = history_.seenAt(clock_ - delay_);
  const bool ahead = seen && seen->homeScore > seen->awayScore && seen->awayScore >= 0;
  screens_.useScreens(engine, delay_, ahead);
  if (!seen || !screens_.inPlay(engine)) {
    hands_->letGo(engine);
    return;
  }
  const Picture* before = history_.seenAt(seen->time - kMotionBaseline);
  const Intent& intent = mind_.think(*seen, before, sight_.pitch(), clock_);
  hands_->work(engine, intent, *seen, clock_);
}

}  // namespace automation
