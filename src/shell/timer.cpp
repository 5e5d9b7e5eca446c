#include "shell/timer.h"

#include <cmath>
#include <cstdio>

#include "ads/ad_front.h"
#include "match/in_game_state_script.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/ui/graphic.h"
#include "shell/game_manager.h"
#include "shell/ui_manager.h"

namespace game {

namespace {
struct TimerShared {
  platform::Ref<Timer> Instance;
};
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
  while (RemainingTime > 0.0f) {
    co_await platform::waitSeconds(1.0);
    RemainingTime -= 1.0f;
    if (platform::Text* label = GUITimer.get()) label->text = clockText(RemainingTime);
    if (RemainingTime == 0.0f) zeroRule();
    if (RemainingTime == 30.0f) startLastSeconds();
  }
}

void Timer::startLastSeconds() {
  if (auto* sound = object().getComponent<platform::AudioSource>()) sound->setEnabled(true);
  if (auto* animator = object().getComponent<platform::Animator>()) animator->setEnabled(true);
}

void Timer::zeroRule() {
  if (platform::SceneObject* panel = TimesUp.get()) panel->setActive(true);
  GameManager* manager = GameManager::Instance(engine());
  const InGameState_Script* score = ingame.get();
  if (!manager || !score || manager->gameStatus != GAME_STATUS::GAME_PLAY) return;
  if (score->score_Opponent < score->score_Player) {
    callAfter("MissionComplete", 3.0f, [this] { MissionComplete(); });
  } else {
    if (platform::SceneObject* offer = WatchVideoButton.get()) offer->setActive(true);
    engine().time().setTimeScale(0.2f);
  }
}

void Timer::WatchVideo() {
  if (AdsManager* ads = AdsManager::Instance(engine())) {
    // A rewarded video watched to its end buys the extra time; anything else ends the level.
    platform::Ref<Timer> self(this);
    ads->onRewardEarned = [self] {
      if (Timer* clock = self.get()) clock->OnRewardedVideoCompleteTime();
    };
    ads->ShowRewVideo();
  }
}

void Timer::OnRewardedVideoCompleteTime() {
  engine().time().setTimeScale(1.0f);
  RemainingTime = 120.0f;
  if (platform::SceneObject* panel = TimesUp.get()) panel->setActive(false);
  // The extra time counts down like the rest of the match.
  if (platform::Text* label = GUITimer.get()) label->text = clockText(RemainingTime);
  startRoutine(StartTime());
}

void Timer::endMatch(GAME_STATUS status, SCREEN_NAME result) {
  engine().time().setTimeScale(1.0f);
  if (platform::SceneObject* panel = TimesUp.get()) panel->setActive(false);
  if (GameManager* manager = GameManager::Instance(engine())) manager->gameStatus = status;
  if (UIManager* ui = screens(engine())) ui->Show(result);
}

void Timer::CancleMissionFail() {
  endMatch(GAME_STATUS::GAME_OVER, SCREEN_NAME::GAME_OVER);
}

void Timer::MissionComplete() {
  endMatch(GAME_STATUS::SUCCESS, SCREEN_NAME::LEVEL_COMPLETE);
}

}  // namespace game
