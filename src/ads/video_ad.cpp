/*
 * Shows video ads from one component, with a separate call for a named placement, the default one
 * and the rewarded one. Each asks the network whether a video is ready before showing it; only the
 * rewarded call passes a callback, which leads to HandleShowResult() for logging and the Coins
 * text.
 */
#include "ads/video_ad.h"

#include "platform/ads/video_ads.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/graphic.h"

namespace game {

namespace {
constexpr const char* kRewardedPlacement = "rewardedVideo";
}  // namespace

void VideoAd::onFirstFrame() {
  engine().videoAds().Initialize(VideoAdAppIdAndroid, false);
}

void VideoAd::ShowAdWithPlacement() {
  platform::VideoAds& video = engine().videoAds();
  // Does nothing, and logs nothing, when no video is ready.
  if (video.IsReady("placementID")) video.Show("placementID");
}

void VideoAd::ShowadInst() {
  platform::VideoAds& video = engine().videoAds();
  if (video.IsReady()) {
    video.Show();
  } else {
    engine().log().info("Ads not ready for default placement");
  }
}

void VideoAd::ShowRewardedAd() {
  platform::VideoAds& video = engine().videoAds();
  if (!video.IsReady(kRewardedPlacement)) {
    // Appended: GCC 12 warns falsely about a chain of + on a temporary here.
    std::string line = "Ads not ready for placement '";
    line += kRewardedPlacement;
    line += '\'';
    engine().log().info(line);
    return;
  }
  // The result comes later, when this component may be gone; the callback then does nothing.
  platform::Ref<VideoAd> self(this);
  video.Show(kRewardedPlacement, [self](platform::ShowResult result) {
    if (VideoAd* client = self.get()) client->HandleShowResult(result);
  });
}

void VideoAd::HandleShowResult(platform::ShowResult result) {
  switch (result) {
    case platform::ShowResult::Failed: engine().log().error("Video failed to show"); break;
    case platform::ShowResult::Skipped:
      engine().log().warning("Video was skipped - Do NOT reward the player");
      // Coins may refer to nothing, so it is tested. Only the displayed text changes here.
      if (platform::Text* coins = Coins.get()) coins->text = "111";
      break;
    case platform::ShowResult::Finished:
      engine().log().debug("Video completed - Offer a reward to the player");
      if (platform::Text* coins = Coins.get()) coins->text = "100";
      break;
  }
}

}  // namespace game
