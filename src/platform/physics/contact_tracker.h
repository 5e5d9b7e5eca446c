// Turns the pairs that touch in each fixed step into enter, stay and exit events, in a
// fixed order, with every pair counted once however often the solver reports it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ref.h"

namespace platform {

class Collider;

class ContactTracker {
 public:
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    bool trigger;
    Ref<Collider> a;
    Ref<Collider> b;
  };

  // Between beginStep and endStep, report every touching pair (any order, repeats fine).
  void beginStep() { current_.clear(); }
  void touch(Collider& a, Collider& b, bool trigger);
  // Enter for new pairs, then stay for all touching ones, exit for pairs that ended;
  // events come ordered by the colliders' creation order. Valid until the next call.
  const std::vector<Event>& endStep();
  // A collider leaving the world ends its pairs silently.
  void forget(const Collider& collider);

 private:
  struct Pair {
    std::uint64_t firstOrder;
    std::uint64_t secondOrder;
    Ref<Collider> first;
    Ref<Collider> second;
    bool trigger;
    bool operator<(const Pair& other) const {
      return firstOrder < other.firstOrder ||
             (firstOrder == other.firstOrder && secondOrder < other.secondOrder);
    }
    bool operator==(const Pair& other) const {
      return firstOrder == other.firstOrder && secondOrder == other.secondOrder;
    }
  };
  // Sorted and without repeats, but for current_ while a step reports into it. Kept as
  // members so that a step allocates nothing once they have grown.
  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::vector<Event> events_;
};

}  // namespace platform
