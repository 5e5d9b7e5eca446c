// The match clock: counts the level's time down in whole seconds of game time and, at
// zero, wins the level for a leading player or offers a rewarded video for extra time.
#pragma once

#include "common/game_status.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace platform {
class Text;
}

namespace game {

class InGameState_Script;

class Timer : public platform::Component {
 public:
  static Timer* Instance(platform::Engine& engine);

  float RemainingTime = 0.0f;
  platform::Ref<platform::Text> GUITimer;
  platform::ObjectRef TimesUp;
  platform::ObjectRef WatchVideoButton;
  platform::Ref<InGameState_Script> ingame;

  // The clock routine; the caller runs it as a timed routine on its own object.
  platform::Routine StartTime();
  // Runs the clock routine on `host`, an object that never hides (the level controller),
  // which then also carries its endings and any extra time: pausing hides this label with
  // the match screen, and a hidden object's routines and calls stop.
  void runOn(platform::Component& host);
  // The time scale play runs at: one fifth while the extra-time offer is up, else 1.
  float playSpeed() const;
  void WatchVideo();
  void OnRewardedVideoCompleteTime();
  void CancleMissionFail();
  void MissionComplete();

  // "mm:ss" of a number of seconds, hours dropped.
  static std::string clockText(float seconds);

 protected:
  void onCreated() override;
  void onFirstFrame() override;

 private:
  // Closes the time's-up panel, records how the match ended and shows its screen.
  void endMatch(GAME_STATUS status, SCREEN_NAME result);
  void zeroRule();
  void startLastSeconds();
  void showOffer(bool shown);
  // Where the routine, the scheduled win and the extra time run: the host, or this clock.
  platform::Component& runner();

  platform::Ref<platform::Component> host_;
  bool extraTimeOffered_ = false;
};

}  // namespace game
