// A stand-in for a placement-based video ad network: after initialising with a game id,
// placements become ready; showing one reports finished, skipped or failed.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/ads/ad_network_policy.h"

namespace platform {

class AdvertDisplay;

enum class ShowResult { Failed, Skipped, Finished };

class VideoAds {
 public:
  static constexpr const char* kDefaultPlacement = "video";

  explicit VideoAds(AdvertDisplay& display) : display_(display) {}
  VideoAds(const VideoAds&) = delete;
  VideoAds& operator=(const VideoAds&) = delete;

  // Only the first call counts.
  void Initialize(const std::string& gameId, bool testMode);
  bool initialized() const { return initialized_; }
  const std::string& gameId() const { return gameId_; }

  // The default placement when `placement` is empty.
  bool IsReady(const std::string& placement = {}) const;
  // Shows the placement if it is ready; the callback hears how it ended. Not ready: the
  // callback hears Failed at once.
  void Show(const std::string& placement = {},
            const std::function<void(ShowResult)>& resultCallback = {});

  AdNetworkPolicy policy;

  // Engine use: placements get ready in real time.
  void advance(float realSeconds);

 private:
  std::string key(const std::string& placement) const;
  void prepare(const std::string& placement);

  AdvertDisplay& display_;
  bool initialized_ = false;
  std::string gameId_;
  std::map<std::string, float> readyIn_;  // placement → seconds until ready (≤ 0: ready)
};

}  // namespace platform
