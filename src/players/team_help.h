// The user's team-mates help him defend, as in the touch-joystick games: while an opponent
// has the ball, the team-mate nearest it (not the one the user steers) closes him down and
// goes in for the ball as the computer's chaser does, if he is near enough to.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace game {

class TeamHelp : public platform::Component {
 public:
  float helpRange = 0.0f;  // a team-mate this near the ball helps; 0: nobody does

 protected:
  void onFirstFrame() override;
  void onFrame() override;

 private:
  std::vector<platform::ObjectRef> team_;
};

}  // namespace game
