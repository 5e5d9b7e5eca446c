/*
 * Imitates the loading and showing of banners, interstitials and one shared rewarded video. LoadAd
 * records the request and starts a countdown in the slot; MobileAds::advance runs the countdowns
 * and raises the loaded or failed event as the policy says. Show passes a loaded advert to the
 * display, whose closing callback raises the closing events. MobileAds holds its slots weakly, so
 * callers must keep their banners and interstitials alive, while it owns the rewarded video
 * itself.
 */
#include "platform/ads/mobile_ads.h"

#include <algorithm>

#include "platform/ads/advert_display.h"

namespace platform {

AdRequest::Builder& AdRequest::Builder::AddTestDevice(std::string device) {
  request_.testDevices.push_back(std::move(device));
  return *this;
}
AdRequest::Builder& AdRequest::Builder::AddKeyword(std::string keyword) {
  request_.keywords.push_back(std::move(keyword));
  return *this;
}
AdRequest::Builder& AdRequest::Builder::SetGender(Gender gender) {
  request_.gender = gender;
  return *this;
}
AdRequest::Builder& AdRequest::Builder::SetBirthday(int year, int month, int day) {
  request_.birthYear = year;
  request_.birthMonth = month;
  request_.birthDay = day;
  return *this;
}
AdRequest::Builder& AdRequest::Builder::TagForChildDirectedTreatment(bool childDirected) {
  request_.childDirected = childDirected;
  return *this;
}
AdRequest::Builder& AdRequest::Builder::AddExtra(std::string key, std::string value) {
  request_.extras.emplace_back(std::move(key), std::move(value));
  return *this;
}

void AdvertSlot::startLoad() {
  if (destroyed_) return;
  // A new load gives up an advert already loaded and restarts a wait in progress. A wait of 0 is
  // answered at the next advance, since only a negative countdown means idle.
  loaded_ = false;
  loadCountdown_ = owner_.policy.loadSeconds;
}

void BannerView::LoadAd(const AdRequest& request) {
  owner_.requests_.push_back(request);
  startLoad();
}

void BannerView::Destroy() {
  destroyed_ = true;
}
void BannerView::loaded() {
  OnAdLoaded.raise();
}
void BannerView::failed(const std::string& message) {
  OnAdFailedToLoad.raise(message);
}

void InterstitialAd::LoadAd(const AdRequest& request) {
  owner_.requests_.push_back(request);
  startLoad();
}

void InterstitialAd::Show() {
  if (!loaded_ || destroyed_) return;
  AdvertDisplay::Advert advert{"mobile ads", "interstitial", unitId_, 3.0f, 1.0f, {}};
  // The game may drop this interstitial while it is on screen.
  std::weak_ptr<AdvertSlot> self = weak_from_this();
  // If the slot is gone by closing time, OnAdClosed is not raised.
  advert.onClosed = [self](bool) {
    if (auto slot = self.lock()) static_cast<InterstitialAd&>(*slot).OnAdClosed.raise();
  };
  // When another advert is on screen, loaded_ stays set and Show can be tried again.
  if (!owner_.display_.show(std::move(advert))) return;
  loaded_ = false;
  OnAdOpening.raise();
}

void InterstitialAd::Destroy() {
  destroyed_ = true;
  loaded_ = false;
}
void InterstitialAd::loaded() {
  OnAdLoaded.raise();
}
void InterstitialAd::failed(const std::string& message) {
  OnAdFailedToLoad.raise(message);
}

void RewardBasedVideoAd::LoadAd(const AdRequest& request, const std::string& unitId) {
  unitId_ = unitId;
  owner_.requests_.push_back(request);
  startLoad();
}

void RewardBasedVideoAd::Show() {
  if (!loaded_) return;
  AdvertDisplay::Advert advert{
      "mobile ads", std::string(AdvertDisplay::kRewardedVideo), unitId_, 5.0f, 1.0f, {}};
  // The plain pointer relies on MobileAds keeping the rewarded video once made. The reward is
  // raised before the closing event, and an advert tapped away early raises only the latter.
  advert.onClosed = [this](bool completed) {
    if (completed) OnAdRewarded.raise(Reward{});
    OnAdClosed.raise();
  };
  if (!owner_.display_.show(std::move(advert))) return;
  loaded_ = false;
  OnAdOpening.raise();
  OnAdStarted.raise();
}

void RewardBasedVideoAd::loaded() {
  OnAdLoaded.raise();
}
void RewardBasedVideoAd::failed(const std::string& message) {
  OnAdFailedToLoad.raise(message);
}

void MobileAds::Initialize(const std::string& appId) {
  initialized_ = true;
  appId_ = appId;
}

void MobileAds::track(const std::shared_ptr<AdvertSlot>& slot) {
  slots_.push_back(slot);
}

std::shared_ptr<BannerView> MobileAds::CreateBanner(const std::string& unitId,
                                                    BannerView::Size size,
                                                    BannerView::Position position) {
  std::shared_ptr<BannerView> banner(new BannerView(*this, unitId, size, position));
  track(banner);
  return banner;
}

std::shared_ptr<InterstitialAd> MobileAds::CreateInterstitial(const std::string& unitId) {
  std::shared_ptr<InterstitialAd> interstitial(new InterstitialAd(*this, unitId));
  track(interstitial);
  return interstitial;
}

RewardBasedVideoAd& MobileAds::RewardBasedVideo() {
  if (!rewarded_) {
    rewarded_.reset(new RewardBasedVideoAd(*this));
    track(rewarded_);
  }
  return *rewarded_;
}

void MobileAds::advance(float realSeconds) {
  // Answers go out after the walk, so handlers may create or load adverts freely.
  std::vector<std::shared_ptr<AdvertSlot>> answered;
  for (const auto& weak : slots_) {
    std::shared_ptr<AdvertSlot> slot = weak.lock();
    if (!slot || slot->destroyed_ || slot->loadCountdown_ < 0.0f) continue;
    slot->loadCountdown_ -= realSeconds;
    if (slot->loadCountdown_ <= 0.0f) {
      // Marks the slot idle so that it is answered once. A load of 0.5 seconds advanced by 0.2
      // goes 0.3, 0.1, -0.1 and is answered on the third step.
      slot->loadCountdown_ = -1.0f;
      answered.push_back(slot);
    }
  }
  std::erase_if(slots_, [](const auto& weak) { return weak.expired(); });
  constexpr std::size_t kKeptRequests = 64;
  // Keeps the newest requests: of 70, the first 6 go.
  if (requests_.size() > kKeptRequests)
    requests_.erase(requests_.begin(),
                    requests_.end() - static_cast<std::ptrdiff_t>(kKeptRequests));
  for (const auto& slot : answered) {
    // The policy is read when the answer falls due, not when the load began, and loaded_ is set
    // before the event so that a handler can show the advert at once.
    slot->loaded_ = policy.fill;
    if (policy.fill) {
      slot->loaded();
    } else {
      slot->failed("No fill");
    }
  }
}

}  // namespace platform
