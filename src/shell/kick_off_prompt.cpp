/*
 * Enabling switches the prompt on, and the first frame with a time scale above 0 switches it off
 * until the next enable.
 */
#include "shell/kick_off_prompt.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/time.h"

namespace game {

void KickOffPrompt::onEnabled() {
  if (platform::SceneObject* shown = prompt.get()) shown->setActive(true);
}

void KickOffPrompt::onFrame() {
  platform::SceneObject* shown = prompt.get();
  if (shown && shown->activeSelf() && engine().time().timeScale() > 0.0f) shown->setActive(false);
}

}  // namespace game
