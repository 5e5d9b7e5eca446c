/*
 * Samples the local poses of the tracked objects into a ring during play, and shows them again by
 * writing interpolated poses back to the same objects. onGui drives it all once a frame: it either
 * advances a running replay or moves the clock, looks for a goal and records. A replay begins with
 * start(), which saves the live poses and holds the game's time, and ends in finish(), which
 * restores both. Each goal is also copied out of the ring by keep(), and load() puts such a copy
 * back so that the end screen goes through the same start, play and finish path.
 */
#include "match/goal_replay.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/world.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"

namespace game {

namespace {

// Six seconds at 30 samples a second are 180 intervals, which need 181 samples to bound them. The
// two extra slots cover that end sample and a quotient the cast rounds down.
constexpr int kSlots = static_cast<int>(GoalReplay::kSeconds / GoalReplay::kSampleEvery) + 2;

}  // namespace

// Poses are recorded in local space, so a limb needs its own entry beside its parent's: the whole
// tree below the object is added.
void GoalReplay::track(platform::SceneObject& object) {
  tracked_.emplace_back(&object);
  for (platform::SceneObject* child : object.children())
    track(*child);
}

void GoalReplay::onFirstFrame() {
  platform::World& world = engine().world();
  for (Player_Script* player : world.findComponents<Player_Script>())
    track(player->object());
  for (GoalKeeper_Script* keeper : world.findComponents<GoalKeeper_Script>())
    track(keeper->object());
  if (Sphere* ball = world.findComponent<Sphere>()) {
    // Only the ball's own transform is taken, not its children; its shadow and the selection
    // marker are added one by one when they are set.
    tracked_.emplace_back(&ball->object());
    if (ball->shadowBall) tracked_.push_back(ball->shadowBall);
    if (ball->blobPlayerSelected) tracked_.push_back(ball->blobPlayerSelected);
  }

  if (InGameState_Script* ref = referee.get()) tracked_.emplace_back(&ref->object());
  if (platform::SceneObject* shown = label.get()) shown->setActive(false);
  // A replay is there to be seen: an unwatched run records none.
  if (!engine().watched()) return;
  // tracked_ must be complete by now and keep its size from here on: its size is the stride by
  // which sample() finds a slot, and the kept goals are packed by it too. While slots_ stays 0,
  // nothing is recorded and watchTheGoals() answers at once.
  slots_ = kSlots;
  ring_.resize(static_cast<std::size_t>(slots_) * tracked_.size());
  sampleTimes_.assign(static_cast<std::size_t>(slots_), 0.0);
  live_.resize(tracked_.size());
}

void GoalReplay::onGui() {
  // The GUI phase runs twice a frame; once is the frame's.
  const std::uint64_t frame = engine().time().frameCount();
  if (frame == lastFrame_) return;
  lastFrame_ = frame;
  showWatchButtons();
  if (slots_ == 0) return;
  const float dt = engine().time().unscaledFrameTime();
  if (playing_) {
    play();
    return;
  }
  // The clock counts real time, but stands still while game time does, so a pause leaves no gap
  // between samples. During a replay it is not reached at all.
  if (engine().time().frameTime() > 0.0f) clock_ += dt;
  watchTheReferee();
  if (!playing_) record();
}

void GoalReplay::watchTheReferee() {
  const InGameState_Script* ref = referee.get();
  if (!ref) return;
  if (ref->state != InGameState::GOAL) {
    goalAt_ = -1.0;
    shownThisGoal_ = false;
    return;
  }
  // stopPlay() starts the countdown at 2 seconds, so what has gone from it is the goal's age: at
  // clock 50.0 with 1.98 left, the goal went in at 49.98.
  if (goalAt_ < 0.0) goalAt_ = clock_ - (2.0 - ref->timeToChangeState);  // when it went in
  // The play after the goal is over and everybody stands: the time for the replay.
  if (!shownThisGoal_ && ref->timeToChangeState < 0.0f && samples_ > 1) {
    shownThisGoal_ = true;
    // start() must come before keep(), which reads the playhead set there to know which samples to
    // copy.
    start();
    keep();
  }
}

void GoalReplay::record() {
  const InGameState_Script* ref = referee.get();
  if (!ref || engine().time().frameTime() <= 0.0f || clock_ < nextSample_) return;
  if (ref->state != InGameState::PLAYING && ref->state != InGameState::GOAL) return;
  // The schedule advances by fixed steps so that uneven frames do not lower the rate: due at
  // 10.000 and taken at 10.010, the next is due at 10.033. After a longer gap it jumps to the
  // present instead of catching up with a burst.
  nextSample_ = std::max(nextSample_ + kSampleEvery, clock_);
  Pose* poses = sample(nextSlot_);
  for (std::size_t i = 0; i < tracked_.size(); ++i) {
    if (const platform::SceneObject* object = tracked_[i].get())
      poses[i] = {object->transform().localPosition(), object->transform().localRotation()};
  }
  sampleTimes_[static_cast<std::size_t>(nextSlot_)] = clock_;
  nextSlot_ = (nextSlot_ + 1) % slots_;
  samples_ = std::min(samples_ + 1, slots_);
}

void GoalReplay::start() {
  for (std::size_t i = 0; i < tracked_.size(); ++i) {
    if (const platform::SceneObject* object = tracked_[i].get())
      live_[i] = {object->transform().localPosition(), object->transform().localRotation()};
  }
  const int oldest = samples_ < slots_ ? 0 : nextSlot_;
  const int newest = (nextSlot_ + slots_ - 1) % slots_;
  // With a goal at 50 and samples up to 52, the replay ends at 51. Six seconds back would be 45,
  // but a full ring reaches back only to about 46, so it starts there.
  endAt_ = sampleTimes_[static_cast<std::size_t>(newest)];
  if (goalAt_ >= 0.0) endAt_ = std::min(endAt_, goalAt_ + kAfterGoal);

  playhead_ = std::max(sampleTimes_[static_cast<std::size_t>(oldest)], endAt_ - kSeconds);
  playing_ = true;
  goalAt_ = goalAt_ < 0.0 ? endAt_ : goalAt_;
  engine().time().hold(true);
  if (platform::SceneObject* shown = label.get()) shown->setActive(true);
  platform::SceneObject* words = banner.get();
  bannerWasUp_ = words && words->activeSelf();
  if (bannerWasUp_) words->setActive(false);
  show(playhead_);
}

void GoalReplay::play() {
  if (skipPressed()) {
    finish();
    return;
  }
  // The slow stretch reaches 0.75 seconds either side of the goal, so those 1.5 recorded seconds
  // take 3 to watch. Unscaled time is needed because the game's own time is on hold.
  const bool nearGoal = std::abs(playhead_ - goalAt_) < kSlowFor;
  playhead_ += engine().time().unscaledFrameTime() * (nearGoal ? kSlowNearGoal : 1.0f);
  if (playhead_ >= endAt_) {
    finish();
    return;
  }
  show(playhead_);
}

void GoalReplay::skip() {
  if (playing_) finish();
}

void GoalReplay::showWatchButtons() {
  // Set from the kept goals every frame, so a button switched on or off elsewhere is put right at
  // the next one.
  const bool shown = !kept_.empty() && !playing_;
  for (const platform::ObjectRef& button : watchButtons) {
    if (platform::SceneObject* object = button.get(); object && object->activeSelf() != shown)
      object->setActive(shown);
  }
}

// What the replay about to play shows, from its start to its end.
void GoalReplay::keep() {
  KeptGoal goal;
  goal.goalAt = goalAt_;
  // n counts back from the newest sample, so going down from samples_ - 1 stores them oldest
  // first, the order load() needs. With 5 slots and nextSlot_ at 2, n = 4 is slot 2 and n = 0 is
  // slot 1.
  for (int n = samples_ - 1; n >= 0; --n) {
    const int slot = (nextSlot_ + slots_ - 1 - n) % slots_;
    const double taken = sampleTimes_[static_cast<std::size_t>(slot)];
    // The sample just before the playhead is kept, as show() needs one on either side: for a
    // playhead at 46.00, one taken at 45.98 stays and one at 45.95 goes.
    if (taken + kSampleEvery < playhead_) continue;
    goal.times.push_back(taken);
    goal.poses.insert(goal.poses.end(), sample(slot), sample(slot) + tracked_.size());
  }
  kept_.push_back(std::move(goal));
}

// A kept goal back into the ring, as if just recorded.
void GoalReplay::load(const KeptGoal& goal) {
  const int count = std::min(static_cast<int>(goal.times.size()), slots_);
  for (int n = 0; n < count; ++n) {
    std::copy_n(goal.poses.data() + static_cast<std::size_t>(n) * tracked_.size(), tracked_.size(),
                sample(n));
    sampleTimes_[static_cast<std::size_t>(n)] = goal.times[static_cast<std::size_t>(n)];
  }
  samples_ = count;
  nextSlot_ = count % slots_;
  goalAt_ = goal.goalAt;
}

void GoalReplay::watchTheGoals(std::function<void()> done) {
  // The callback runs at once when no round can begin, so a caller waiting for it is not left
  // hanging.
  if (kept_.empty() || playing_ || slots_ == 0) {
    if (done) done();
    return;
  }
  watched_ = std::move(done);
  watchingAll_ = true;
  // The first goal is loaded here, so finish() goes on from index 1.
  watching_ = 1;
  load(kept_.front());
  start();
}

void GoalReplay::finish() {
  // Watching them all, the next goal follows at once, unless the player skipped.
  if (watchingAll_ && watching_ < kept_.size() && !skipPressed()) {
    load(kept_[watching_++]);
    const std::vector<Pose> live = live_;
    start();
    live_ = live;  // the match as it stands, not the last goal's end, comes back after
    return;
  }

  for (std::size_t i = 0; i < tracked_.size(); ++i) {
    if (platform::SceneObject* object = tracked_[i].get()) {
      object->transform().setLocalPosition(live_[i].position);
      object->transform().setLocalRotation(live_[i].rotation);
    }
  }
  playing_ = false;
  samples_ = 0;  // the next goal's replay shows only what came after this one

  engine().time().hold(false);
  if (platform::SceneObject* shown = label.get()) shown->setActive(false);
  if (platform::SceneObject* words = banner.get(); words && bannerWasUp_) words->setActive(true);
  if (watchingAll_) {
    watchingAll_ = false;
    // The callback is moved out and the flags are cleared before it runs, so it may itself start
    // another round.
    if (std::function<void()> done = std::move(watched_)) done();
  }
}

bool GoalReplay::skipPressed() const {
  const platform::Input& input = engine().input();
  for (int key = 0; key < static_cast<int>(platform::Key::Count); ++key) {
    if (input.keyPressed(static_cast<platform::Key>(key))) return true;
  }
  for (const platform::Touch& touch : input.uncoveredTouches()) {
    if (touch.phase == platform::TouchPhase::Began) return true;
  }
  return input.mousePressed(platform::MouseButton::Left);
}

// The poses at `at`, between the two samples either side of it.
void GoalReplay::show(double at) {
  int before = -1;
  int after = -1;
  // Going from newest to oldest, `after` ends as the closest sample not earlier than `at`, and the
  // first one not later than it ends the search.
  for (int n = 0; n < samples_; ++n) {
    const int slot = (nextSlot_ + slots_ - 1 - n) % slots_;
    const double taken = sampleTimes_[static_cast<std::size_t>(slot)];
    if (taken >= at) after = slot;
    if (taken <= at) {
      before = slot;
      break;
    }
  }
  // Beyond either end of the record, the one neighbour found stands for both and its pose is shown
  // unblended.
  if (before < 0) before = after;
  if (after < 0) after = before;
  if (before < 0) return;
  const double from = sampleTimes_[static_cast<std::size_t>(before)];
  const double to = sampleTimes_[static_cast<std::size_t>(after)];
  // Samples at 10.00 and 10.04 give t = 0.25 for 10.01. An exact hit makes both neighbours the
  // same slot, and the test avoids dividing by zero.
  const float t = to > from ? static_cast<float>((at - from) / (to - from)) : 0.0f;
  const Pose* a = sample(before);
  const Pose* b = sample(after);
  for (std::size_t i = 0; i < tracked_.size(); ++i) {
    if (platform::SceneObject* object = tracked_[i].get()) {
      object->transform().setLocalPosition(platform::lerp(a[i].position, b[i].position, t));
      object->transform().setLocalRotation(glm::slerp(a[i].rotation, b[i].rotation, t));
    }
  }
}

}  // namespace game
