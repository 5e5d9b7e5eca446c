// The ad managers and the video-ad client over the stand-in networks: which advert each
// "show" picks, the fallbacks of each manager, the rewarded results, how interstitials are
// paced.
#include <gtest/gtest.h>

#include <ostream>

#include "ads/ad_front.h"
#include "ads/video_ad.h"
#include "platform/ads/advert_display.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/video_ads.h"
#include "platform/ui/graphic.h"
#include "shell/game_manager.h"
#include "support/engine_fixture.h"

namespace {

class AdsTest : public testing_support::EngineFixture {
 protected:
  template <class T>
  T& make(const char* name) {
    T* front = nullptr;
    build([&] {
      front = &spawn(name).addComponent<T>();
      front->AndroidInstID = "inst";
      front->AndroidRewardedID = "rewarded";
      front->AndroidAppID = "app";
      front->VideoAdAppIdAndroid = "game";
    });
    return *front;
  }
  // Lets the networks answer their loads (half a second) without showing anything.
  void letAdsLoad() { stepSeconds(0.6); }
  void closeAdvert() {
    while (engine().adverts().showing())
      step();
  }
  const platform::AdvertDisplay& display() { return engine().adverts(); }
};

TEST_F(AdsTest, StartingUpInitialisesBothNetworksAndRequestsWithTheStandardRequest) {
  make<game::AdsManager>("ads");
  step();
  EXPECT_TRUE(engine().mobileAds().initialized());
  EXPECT_EQ(engine().mobileAds().appId(), "app");
  EXPECT_EQ(engine().videoAds().gameId(), "game");
  const auto& requests = engine().mobileAds().requests();
  ASSERT_EQ(requests.size(), 2u);  // the interstitial, then the rewarded video
  const platform::AdRequest& request = requests[0];
  EXPECT_EQ(request.testDevices,
            (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
  EXPECT_EQ(request.keywords, (std::vector<std::string>{"game"}));
  EXPECT_EQ(request.gender, platform::AdRequest::Gender::Male);
  EXPECT_EQ(request.birthYear, 1985);
  EXPECT_FALSE(request.childDirected);
  EXPECT_EQ(request.extras.front(), (std::pair<std::string, std::string>{"color_bg", "9B30FF"}));
}

TEST_F(AdsTest, TheVideoInterstitialShowsOnlyWhenTheVideoNetworkIsReadyThenRequestsAfresh) {
  auto& ads = make<game::AdsManager>("ads");
  step();
  ads.ShowInterstitialVideoAd();  // nothing ready yet: nothing shown, not even a loaded
                                  // interstitial
  EXPECT_FALSE(display().showing());
  letAdsLoad();
  engine().videoAds().policy.fill = false;
  EXPECT_TRUE(ads.interstitial->IsLoaded());
  const std::size_t before = engine().mobileAds().requests().size();
  ads.ShowInterstitialVideoAd();
  EXPECT_TRUE(display().showing());
  EXPECT_EQ(display().current().network, "video ads");
  EXPECT_EQ(engine().mobileAds().requests().size(), before + 2);
}

TEST_F(AdsTest, TheRewardedVideoPrefersTheVideoNetworkAndASkipShowsALoadedInterstitial) {
  auto& ads = make<game::AdsManager>("ads");
  step();
  ads.ShowRewVideo();  // neither network has a video: nothing happens
  EXPECT_FALSE(display().showing());

  letAdsLoad();
  bool rewarded = false;
  ads.onRewardEarned = [&] { rewarded = true; };
  ads.ShowRewVideo();
  ASSERT_TRUE(display().showing());
  EXPECT_EQ(display().current().unit, "rewardedVideo");
  stepSeconds(3.1);
  engine().adverts().tap();  // skipped
  EXPECT_FALSE(rewarded);
  ASSERT_TRUE(display().showing());
  EXPECT_EQ(display().current().kind, "interstitial");
  closeAdvert();

  // Watched to its end, it tells whoever waits for the reward.
  letAdsLoad();
  ads.onRewardEarned = [&] { rewarded = true; };
  ads.ShowRewVideo();
  closeAdvert();
  EXPECT_TRUE(rewarded);
}

TEST_F(AdsTest, ThePlainManagerLogsEventsAndFallsBackBetweenNetworks) {
  auto& plain = make<game::AdManager>("plain");
  step();
  letAdsLoad();
  EXPECT_TRUE(log.contains(platform::LogLevel::Info, "HandleInterstitialLoaded event received"));
  EXPECT_TRUE(
      log.contains(platform::LogLevel::Info, "HandleRewardBasedVideoLoaded event received"));

  plain.ShowInterstitialAdmob();  // the interstitial is loaded: it is shown
  EXPECT_EQ(display().current().kind, "interstitial");
  closeAdvert();
  EXPECT_TRUE(log.contains("HandleInterstitialClosed event received"));

  // With no interstitial loaded the plain manager shows the video network's instead.
  engine().mobileAds().policy.fill = false;
  plain.RequestInterstitial();
  letAdsLoad();
  EXPECT_TRUE(log.contains("HandleInterstitialFailedToLoad event received with message: No fill"));
  plain.ShowInterstitialAdmob();
  EXPECT_EQ(display().current().network, "video ads");
}

// Which advert each "show" puts on screen, by manager and by what the networks have.
enum class Show { InterstitialAdmob, InterstitialVideoAd, RewVideo };

template <class Front>
void perform(Front& front, Show show) {
  switch (show) {
    case Show::InterstitialAdmob: front.ShowInterstitialAdmob(); break;
    case Show::InterstitialVideoAd: front.ShowInterstitialVideoAd(); break;
    case Show::RewVideo: front.ShowRewVideo(); break;
  }
}

struct FallbackCase {
  bool plain;        // AdManager rather than AdsManager
  bool mobileFills;  // an interstitial and the mobile rewarded video are loaded
  bool videoFills;   // the video network's placements are ready
  Show show;
  const char* shown;  // "network/kind", or "" for nothing
};

class AdFallbacks : public AdsTest, public ::testing::WithParamInterface<FallbackCase> {
 protected:
  template <class T>
  void showWith(Show show) {
    T& front = make<T>("front");
    step();
    letAdsLoad();
    perform(front, show);
  }
  std::string shown() {
    return display().showing() ? display().current().network + "/" + display().current().kind : "";
  }
};

TEST_P(AdFallbacks, EachShowPicksItsNetworkThenFallsBackAsItsManagerDoes) {
  const FallbackCase& c = GetParam();
  engine().mobileAds().policy.fill = c.mobileFills;
  engine().videoAds().policy.fill = c.videoFills;
  if (c.plain) {
    showWith<game::AdManager>(c.show);
  } else {
    showWith<game::AdsManager>(c.show);
  }
  EXPECT_EQ(shown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Shows, AdFallbacks,
    ::testing::Values(
        FallbackCase{false, true, true, Show::InterstitialAdmob, "mobile ads/interstitial"},
        FallbackCase{false, false, true, Show::InterstitialAdmob, ""},
        FallbackCase{true, false, true, Show::InterstitialAdmob, "video ads/video"},
        FallbackCase{true, false, false, Show::InterstitialAdmob, ""},
        FallbackCase{false, true, true, Show::InterstitialVideoAd, "video ads/video"},
        FallbackCase{false, true, false, Show::InterstitialVideoAd, ""},
        FallbackCase{true, true, false, Show::InterstitialVideoAd, "mobile ads/interstitial"},
        FallbackCase{true, false, false, Show::InterstitialVideoAd, ""},
        FallbackCase{false, true, true, Show::RewVideo, "video ads/rewarded video"},
        FallbackCase{false, true, false, Show::RewVideo, "mobile ads/rewarded video"},
        FallbackCase{true, true, false, Show::RewVideo, "mobile ads/rewarded video"},
        FallbackCase{false, false, false, Show::RewVideo, ""}));

class SkippedRewardedVideo : public AdsTest {
 protected:
  // What is on screen once a rewarded video of the video network is skipped.
  template <class T>
  std::string afterASkip(bool& missed) {
    T& front = make<T>("front");
    step();
    letAdsLoad();
    EXPECT_TRUE(front.interstitial->IsLoaded());
    front.onRewardMissed = [&missed] { missed = true; };
    front.ShowRewVideo();
    EXPECT_EQ(display().current().kind, "rewarded video");
    stepSeconds(3.1);
    engine().adverts().tap();
    return display().showing() ? display().current().kind : "";
  }
};

TEST_F(SkippedRewardedVideo, BringsTheLoadedInterstitialFromTheSingletonOnly) {
  bool missed = false;
  EXPECT_EQ(afterASkip<game::AdsManager>(missed), "interstitial");
  EXPECT_TRUE(missed);
  closeAdvert();
  missed = false;
  EXPECT_EQ(afterASkip<game::AdManager>(missed), "");
  EXPECT_TRUE(missed);
}

TEST_F(AdsTest, AMobileRewardedVideoClosedEarlyTellsItsListenerAndForgetsIt) {
  engine().videoAds().policy.fill = false;  // the mobile network's rewarded video plays
  auto& ads = make<game::AdsManager>("ads");
  step();
  letAdsLoad();
  int earned = 0, missed = 0;
  ads.onRewardEarned = [&] { ++earned; };
  ads.onRewardMissed = [&] { ++missed; };
  ads.ShowRewVideo();
  ASSERT_EQ(display().current().kind, "rewarded video");
  stepSeconds(1.2);
  engine().adverts().tap();  // closed early
  EXPECT_EQ(missed, 1);
  EXPECT_FALSE(ads.onRewardEarned);
  // A later video watched to its end by someone else grants nothing to the old listener.
  ads.RequestRewardBasedVideo();
  letAdsLoad();
  engine().mobileAds().RewardBasedVideo().Show();
  closeAdvert();
  EXPECT_EQ(earned, 0);
}

TEST_F(AdsTest, TheVideoNetworkStartsOnceAndKeepsItsReadyVideos) {
  make<game::AdsManager>("ads");
  step();
  letAdsLoad();
  ASSERT_TRUE(engine().videoAds().IsReady());
  make<game::AdManager>("plain");  // a second front initialises the networks again
  step();
  EXPECT_TRUE(engine().videoAds().IsReady());
  EXPECT_EQ(engine().videoAds().gameId(), "game");
}

TEST_F(AdsTest, ThePlainManagerWaitsLongerAfterEachFailedInterstitial) {
  engine().mobileAds().policy.fill = false;
  auto& plain = make<game::AdManager>("plain");
  step();
  const auto interstitialRequests = [&] {
    return log.count("HandleInterstitialFailedToLoad event received with message: No fill");
  };
  stepSeconds(10.0);
  // Failures at 0.5 s, then after waits of 1, 2 and 4 s (plus each load's half second).
  EXPECT_EQ(interstitialRequests(), 4);
  stepSeconds(60.0);
  EXPECT_LE(interstitialRequests(), 7);
  EXPECT_GE(interstitialRequests(), 6);

  // Once one loads, the next failure is retried soon again.
  engine().mobileAds().policy.fill = true;
  stepSeconds(60.0);
  ASSERT_TRUE(plain.interstitial->IsLoaded());
  engine().mobileAds().policy.fill = false;
  const int before = interstitialRequests();
  plain.RequestInterstitial();
  stepSeconds(2.1);
  EXPECT_EQ(interstitialRequests(), before + 2);
}

TEST_F(AdsTest, HidingABannerBeforeAnyExistsDoesNothing) {
  auto& ads = make<game::AdsManager>("ads");
  step();
  ads.HideBanner();
  EXPECT_EQ(ads.bannerView, nullptr);
  ads.ShowBanner();
  ASSERT_NE(ads.bannerView, nullptr);
  ads.HideBanner();
  EXPECT_TRUE(ads.bannerView->destroyed());
}

TEST_F(AdsTest, TheVideoClientLogsNotReadyAndWritesTheCoinsOfEachResult) {
  game::VideoAd* client = nullptr;
  build([&] {
    platform::SceneObject& object = spawn("video");
    client = &object.addComponent<game::VideoAd>();
    client->Coins = &object.addComponent<platform::Text>();
    client->Coins->text = "5";
  });
  step();
  client->ShowRewardedAd();
  EXPECT_TRUE(
      log.contains(platform::LogLevel::Info, "Ads not ready for placement 'rewardedVideo'"));
  client->ShowadInst();
  EXPECT_TRUE(log.contains(platform::LogLevel::Info, "Ads not ready for default placement"));
  EXPECT_FALSE(display().showing());

  client->HandleShowResult(platform::ShowResult::Failed);
  EXPECT_EQ(client->Coins->text, "5");
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "Video failed to show"));
  client->HandleShowResult(platform::ShowResult::Skipped);
  EXPECT_EQ(client->Coins->text, "111");
  EXPECT_TRUE(
      log.contains(platform::LogLevel::Warning, "Video was skipped - Do NOT reward the player"));
  client->HandleShowResult(platform::ShowResult::Finished);
  EXPECT_EQ(client->Coins->text, "100");

  letAdsLoad();
  client->ShowRewardedAd();
  closeAdvert();
  EXPECT_TRUE(
      log.contains(platform::LogLevel::Debug, "Video completed - Offer a reward to the player"));
}

TEST_F(AdsTest, AnAdvertOnScreenTakesTheFingersFromTheGame) {
  auto& ads = make<game::AdsManager>("ads");
  step();
  letAdsLoad();
  ads.ShowInterstitialAdmob();
  ASSERT_TRUE(display().showing());
  input().fingerDown(0, {100.0f, 100.0f});
  step();
  EXPECT_EQ(input().touchCount(), 0);
  input().fingerUp(0, {100.0f, 100.0f});
  stepSeconds(1.2);
  input().fingerDown(1, {100.0f, 100.0f});
  step();  // closable now: the tap closes it
  EXPECT_FALSE(display().showing());
}

}  // namespace

namespace {

// A game manager whose status the pacing follows, and a ready video network.
class AdPacingTest : public AdsTest {
 protected:
  AdPacingTest() {
    build([&] { game_ = &spawn("game").addComponent<game::GameManager>(); });
    ads_ = &make<game::AdsManager>("ads");
    game::adPacing(engine()) = {true, 120.0f, false, true};
    letAdsLoad();
  }
  // Plays `seconds` of a match, then shows its end screen and leaves it.
  void playAMatch(float seconds) {
    game_->gameStatus = game::GAME_STATUS::GAME_PLAY;
    stepSeconds(seconds);
    game_->gameStatus = game::GAME_STATUS::SUCCESS;
    step();
    game_->gameStatus = game::GAME_STATUS::BEGIN;
    step();
  }
  bool interstitialShown(game::AdMoment moment = game::AdMoment::Break) {
    const int before = display().shownCount();
    ads_->ShowInterstitialVideoAd(moment);
    const bool shown = display().shownCount() > before;
    closeAdvert();
    letAdsLoad();
    return shown;
  }

