// Runs timed routines and scheduled calls in game time, once per frame after the
// per-frame callbacks. Everything here belongs to a component and stops with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace platform {

class Time;

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  RoutineId start(Component& owner, Routine routine);
  void stop(RoutineId id);
  void stopRoutinesOf(const Component& owner);

  void callAfter(Component& owner, std::string name, double delay, std::function<void()> call);
  void cancelCall(const Component& owner, std::string_view name);
  bool isCallPending(const Component& owner, std::string_view name) const;

  // The owner's object was deactivated or destroyed.
  void stopEverythingOf(const Component& owner);

  // Resumes the routines and runs the calls that are due this frame.
  void runDue();

  std::size_t routineCount() const;
  std::size_t pendingCallCount() const;

 private:
  struct RoutineEntry {
    RoutineId id;
    const Component* owner;
    Ref<Component> ownerRef;
    Routine routine;
    double resumeAt = 0.0;
    std::uint64_t resumeFrame = 0;
    bool running = false;
    bool finished = false;
  };
  struct CallEntry {
    const Component* owner;
    Ref<Component> ownerRef;
    std::string name;
    double dueAt;
    std::function<void()> call;
    bool finished = false;
  };

  void advance(RoutineEntry& entry);
  void scheduleWait(RoutineEntry& entry);
  bool isDue(const RoutineEntry& entry) const;
  void finish(RoutineEntry& entry);

  const Time& time_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<std::unique_ptr<CallEntry>> calls_;
  RoutineId nextId_ = 1;
};

}  // namespace platform
