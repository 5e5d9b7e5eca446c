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
  auto onClosed = std::move(current_.onClosed);
  current_.onClosed = nullptr;
  if (onClosed) onClosed(completed);
}

}  // namespace platform