  game::GameManager* game_ = nullptr;
  game::AdsManager* ads_ = nullptr;
};

TEST_F(AdPacingTest, NoneInTheFirstMatchNoneOnPauseThenOneEveryTwoMinutesOfPlay) {
  game_->gameStatus = game::GAME_STATUS::GAME_PLAY;
  stepSeconds(150.0f);
  EXPECT_FALSE(interstitialShown());  // still the first match, however long
  game_->gameStatus = game::GAME_STATUS::SUCCESS;
  step();
  EXPECT_FALSE(interstitialShown());  // its end screen is part of it
  game_->gameStatus = game::GAME_STATUS::BEGIN;
  step();
  EXPECT_FALSE(interstitialShown(game::AdMoment::Pause));
  EXPECT_TRUE(interstitialShown());   // the first match is behind: 150 s of play
  EXPECT_FALSE(interstitialShown());  // and just shown
  playAMatch(100.0f);
  EXPECT_FALSE(interstitialShown());
  playAMatch(30.0f);
  EXPECT_TRUE(interstitialShown());
}

TEST_F(AdPacingTest, AdvertsSwitchedOffShowNoInterstitialButStillTheVideosAPlayerAsksFor) {
  playAMatch(200.0f);
  game::adPacing(engine()).interstitials = false;
  EXPECT_FALSE(interstitialShown());
  bool earned = false;
  ads_->onRewardEarned = [&] { earned = true; };
  ads_->ShowRewVideo();
  EXPECT_TRUE(display().showing());
  closeAdvert();
  EXPECT_TRUE(earned);
}

}  // namespace

namespace {

// Every way an interstitial comes on restarts the count of play before the next may.
enum class Way { Admob, VideoAd, AfterASkippedRewardedVideo };

struct PacedCase {
  const char* name;
  bool plain;        // AdManager rather than AdsManager
  bool mobileFills;  // the mobile network has an interstitial
  bool videoFills;   // the video network has its videos
  Way way;
};
void PrintTo(const PacedCase& c, std::ostream* out) {
  *out << c.name;
}

class InterstitialPacing : public AdsTest, public ::testing::WithParamInterface<PacedCase> {
 protected:
  InterstitialPacing() {
    build([&] { game_ = &spawn("game").addComponent<game::GameManager>(); });
    game::adPacing(engine()) = {false, 120.0f, true, true};
    engine().mobileAds().policy.fill = GetParam().mobileFills;
    engine().videoAds().policy.fill = GetParam().videoFills;
    game_->gameStatus = game::GAME_STATUS::GAME_PLAY;
  }

