// A goalkeeper: the state it shares with the referee and the pitch triggers.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "players/footballer_types.h"

namespace game {

class GoalKeeper_Script : public platform::Component {
 public:
  std::string Name;
  GoalKeeper_State state = GoalKeeper_State::RESTING;
  platform::Vec3 initial_Position{0.0f};

 protected:
  void onFirstFrame() override;
};

GoalKeeper_Script* goalkeeper(const platform::ObjectRef& object);

}  // namespace game
