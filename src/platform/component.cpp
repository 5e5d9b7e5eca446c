/*
 * Passes a component's requests on to its object, world and scheduler. object_ starts null, so
 * apart from the slot counter these calls need a component already attached to an object; a
 * constructor cannot use them.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/scheduler.h"
#include "platform/world.h"

namespace platform {

// Counts 0, 1, 2 and so on; componentTypeSlot keeps the number in a static, so each type asks
// once.
std::size_t detail::nextComponentTypeSlot() {
  static std::size_t next = 0;
  return next++;
}

Transform& Component::transform() const {
  return object_->transform();
}

Engine& Component::engine() const {
  return object_->engine();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled || dying_) return;
  // Written before the refresh so that the world sees the new value.
  enabled_ = enabled;
  object_->world().refreshComponent(*this);
}

RoutineId Component::startRoutine(Routine routine) {
  // Like the object's own activity: an inactive or destroyed owner runs nothing.
  if (dying_ || !object_->activeInHierarchy()) return 0;
  return engine().scheduler().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
  engine().scheduler().stop(id);
}

void Component::stopAllRoutines() {
  engine().scheduler().stopRoutinesOf(*this);
}

void Component::callAfter(std::string name, float delay, std::function<void()> call) {
  // The call is dropped without a report when the owner is inactive or destroyed.
  if (dying_ || !object_->activeInHierarchy()) return;
  engine().scheduler().callAfter(*this, std::move(name), delay, std::move(call));
}

void Component::cancelCall(std::string_view name) {
  engine().scheduler().cancelCall(*this, name);
}

bool Component::isCallPending(std::string_view name) const {
  return engine().scheduler().isCallPending(*this, name);
}

}  // namespace platform
