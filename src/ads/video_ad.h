// A stand-alone client of the video ad network: three show operations for buttons, and
// a result handler that logs the outcome and writes a number into a coins label.
#pragma once

#include <string>

#include "platform/ads/video_ads.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Text;
}

namespace game {

class VideoAd : public platform::Component {
 public:
  std::string VideoAdAppIdIOS;
  std::string VideoAdAppIdAndroid;
  platform::Ref<platform::Text> Coins;

  void ShowAdWithPlacement();
  void ShowadInst();
  void ShowRewardedAd();
  void HandleShowResult(platform::ShowResult result);

 protected:
  void onFirstFrame() override;
};

// Scenes may carry it; it does nothing.
class AdScript : public platform::Component {};

}  // namespace game
