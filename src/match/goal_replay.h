// The last seconds before a goal shown again in the pause after it: a record of where every
// footballer's body and limbs, the keepers, the ball and the camera were, played back slowed
// near the goal under a "Replay" label while the game stands still. Any key or tap skips it.
// The record is a ring sampled 30 times a second, made once: nothing is allocated per frame.
#pragma once

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace game {

class InGameState_Script;

class GoalReplay : public platform::Component {
 public:
  static constexpr float kSeconds = 6.0f;    // how much is recorded, and at most shown again
  static constexpr float kAfterGoal = 1.0f;  // how long it goes on after the ball went in
  static constexpr float kSampleEvery = 1.0f / 30.0f;
  static constexpr float kSlowNearGoal = 0.5f;  // the speed this close to the goal
  static constexpr float kSlowFor = 0.75f;

  platform::Ref<InGameState_Script> referee;
  platform::ObjectRef label;   // shown while a replay plays
  platform::ObjectRef banner;  // the goal's banner, out of the way while it plays

  // The end screens' "Watch the goals", shown while there are goals to watch.
  std::vector<platform::ObjectRef> watchButtons;

  bool playing() const { return playing_; }
  void skip();
  int goalsKept() const { return static_cast<int>(kept_.size()); }
  // Shows every goal of the match again, one after another, then calls `done`; a key or a
  // tap ends it.
  void watchTheGoals(std::function<void()> done);

 protected:
  void onFirstFrame() override;
  void onGui() override;

 private:
  struct Pose {
    platform::Vec3 position{0.0f};
    platform::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  void track(platform::SceneObject& object);
  void watchTheReferee();
  void record();
  void start();
  void play();
  void finish();
  bool skipPressed() const;
  void show(double at);
  // The pose of every tracked transform in sample slot `slot`.
  Pose* sample(int slot) { return ring_.data() + static_cast<std::size_t>(slot) * tracked_.size(); }

  // A goal's replay, kept for the end screen.
  struct KeptGoal {
    std::vector<Pose> poses;
    std::vector<double> times;
    double goalAt = 0.0;
  };
  void keep();
  void load(const KeptGoal& goal);
  void showWatchButtons();

  std::vector<platform::ObjectRef> tracked_;  // every transform that is recorded
  std::vector<KeptGoal> kept_;
  std::size_t watching_ = 0;  // the next kept goal to show, while watching them
  bool watchingAll_ = false;
  std::function<void()> watched_;

  std::vector<Pose> ring_;           // kSlots samples of tracked_.size() poses
  std::vector<double> sampleTimes_;  // when each slot was taken
  std::vector<Pose> live_;           // the poses the replay covers, put back after
  int slots_ = 0;
  int nextSlot_ = 0;
  int samples_ = 0;
  double clock_ = 0.0;  // real seconds since the match began
  double nextSample_ = 0.0;
  double goalAt_ = -1.0;  // when the last goal went in, while its replay is to come
  double playhead_ = 0.0;
  double endAt_ = 0.0;
  std::uint64_t lastFrame_ = 0;
  bool playing_ = false;
  bool shownThisGoal_ = false;
  bool bannerWasUp_ = false;
};

}  // namespace game
