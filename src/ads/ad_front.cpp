/*
 * Drives two ad networks behind one set of calls. The first frame initialises both, subscribes to
 * the rewarded video and requests the first ads; later calls show whatever is loaded, and network
 * events come back through relay() to the Handle methods. Interstitials pass through the shared
 * clock, which restarts only when one is shown, while rewarded videos bypass it and report through
 * rewardEnded(). plainManager() selects the differences between the two classes: logging,
 * re-requesting and falling back to the other network.
 */
#include "ads/ad_front.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/mobile_ads.h"
#include "platform/ads/video_ads.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace game {

// Network events reach this front through a weak reference: a plain AdManager goes with
// its scene, while the networks' rewarded video lives on.
template <class Base>
template <class Handler>
auto AdFront<Base>::relay(Handler handler) {
  platform::Ref<AdFront> self(this);
  return [self, handler](auto&&... args) {
    // The handler is a member pointer and the arguments are generic, so one relay fits events that
    // carry nothing, a message, a reward or a show result. Events that arrive after the front is
    // gone are dropped.
    if (AdFront* front = self.get()) (front->*handler)(args...);
  };
}

template <class Base>
platform::AdRequest AdFront<Base>::CreateAdRequest() {
  // Banner, interstitial and rewarded video requests are all built here, so a change affects all
  // three.
  return platform::AdRequest::Builder()
      .AddTestDevice("SIMULATOR")
      .AddTestDevice("0123456789ABCDEF0123456789ABCDEF")
      .AddKeyword("game")
      .SetGender(platform::AdRequest::Gender::Male)
      .SetBirthday(1985, 1, 1)
      .TagForChildDirectedTreatment(false)
      .AddExtra("color_bg", "9B30FF")
      .Build();
}

template <class Base>
void AdFront<Base>::onFirstFrame() {
  platform::Engine& engine = this->engine();
  engine.videoAds().Initialize(VideoAdAppIdAndroid, false);
  engine.mobileAds().Initialize(AndroidAppID);
  // Borrowed from the engine's mobile ads, not owned. It is null until this frame, hence the null
  // tests in RequestRewardBasedVideo() and ShowRewVideo().
  rewardBasedVideo = &engine.mobileAds().RewardBasedVideo();
  rewardBasedVideo->OnAdLoaded += relay(&AdFront::HandleRewardBasedVideoLoaded);
  rewardBasedVideo->OnAdFailedToLoad += relay(&AdFront::HandleRewardBasedVideoFailedToLoad);
  rewardBasedVideo->OnAdOpening += relay(&AdFront::HandleRewardBasedVideoOpened);
  rewardBasedVideo->OnAdStarted += relay(&AdFront::HandleRewardBasedVideoStarted);
  rewardBasedVideo->OnAdRewarded += relay(&AdFront::HandleRewardBasedVideoRewarded);
  rewardBasedVideo->OnAdLeavingApplication +=
      relay(&AdFront::HandleRewardBasedVideoLeftApplication);
  // Closed early it grants nothing: whoever waits for its reward must hear so.
  rewardBasedVideo->OnAdClosed += relay(&AdFront::HandleRewardBasedVideoClosed);
  // Requested only after the subscriptions above, so that no load event of the rewarded video can
  // be missed.
  RequestInterstitial();
  RequestRewardBasedVideo();
}

template <class Base>
void AdFront<Base>::RequestInterstitial() {
  // Every request makes a new interstitial, so the old one is destroyed and all handlers are
  // subscribed again. The rewarded video is a single lasting object, subscribed once and only
  // reloaded.
  if (interstitial) interstitial->Destroy();
  interstitial = this->engine().mobileAds().CreateInterstitial(AndroidInstID);
  interstitial->OnAdLoaded += relay(&AdFront::HandleInterstitialLoaded);
  interstitial->OnAdFailedToLoad += relay(&AdFront::HandleInterstitialFailedToLoad);
  interstitial->OnAdOpening += relay(&AdFront::HandleInterstitialOpened);
  interstitial->OnAdClosed += relay(&AdFront::HandleInterstitialClosed);
  interstitial->OnAdLeavingApplication += relay(&AdFront::HandleInterstitialLeftApplication);
  interstitial->LoadAd(CreateAdRequest());
}

