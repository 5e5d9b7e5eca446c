// Turns the pairs that touch in each fixed step into enter, stay and exit events, in a
// fixed order, with every pair counted once however often the solver reports it.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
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
  // events come ordered by the colliders' creation order.
  std::vector<Event> endStep();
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
      return std::pair(firstOrder, secondOrder) < std::pair(other.firstOrder, other.secondOrder);
    }
  };
  std::set<Pair> previous_;
  std::set<Pair> current_;
};

}  // namespace platform
