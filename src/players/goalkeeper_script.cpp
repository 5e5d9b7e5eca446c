#include "players/goalkeeper_script.h"

#include "platform/scene_object.h"

namespace game {

void GoalKeeper_Script::onFirstFrame() {
  initial_Position = transform().position();
  state = GoalKeeper_State::RESTING;
}

GoalKeeper_Script* goalkeeper(const platform::ObjectRef& object) {
  platform::SceneObject* target = object.get();
  return target ? target->getComponent<GoalKeeper_Script>() : nullptr;
}

}  // namespace game
