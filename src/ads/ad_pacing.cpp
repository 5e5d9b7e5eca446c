/*
 * Decides when an interstitial may interrupt: advance() turns the host's status into play time and
 * a count of matches left behind, and allows() checks both against the pacing kept in the engine's
 * globals.
 */
#include "ads/ad_pacing.h"

#include "common/game_host.h"
#include "platform/engine.h"
#include "platform/globals.h"
#include "platform/time.h"

namespace game {

AdPacing& adPacing(platform::Engine& engine) {
  return engine.globals().get<AdPacing>();
}

void AdClock::advance(platform::Engine& engine) {
  const GameHost* host = gameHost(engine);
  if (!host) return;
  const GAME_STATUS status = host->status();
  // A match is behind the player once he leaves its end screen.
  const bool ended = status == GAME_STATUS::GAME_OVER || status == GAME_STATUS::SUCCESS;
  // Counts on leaving, so a long stay on the end screen is still one match.
  if (onEndScreen_ && !ended) ++matchesPlayed_;
  onEndScreen_ = ended;
  if (status == GAME_STATUS::GAME_PLAY) playSinceLast_ += engine.time().frameTime();
}

bool AdClock::allows(const AdPacing& pacing, AdMoment moment) const {
  if (!pacing.interstitials) return false;
  if (moment == AdMoment::Pause && !pacing.onPause) return false;
  if (pacing.firstMatchFree && matchesPlayed_ == 0) return false;
  return playSinceLast_ >= pacing.secondsOfPlayBetween;
}

}  // namespace game
