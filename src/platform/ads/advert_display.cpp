/*
 * Runs one advert at a time on a clock moved by advance; running out and an allowed tap both end
 * in close, which reports whether it was completed.
 */
#include "platform/ads/advert_display.h"

namespace platform {

bool AdvertDisplay::show(Advert advert) {
  if (showing_) return false;
  current_ = std::move(advert);
  showing_ = true;
  elapsed_ = 0.0f;
  ++shownCount_;
  return true;
}

void AdvertDisplay::tap() {
  if (showing_ && elapsed_ >= current_.closableAfter) close(false);
}

void AdvertDisplay::advance(float realSeconds) {
  if (!showing_) return;
  elapsed_ += realSeconds;
  if (elapsed_ >= current_.seconds) close(true);
}

void AdvertDisplay::close(bool completed) {
  showing_ = false;
  // The callback is taken out and showing_ cleared before it runs, so a handler can show the next
  // advert without its callback being lost.
  auto onClosed = std::move(current_.onClosed);
  current_.onClosed = nullptr;
  if (onClosed) onClosed(completed);
}

}  // namespace platform

namespace platform {

std::string AdvertDisplay::caption(std::string_view kind) {
  if (kind == kRewardedVideo) return "Watch it to the end for your reward";
  if (kind == "interstitial") return "A short break: the game goes on in a moment";
  return "A word from our sponsors";
}

}  // namespace platform
