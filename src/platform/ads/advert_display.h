// What the stand-in ad networks put on screen: one advert at a time, covering the game,
// closed when it has run its time or when the player taps it once it may be closed.
// Headless runs show adverts the same way, in real time; nobody taps them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class AdvertDisplay {
 public:
  // The kind of advert that gives its reward only when watched to its end.
  static constexpr std::string_view kRewardedVideo = "rewarded video";

  struct Advert {
    std::string network;  // "mobile ads" or "video ads"
    std::string kind;     // "banner", "interstitial", "rewarded video", "video"
    std::string unit;     // ad unit, placement or game id
    float seconds = 3.0f;
    float closableAfter = 1.0f;
    // Called once when the advert goes: true when it ran to its end.
    std::function<void(bool completed)> onClosed;
  };

  // What the card tells the player of an advert of this kind, in place of the networks'
  // own names for it.
  static std::string caption(std::string_view kind);

  bool showing() const { return showing_; }

  const Advert& current() const { return current_; }
  float elapsed() const { return elapsed_; }
  int shownCount() const { return shownCount_; }

  // False (nothing shown) while another advert is on screen.
  bool show(Advert advert);
  // A tap on the advert: closes it early once it may be closed.
  void tap();
  // Engine use: the advert's clock runs in real time.
  void advance(float realSeconds);

 private:
  void close(bool completed);

  Advert current_;
  bool showing_ = false;
  float elapsed_ = 0.0f;
  int shownCount_ = 0;
};

}  // namespace platform
