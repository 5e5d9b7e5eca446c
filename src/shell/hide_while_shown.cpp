/*
 * Switches the referenced object off on each enable and leaves it off.
 */
#include "shell/hide_while_shown.h"

#include "platform/scene_object.h"

namespace game {

void HideWhileShown::onEnabled() {
  if (platform::SceneObject* object = hidden.get()) object->setActive(false);
}

}  // namespace game
