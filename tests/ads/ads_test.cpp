// The ad managers and the video-ad client over the stand-in networks: which advert each
// "show" picks, the fallbacks of each manager, the rewarded results.
#include <gtest/gtest.h>

#include "ads/ad_front.h"
#include "ads/video_ad.h"
#include "platform/ui/graphic.h"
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
      log.contains(platform::LogLevel::Info, "Video completed - Offer a reward to the player"));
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
