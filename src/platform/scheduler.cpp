/*
 * Starts routines at once, resumes them from runDue when their wait is over, and fires named calls
 * after a delay. Stopping or cancelling only marks an entry finished; the lists shrink solely at
 * the end of runDue, so routines and calls may stop others while the loops are walking them.
 * Entries sit behind unique_ptr, which keeps references to them good when new work makes a list
 * grow.
 */
#include "platform/scheduler.h"

#include <algorithm>

#include "platform/time.h"

namespace platform {

namespace {
// Sums of frame times drift by rounding; a wait that is due to the microsecond is due.
constexpr double kDueTolerance = 1e-6;
}  // namespace

RoutineId Scheduler::start(Component& owner, Routine routine) {
  // Ids count up from 1, so 0 tells the caller that nothing was started.
  if (!routine.valid() || routine.done()) return 0;
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextId_++;
  entry->owner = &owner;
  entry->ownerRef = Ref<Component>(&owner);
  entry->routine = std::move(routine);
  RoutineEntry& started = *entry;
  routines_.push_back(std::move(entry));
  advance(started);
  // The routine may already have ended in its first stretch; stopping this id then does nothing.
  return started.id;
}

void Scheduler::advance(RoutineEntry& entry) {
  entry.running = true;
  entry.routine.resume();
  entry.running = false;
  // A stop from inside the body sets finished while running is still true, which leaves the
  // routine in place. This second finish, with running off, releases it.
  if (entry.finished || entry.routine.done()) {
    finish(entry);
    return;
  }
  scheduleWait(entry);
}

void Scheduler::scheduleWait(RoutineEntry& entry) {
  const Routine::Wait& wait = entry.routine.wait();
  if (wait.kind == Routine::Wait::Kind::Frames) {
    // At least one frame passes: at frame 10 an amount of 0 gives frame 11, and 2.7 is cut to 2
    // and gives frame 12.
    entry.resumeFrame = time_.frameCount() + static_cast<std::uint64_t>(std::max(1.0, wait.amount));
    entry.resumeAt = 0.0;
  } else {
    // A routine that suspends without a wait is resumed next frame.
    entry.resumeFrame = time_.frameCount() + 1;
    // Both limits apply to a wait in seconds: 0.5 asked at game time 4.0 is due at 4.5, and not
    // before the next frame even if the amount is 0.
    entry.resumeAt =
        time_.gameTime() + (wait.kind == Routine::Wait::Kind::Seconds ? wait.amount : 0.0);
  }
}

bool Scheduler::isDue(const RoutineEntry& entry) const {
  return time_.frameCount() >= entry.resumeFrame &&
         time_.gameTime() + kDueTolerance >= entry.resumeAt;
}

void Scheduler::finish(RoutineEntry& entry) {
  entry.finished = true;
  // A routine may stop itself from inside its own body; its frame goes once it returns.
  if (!entry.running) entry.routine = Routine();
}

void Scheduler::stop(RoutineId id) {
  for (auto& entry : routines_) {
    if (entry->id == id && !entry->finished) finish(*entry);
  }
}

void Scheduler::stopRoutinesOf(const Component& owner) {
  for (auto& entry : routines_) {
    if (entry->owner == &owner && !entry->finished) finish(*entry);
  }
}

void Scheduler::callAfter(Component& owner, std::string name, double delay,
                          std::function<void()> call) {
  // A pending call of the same name is not replaced; both will run, and cancelCall drops both.
  calls_.push_back(std::make_unique<CallEntry>(CallEntry{
      &owner, Ref<Component>(&owner), std::move(name), time_.gameTime() + delay, std::move(call)}));
}

void Scheduler::cancelCall(const Component& owner, std::string_view name) {
  for (auto& entry : calls_) {
    if (entry->owner == &owner && entry->name == name) entry->finished = true;
  }
}

bool Scheduler::isCallPending(const Component& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const auto& entry) {
    return !entry->finished && entry->owner == &owner && entry->name == name;
  });
}

void Scheduler::stopEverythingOf(const Component& owner) {
  stopRoutinesOf(owner);
  for (auto& entry : calls_) {
    if (entry->owner == &owner) entry->finished = true;
  }
}

void Scheduler::runDue() {
  // Work started while this runs waits for the next frame.
  const std::size_t routineCountNow = routines_.size();
  // Walks by index because a resumed routine may append to the list, which would invalidate
  // iterators.
  for (std::size_t i = 0; i < routineCountNow; ++i) {
    RoutineEntry& entry = *routines_[i];
    if (entry.finished) continue;
    if (!entry.ownerRef) {
      finish(entry);
      continue;
    }
    if (isDue(entry)) advance(entry);
  }
  // Counted after the routines have run, so a call they schedule with no delay can still fire in
  // this pass, while one scheduled by another call waits for the next.
  const std::size_t callCountNow = calls_.size();
  for (std::size_t i = 0; i < callCountNow; ++i) {
    CallEntry& entry = *calls_[i];
    if (entry.finished || !entry.ownerRef) {
      entry.finished = true;
      continue;
    }
    if (time_.gameTime() + kDueTolerance < entry.dueAt) continue;
    // Marked before the call runs, so inside it isCallPending no longer counts it and the same
    // name can be scheduled afresh.
    entry.finished = true;
    auto call = std::move(entry.call);
    call();
  }
  std::erase_if(routines_, [](const auto& entry) { return entry->finished && !entry->running; });
  std::erase_if(calls_, [](const auto& entry) { return entry->finished; });
}

std::size_t Scheduler::routineCount() const {
  return static_cast<std::size_t>(std::count_if(
      routines_.begin(), routines_.end(), [](const auto& entry) { return !entry->finished; }));
}

std::size_t Scheduler::pendingCallCount() const {
  return static_cast<std::size_t>(std::count_if(
      calls_.begin(), calls_.end(), [](const auto& entry) { return !entry->finished; }));
}

}  // namespace platform
