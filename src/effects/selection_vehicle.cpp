/*
 * Records the position on creation, restores it on each enabling and turns by elapsed time,
 * whatever the frame rate. The turn itself is not reset.
 */
#include "effects/selection_vehicle.h"

#include "platform/engine.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace game {

void SelectionVehicle::onCreated() {
  initPosition = transform().position();
}

void SelectionVehicle::onEnabled() {
  transform().setPosition(initPosition);
}

void SelectionVehicle::onFrame() {
  transform().rotateEuler(transform().up() * engine().time().frameTime() * 20.0f,
                          platform::Space::Self);
}

}  // namespace game
