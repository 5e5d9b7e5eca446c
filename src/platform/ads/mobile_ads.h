// A stand-in for a mobile ads SDK: banner views, interstitials and one shared rewarded
// video, each loaded by a request and reporting its events on the main thread. No
// network is reached; adverts are placeholders shown by the advert display.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/ad_network_policy.h"

namespace platform {

class AdvertDisplay;

// The request builder: test devices, keyword, gender, birthday, child-directed, extras.
class AdRequest {
 public:
  enum class Gender { Unknown, Male, Female };
  class Builder;

  std::vector<std::string> testDevices;
  std::vector<std::string> keywords;
  Gender gender = Gender::Unknown;
  int birthYear = 0, birthMonth = 0, birthDay = 0;
  bool childDirected = false;
  std::vector<std::pair<std::string, std::string>> extras;
};

class AdRequest::Builder {
 public:
  Builder& AddTestDevice(std::string device);
  Builder& AddKeyword(std::string keyword);
  Builder& SetGender(Gender gender);
  Builder& SetBirthday(int year, int month, int day);
  Builder& TagForChildDirectedTreatment(bool childDirected);
  Builder& AddExtra(std::string key, std::string value);
  AdRequest Build() const { return request_; }

 private:
  AdRequest request_;
};

// A list of handlers for one advert event.
template <class... Args>
class AdEvent {
 public:
  void operator+=(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
  void raise(Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& handler : snapshot)
      handler(args...);
  }
  std::size_t size() const { return handlers_.size(); }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

struct Reward {
  std::string type = "coins";
  double amount = 1.0;
};

class MobileAds;

// State shared by the three advert kinds: a load in flight and whether one is loaded.
class AdvertSlot : public std::enable_shared_from_this<AdvertSlot> {
 public:
  virtual ~AdvertSlot() = default;
  bool IsLoaded() const { return loaded_; }
  bool destroyed() const { return destroyed_; }

 protected:
  friend class MobileAds;
  explicit AdvertSlot(MobileAds& owner, std::string unitId)
      : owner_(owner), unitId_(std::move(unitId)) {}
  void startLoad();
  virtual void loaded() = 0;
  virtual void failed(const std::string& message) = 0;

  MobileAds& owner_;
  std::string unitId_;
  bool loaded_ = false;
  bool destroyed_ = false;
  float loadCountdown_ = -1.0f;
};

class BannerView : public AdvertSlot {
 public:
  enum class Size { SmartBanner };
  enum class Position { Top, Bottom };
  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

  void LoadAd(const AdRequest& request);
  void Destroy();
  Size size() const { return size_; }
  Position position() const { return position_; }

 private:
  friend class MobileAds;
  BannerView(MobileAds& owner, std::string unitId, Size size, Position position)
      : AdvertSlot(owner, std::move(unitId)), size_(size), position_(position) {}
  void loaded() override;
  void failed(const std::string& message) override;
  Size size_;
  Position position_;
};

class InterstitialAd : public AdvertSlot {
 public:
  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

  void LoadAd(const AdRequest& request);
  // Shows it if loaded; an interstitial is shown once.
  void Show();
  void Destroy();

 private:
  friend class MobileAds;
  InterstitialAd(MobileAds& owner, std::string unitId) : AdvertSlot(owner, std::move(unitId)) {}
  void loaded() override;
  void failed(const std::string& message) override;
};

class RewardBasedVideoAd : public AdvertSlot {
 public:
  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdStarted;
  AdEvent<const Reward&> OnAdRewarded;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

  void LoadAd(const AdRequest& request, const std::string& unitId);
  void Show();

 private:
  friend class MobileAds;
  explicit RewardBasedVideoAd(MobileAds& owner) : AdvertSlot(owner, {}) {}
  void loaded() override;
  void failed(const std::string& message) override;
};

class MobileAds {
 public:
  explicit MobileAds(AdvertDisplay& display) : display_(display) {}
  MobileAds(const MobileAds&) = delete;
  MobileAds& operator=(const MobileAds&) = delete;

  void Initialize(const std::string& appId);
  bool initialized() const { return initialized_; }
  const std::string& appId() const { return appId_; }

  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerView::Size size,
                                           BannerView::Position position);
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId);
  // The one rewarded video of the app.
  RewardBasedVideoAd& RewardBasedVideo();

  AdNetworkPolicy policy;
  const std::vector<AdRequest>& requests() const { return requests_; }

  // Engine use: answers the loads whose time has come.
  void advance(float realSeconds);

 private:
  friend class AdvertSlot;
  friend class InterstitialAd;
  friend class RewardBasedVideoAd;
  friend class BannerView;
  void track(const std::shared_ptr<AdvertSlot>& slot);

  AdvertDisplay& display_;
  bool initialized_ = false;
  std::string appId_;
  std::vector<std::weak_ptr<AdvertSlot>> slots_;
  std::shared_ptr<RewardBasedVideoAd> rewarded_;
  std::vector<AdRequest> requests_;
};

}  // namespace platform
