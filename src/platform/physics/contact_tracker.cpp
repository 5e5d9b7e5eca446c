/*
 * Compares the pairs touching now with those of the step before and turns the differences into
 * events. Both lists are sorted by creation order, which the binary searches depend on.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include "platform/physics/collider.h"

namespace platform {

void ContactTracker::touch(Collider& a, Collider& b, bool trigger) {
  Collider* first = &a;
  Collider* second = &b;
  // The older collider goes first, so (a, b) and (b, a) become the same pair and fall together as
  // repeats in endStep.
  if (second->order() < first->order()) std::swap(first, second);
  current_.push_back(Pair{first->order(), second->order(), first, second, trigger});
}

const std::vector<ContactTracker::Event>& ContactTracker::endStep() {
  std::sort(current_.begin(), current_.end());
  current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
  events_.clear();
  for (const Pair& pair : current_) {
    if (!std::binary_search(previous_.begin(), previous_.end(), pair))
      events_.push_back({Kind::Enter, pair.trigger, pair.first, pair.second});
    events_.push_back({Kind::Stay, pair.trigger, pair.first, pair.second});
  }
  for (const Pair& pair : previous_) {
    if (!std::binary_search(current_.begin(), current_.end(), pair))
      events_.push_back({Kind::Exit, pair.trigger, pair.first, pair.second});
  }
  // This step's pairs become the ones to compare with next time; the old list is left in current_
  // until beginStep clears it.
  previous_.swap(current_);
  return events_;
}

void ContactTracker::forget(const Collider& collider) {
  auto involves = [&](const Pair& pair) {
    return pair.firstOrder == collider.order() || pair.secondOrder == collider.order();
  };
  // A collider that is rebuilt while touching therefore starts again with an enter event.
  std::erase_if(previous_, involves);
  std::erase_if(current_, involves);
}

}  // namespace platform