template <class Base>
void AdFront<Base>::RequestRewardBasedVideo() {
  if (rewardBasedVideo) rewardBasedVideo->LoadAd(CreateAdRequest(), AndroidRewardedID);
}

template <class Base>
void AdFront<Base>::RequestBanner() {
  if (bannerView) bannerView->Destroy();
  bannerView = this->engine().mobileAds().CreateBanner(AndroidBannerID,
                                                       platform::BannerView::Size::SmartBanner,
                                                       platform::BannerView::Position::Top);
  bannerView->OnAdLoaded += relay(&AdFront::HandleAdLoaded);
  bannerView->OnAdFailedToLoad += relay(&AdFront::HandleAdFailedToLoad);
  bannerView->OnAdOpening += relay(&AdFront::HandleAdOpened);
  bannerView->OnAdClosed += relay(&AdFront::HandleAdClosed);
  bannerView->OnAdLeavingApplication += relay(&AdFront::HandleAdLeftApplication);
  bannerView->LoadAd(CreateAdRequest());
}

// A banner that is made but never requested would never show: showing one requests it.
template <class Base>
void AdFront<Base>::ShowBanner() {
  RequestBanner();
}

template <class Base>
void AdFront<Base>::HideBanner() {
  // The view is destroyed rather than hidden; ShowBanner() builds and loads another.
  if (bannerView) bannerView->Destroy();
}

template <class Base>
void AdFront<Base>::RequestAdmobBoth() {
  RequestInterstitial();
  RequestRewardBasedVideo();
}

template <class Base>
void AdFront<Base>::ShowInterstitialAdmob() {
  // Tries the mobile ads interstitial first and, for AdManager only, the video network second. If
  // neither is ready the clock is left alone, so the next call may try again at once.
  if (!clock_.allows(adPacing(this->engine()), AdMoment::Break)) return;
  platform::VideoAds& video = this->engine().videoAds();
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
    clock_.shown();
  } else if (plainManager() && video.IsReady()) {
    video.Show();
    clock_.shown();
  }
}

template <class Base>
void AdFront<Base>::ShowInterstitialVideoAd(AdMoment moment) {
  // The reverse preference of ShowInterstitialAdmob(): the video network comes first, and the
  // caller says which moment it is, since pacing may refuse a pause.
  if (!clock_.allows(adPacing(this->engine()), moment)) return;
  platform::VideoAds& video = this->engine().videoAds();
  if (video.IsReady()) {
    video.Show();
    clock_.shown();
    RequestInterstitial();
    RequestRewardBasedVideo();
  } else if (plainManager() && interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
    clock_.shown();
  }
}

template <class Base>
void AdFront<Base>::ShowRewVideo() {
  // The outcome arrives through HandleShowResult() from the first network, or through the rewarded
  // and closed handlers from the second. With neither ready, the miss is told before this method
  // returns, so the callbacks must be set beforehand.
  platform::VideoAds& video = this->engine().videoAds();
  if (video.IsReady("rewardedVideo")) {
    video.Show("rewardedVideo", relay(&AdFront::HandleShowResult));
  } else if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    rewardBasedVideo->Show();
  } else {
    rewardEnded(false);  // nothing to watch
  }
}

template <class Base>
void AdFront<Base>::rewardEnded(bool earned) {
  // The chosen callback is moved out and both members are cleared before it runs. A listener may
  // therefore set new callbacks and ask for another video without having them wiped, and a later
  // event for the same video finds nothing to call: rewarded then closed tells onRewardEarned
  // only.
  auto listener = std::move(earned ? onRewardEarned : onRewardMissed);
  onRewardEarned = nullptr;
  onRewardMissed = nullptr;
  if (listener) listener();
}

template <class Base>
void AdFront<Base>::HandleShowResult(platform::ShowResult result) {
  // The listener hears first. Only then may AdsManager follow a skipped video with an
  // interstitial, if one is loaded and the pacing allows it; a failed video brings none.
  rewardEnded(result == platform::ShowResult::Finished);
  if (!plainManager() && result == platform::ShowResult::Skipped && interstitial &&
      interstitial->IsLoaded() && clock_.allows(adPacing(this->engine()), AdMoment::Break)) {
    interstitial->Show();
    clock_.shown();
  }
}

