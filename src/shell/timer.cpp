#include "shell/timer.h"

#include <cmath>
#include <cstdio>

#include "ads/ad_front.h"
#include "match/in_game_state_script.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/globals.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "shell/game_manager.h"
#include "shell/ui_manager.h"

namespace game {

namespace {
struct TimerShared {
  platform::Ref<Timer> Instance;
};
// Play goes on behind the times-up panel at this speed while more time is on offer.
constexpr float kSlowMotion = 0.2f;
}  // namespace

Timer* Timer::Instance(platform::Engine& engine) {
  return engine.globals().get<TimerShared>().Instance.get();
}

void Timer::onCreated() {
  GameManager::shared(engine()).TIMER = this;
  GUITimer = object().getComponent<platform::Text>();
}

void Timer::onFirstFrame() {
  engine().globals().get<TimerShared>().Instance = this;
}

std::string Timer::clockText(float seconds) {
  // As a time span "hh:mm:ss" of which the five characters from the fourth are shown.
  const long total = std::lround(std::max(0.0f, seconds));
  char span[32];
  std::snprintf(span, sizeof span, "%02ld:%02ld:%02ld", (total / 3600) % 100, (total / 60) % 60,
                total % 60);
  return std::string(span).substr(3, 5);
}

platform::Routine Timer::StartTime() {
  // The time to play shows from the start, not a second later.
  if (platform::Text* label = GUITimer.get()) label->text = clockText(RemainingTime);
  while (RemainingTime > 0.0f) {
    co_await platform::waitSeconds(1.0);
    // The clock stops at the final whistle: the time left is the time the match took.
    if (const GameManager* manager = GameManager::Instance(engine());
        manager && (manager->gameStatus == GAME_STATUS::GAME_OVER ||
                    manager->gameStatus == GAME_STATUS::SUCCESS))
      co_return;
    RemainingTime -= 1.0f;
    if (platform::Text* label = GUITimer.get()) label->text = clockText(RemainingTime);
    if (RemainingTime == 0.0f) zeroRule();
    if (RemainingTime == 30.0f) startLastSeconds();
  }
}

void Timer::runOn(platform::Component& host) {
  host_ = &host;
  host.startRoutine(StartTime());
}

platform::Component& Timer::runner() {
  platform::Component* host = host_.get();
  return host ? *host : *this;
}

float Timer::playSpeed() const {
  return extraTimeOffered_ ? kSlowMotion : 1.0f;
}

void Timer::startLastSeconds() {
  if (auto* sound = object().getComponent<platform::AudioSource>()) sound->setEnabled(true);
  if (auto* animator = object().getComponent<platform::Animator>()) animator->setEnabled(true);
}

void Timer::showOffer(bool shown) {
  if (platform::SceneObject* offer = WatchVideoButton.get()) offer->setActive(shown);
}

namespace {
bool stillPlaying(platform::Engine& engine) {
  const GameManager* manager = GameManager::Instance(engine);
  return manager && manager->gameStatus == GAME_STATUS::GAME_PLAY;
}
}  // namespace

void Timer::zeroRule() {
  if (platform::SceneObject* panel = TimesUp.get()) panel->setActive(true);
  const InGameState_Script* score = ingame.get();
  if (!score || !stillPlaying(engine())) return;
  if (score->score_Opponent < score->score_Player) {
    platform::Ref<Timer> self(this);
    runner().callAfter("MissionComplete", 3.0f, [self] {
      if (Timer* clock = self.get()) clock->MissionComplete();
    });
  } else {
    // The offer of more time, and its decline, are for a player who is not ahead.
    extraTimeOffered_ = true;
    showOffer(true);
    engine().time().setTimeScale(kSlowMotion);
  }
}

void Timer::WatchVideo() {
  AdsManager* ads = AdsManager::Instance(engine());
  if (!ads) return;
  // One video an offer: a video watched to its end buys the extra time; one that is not
  // brings the offer back.
  showOffer(false);
  platform::Ref<Timer> self(this);
  ads->onRewardEarned = [self] {
    if (Timer* clock = self.get()) clock->OnRewardedVideoCompleteTime();
  };
  ads->onRewardMissed = [self] {
    if (Timer* clock = self.get(); clock && clock->extraTimeOffered_) clock->showOffer(true);
  };
  ads->ShowRewVideo();
}

void Timer::OnRewardedVideoCompleteTime() {
  // Only while more time is on offer, once: not after the match ended while the video ran.
  if (!extraTimeOffered_ || !stillPlaying(engine())) return;
  extraTimeOffered_ = false;
  showOffer(false);
  engine().time().setTimeScale(1.0f);
  RemainingTime = 120.0f;
  if (platform::SceneObject* panel = TimesUp.get()) panel->setActive(false);
  // The extra time counts down like the rest of the match.
  runner().startRoutine(StartTime());
}

void Timer::endMatch(GAME_STATUS status, SCREEN_NAME result) {
  // A match that has already ended (a third goal meanwhile) stays as it ended.
  if (!stillPlaying(engine())) return;
  extraTimeOffered_ = false;
  showOffer(false);
  engine().time().setTimeScale(1.0f);
  if (platform::SceneObject* panel = TimesUp.get()) panel->setActive(false);
  if (GameManager* manager = GameManager::Instance(engine())) manager->gameStatus = status;
  if (InGameState_Script* ref = ingame.get()) ref->FinalWhistle();
  if (UIManager* ui = screens(engine())) ui->Show(result);
}

void Timer::CancleMissionFail() {
  endMatch(GAME_STATUS::GAME_OVER, SCREEN_NAME::GAME_OVER);
}

void Timer::MissionComplete() {
  endMatch(GAME_STATUS::SUCCESS, SCREEN_NAME::LEVEL_COMPLETE);
}

}  // namespace game
