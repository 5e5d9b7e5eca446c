// The game's front for advertising over the two ad networks. Two classes share it:
// AdsManager, the persistent singleton the screens call, and AdManager, a plain
// component that logs the networks' events and falls back between them more eagerly.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/ad_pacing.h"
#include "common/singleton.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/video_ads.h"
#include "platform/component.h"

namespace game {

template <class Base>
class AdFront : public Base {
 public:
  std::shared_ptr<platform::BannerView> bannerView;
  std::shared_ptr<platform::InterstitialAd> interstitial;
  platform::RewardBasedVideoAd* rewardBasedVideo = nullptr;
  std::string AndroidInstID;
  std::string AndroidBannerID;
  std::string AndroidRewardedID;
  std::string AndroidAppID;
  std::string IosInstID, IosRewID, IosAppID;
  std::string VideoAdAppIdIOS;
  std::string VideoAdAppIdAndroid;

  // Who hears how a rewarded video asked for with ShowRewVideo ended (set just before it):
  // `onRewardEarned` when it ran to its end, `onRewardMissed` when it did not (skipped,
  // closed early, failed, or none to show). Both are cleared once either is told. The
  // networks' own handlers grant nothing.
  std::function<void()> onRewardEarned;
  std::function<void()> onRewardMissed;

  // Shows an interstitial when the pacing allows one at this moment.
  void ShowInterstitialVideoAd(AdMoment moment = AdMoment::Break);
  void ShowInterstitialAdmob();
  void ShowRewVideo();
  void RequestAdmobBoth();
  void ShowBanner();
  void HideBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void RequestBanner();
  static platform::AdRequest CreateAdRequest();

  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded(const platform::Reward& reward);
  void HandleRewardBasedVideoLeftApplication();
  void HandleRewardBasedVideoClosed();
  void HandleShowResult(platform::ShowResult result);

 protected:
  void onFirstFrame() override;
  void onFrame() override { clock_.advance(this->engine()); }
  // AdManager's behaviour: log events, re-request interstitials, fall back both ways.
  virtual bool plainManager() const = 0;

 private:
  void logEvent(const std::string& line);
  void rewardEnded(bool earned);
  // AdManager: after a failed load, the next request waits, longer after each failure.
  void retryInterstitial();
  template <class Handler>
  auto relay(Handler handler);

  int failedLoads_ = 0;
  AdClock clock_;
};

class AdsManager : public AdFront<Singleton<AdsManager>> {
 protected:
  bool plainManager() const override { return false; }
};

class AdManager : public AdFront<platform::Component> {
 protected:
  bool plainManager() const override { return true; }
};

extern template class AdFront<Singleton<AdsManager>>;
extern template class AdFront<platform::Component>;

}  // namespace game
