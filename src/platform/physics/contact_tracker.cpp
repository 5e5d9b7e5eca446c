#include "platform/physics/contact_tracker.h"

#include "platform/physics/collider.h"

namespace platform {

void ContactTracker::touch(Collider& a, Collider& b, bool trigger) {
  Collider* first = &a;
  Collider* second = &b;
  if (second->order() < first->order()) std::swap(first, second);
  current_.insert(Pair{first->order(), second->order(), first, second, trigger});
}

std::vector<ContactTracker::Event> ContactTracker::endStep() {
  std::vector<Event> events;
  for (const Pair& pair : current_) {
    if (!previous_.contains(pair))
      events.push_back({Kind::Enter, pair.trigger, pair.first, pair.second});
    events.push_back({Kind::Stay, pair.trigger, pair.first, pair.second});
  }
  for (const Pair& pair : previous_) {
    if (!current_.contains(pair))
      events.push_back({Kind::Exit, pair.trigger, pair.first, pair.second});
  }
  previous_ = current_;
  return events;
}

void ContactTracker::forget(const Collider& collider) {
  auto involves = [&](const Pair& pair) {
    return pair.firstOrder == collider.order() || pair.secondOrder == collider.order();
  };
  std::erase_if(previous_, involves);
  std::erase_if(current_, involves);
}

}  // namespace platform
