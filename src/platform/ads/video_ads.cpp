/*
 * Keeps a countdown for each placement and shows its video once that has run out, reporting the
 * outcome to a callback. Initialize starts three placements loading, advance runs their
 * countdowns, and Show uses up a ready video and starts loading the next. An empty placement name
 * means the default one.
 */
#include "platform/ads/video_ads.h"

#include "platform/ads/advert_display.h"

namespace platform {

namespace {
constexpr const char* kRewardedPlacement = "rewardedVideo";
constexpr const char* kNamedPlacement = "placementID";
}  // namespace

std::string VideoAds::key(const std::string& placement) const {
  return placement.empty() ? kDefaultPlacement : placement;
}

void VideoAds::prepare(const std::string& placement) {
  // With fill off no entry is made, and IsReady takes a placement without an entry as not ready.
  if (policy.fill) readyIn_[placement] = policy.loadSeconds;
}

void VideoAds::Initialize(const std::string& gameId, bool /*testMode*/) {
  // The network starts once an app run: asked again, it keeps its game and its ready videos.
  if (initialized_) return;
  initialized_ = true;
  gameId_ = gameId;
  for (const char* placement : {kDefaultPlacement, kRewardedPlacement, kNamedPlacement})
    prepare(placement);
}

bool VideoAds::IsReady(const std::string& placement) const {
  const auto found = readyIn_.find(key(placement));
  return initialized_ && found != readyIn_.end() && found->second <= 0.0f;
}

void VideoAds::Show(const std::string& placement,
                    const std::function<void(ShowResult)>& resultCallback) {
  const std::string name = key(placement);
  if (!IsReady(name)) {
    if (resultCallback) resultCallback(ShowResult::Failed);
    return;
  }
  const bool rewarded = name == kRewardedPlacement;
  AdvertDisplay::Advert advert{"video ads",
                               rewarded ? std::string(AdvertDisplay::kRewardedVideo) : "video",
                               name,
                               rewarded ? 6.0f : 4.0f,
                               rewarded ? 3.0f : 1.0f,
                               {}};
  advert.onClosed = [resultCallback](bool completed) {
    if (resultCallback) resultCallback(completed ? ShowResult::Finished : ShowResult::Skipped);
  };
  // A refusal by the display leaves the video ready for another try.
  if (!display_.show(std::move(advert))) {
    if (resultCallback) resultCallback(ShowResult::Failed);
    return;
  }
  // The erase matters when fill is off: prepare then adds nothing, and the old entry would still
  // read as ready.
  readyIn_.erase(name);
  prepare(name);
}

void VideoAds::advance(float realSeconds) {
  for (auto& [placement, remaining] : readyIn_) {
    if (remaining > 0.0f) remaining -= realSeconds;
  }
}

}  // namespace platform