template <class Base>
void AdFront<Base>::logEvent(const std::string& line) {
  if (plainManager()) this->engine().log().info(line);
}

template <class Base>
void AdFront<Base>::HandleAdLoaded() {
  logEvent("HandleAdLoaded event received");
}
template <class Base>
void AdFront<Base>::HandleAdFailedToLoad(const std::string& message) {
  logEvent("HandleFailedToReceiveAd event received with message: " + message);
}
template <class Base>
void AdFront<Base>::HandleAdOpened() {
  logEvent("HandleAdOpened event received");
}
template <class Base>
void AdFront<Base>::HandleAdClosed() {
  logEvent("HandleAdClosed event received");
}
template <class Base>
void AdFront<Base>::HandleAdLeftApplication() {
  logEvent("HandleAdLeftApplication event received");
}
template <class Base>
void AdFront<Base>::HandleInterstitialLoaded() {
  // A successful load puts the retry wait back to its first value.
  failedLoads_ = 0;
  logEvent("HandleInterstitialLoaded event received");
}
template <class Base>
void AdFront<Base>::HandleInterstitialFailedToLoad(const std::string& message) {
  if (plainManager()) retryInterstitial();
  logEvent("HandleInterstitialFailedToLoad event received with message: " + message);
}
template <class Base>
void AdFront<Base>::retryInterstitial() {
  // 1 s after the first failure, doubling up to a minute: a network with nothing to give
  // is not asked twice a second for ever.
  constexpr float kFirstWait = 1.0f;
  constexpr float kLongestWait = 60.0f;
  // The wait uses the count before this failure is added: 0 gives 1 s, 1 gives 2 s, 5 gives 32 s,
  // and 6 would give 64 s but is held at 60.
  const float wait =
      std::min(kLongestWait, kFirstWait * std::exp2(static_cast<float>(failedLoads_)));
  ++failedLoads_;
  // Cancelled under the name it is scheduled with, so a new failure replaces a waiting retry
  // instead of adding a second.
  this->cancelCall("RequestInterstitial");
  platform::Ref<AdFront> self(this);
  this->callAfter("RequestInterstitial", wait, [self] {
    if (AdFront* front = self.get()) front->RequestInterstitial();
  });
}

template <class Base>
void AdFront<Base>::HandleInterstitialOpened() {
  logEvent("HandleInterstitialOpened event received");
}
template <class Base>
void AdFront<Base>::HandleInterstitialClosed() {
  // AdsManager does not reload here; its next interstitial comes from an explicit request or from
  // ShowInterstitialVideoAd() after a video.
  if (plainManager()) RequestInterstitial();
  logEvent("HandleInterstitialClosed event received");
}
template <class Base>
void AdFront<Base>::HandleInterstitialLeftApplication() {
  if (plainManager()) RequestInterstitial();
  logEvent("HandleInterstitialLeftApplication event received");
}
template <class Base>
void AdFront<Base>::HandleRewardBasedVideoLoaded() {
  logEvent("HandleRewardBasedVideoLoaded event received");
}
template <class Base>
void AdFront<Base>::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  // Unlike a failed interstitial, this schedules no retry.
  logEvent("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}
template <class Base>
void AdFront<Base>::HandleRewardBasedVideoOpened() {}
template <class Base>
void AdFront<Base>::HandleRewardBasedVideoStarted() {}
template <class Base>
void AdFront<Base>::HandleRewardBasedVideoRewarded(const platform::Reward&) {
  rewardEnded(true);
}
template <class Base>
void AdFront<Base>::HandleRewardBasedVideoClosed() {
  rewardEnded(false);  // after a reward nobody is left waiting
}
template <class Base>
void AdFront<Base>::HandleRewardBasedVideoLeftApplication() {}

// The template bodies live in this file, so each base needs an instantiation here, matching the
// extern declarations in the header.
template class AdFront<Singleton<AdsManager>>;
template class AdFront<platform::Component>;

}  // namespace game