  template <class T>
  void showTwiceThenAfterTheWait() {
    T& front = make<T>("front");
    step();
    stepSeconds(121.0);
    EXPECT_TRUE(interstitialCame(front)) << "after two minutes of play";
    EXPECT_FALSE(interstitialCame(front)) << "again at once";
    stepSeconds(121.0);
    EXPECT_TRUE(interstitialCame(front)) << "two minutes of play later";
  }

  // Whether an interstitial came on, of either network; then it is closed and both
  // networks load afresh.
  template <class T>
  bool interstitialCame(T& front) {
    const int before = display().shownCount();
    bool came = false;
    switch (GetParam().way) {
      case Way::Admob: front.ShowInterstitialAdmob(); break;
      case Way::VideoAd: front.ShowInterstitialVideoAd(); break;
      case Way::AfterASkippedRewardedVideo:
        front.ShowRewVideo();
        stepSeconds(3.1);
        engine().adverts().tap();
        came = display().showing() && display().current().kind == "interstitial";
        break;
    }
    if (GetParam().way != Way::AfterASkippedRewardedVideo) came = display().shownCount() > before;
    closeAdvert();
    front.RequestAdmobBoth();
    letAdsLoad();
    return came;
  }

  game::GameManager* game_ = nullptr;
};

TEST_P(InterstitialPacing, HoldsTheNextOneBackForTheSecondsOfPlayBetween) {
  if (GetParam().plain) {
    showTwiceThenAfterTheWait<game::AdManager>();
  } else {
    showTwiceThenAfterTheWait<game::AdsManager>();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, InterstitialPacing,
    ::testing::Values(PacedCase{"Admob", false, true, true, Way::Admob},
                      PacedCase{"TheVideoNetworksInPlaceOfAdmob", true, false, true, Way::Admob},
                      PacedCase{"VideoAd", false, true, true, Way::VideoAd},
                      PacedCase{"AdmobInPlaceOfTheVideoNetworks", true, true, false, Way::VideoAd},
                      PacedCase{"AdmobAfterASkippedRewardedVideo", false, true, true,
                                Way::AfterASkippedRewardedVideo}),
    [](const ::testing::TestParamInfo<PacedCase>& info) { return info.param.name; });

}  // namespace

namespace {

// The advert card speaks to the player, not in the networks' names for their adverts.
TEST(AdvertCaption, SaysWhatTheAdvertIsForInThePlayersWords) {
  for (const char* kind : {"rewarded video", "interstitial", "video", "banner"}) {
    const std::string caption = platform::AdvertDisplay::caption(kind);
    EXPECT_FALSE(caption.empty()) << kind;
    for (const char* developers :
         {"video ads", "mobile ads", "rewarded video", "rewardedVideo", "interstitial", "banner"})
      EXPECT_EQ(caption.find(developers), std::string::npos) << kind << ": " << caption;
  }
  EXPECT_NE(platform::AdvertDisplay::caption("rewarded video").find("reward"), std::string::npos);
}

}  // namespace
