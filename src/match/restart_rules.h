// Who restarts play after the ball goes out, including the cases the set pieces leave
// open: nobody has touched the ball yet, or nobody can take the restart.
#pragma once

#include "platform/math.h"

namespace platform {
class SceneObject;
}

namespace game {

enum class RestartTeam { Home, Away };

// A throw-in goes against the last toucher's team; a keeper's touch gives it to the home
// team. With nobody having touched the ball yet, the team whose half it left from throws.
RestartTeam throwInTeam(const platform::SceneObject* lastToucher, platform::Vec3 whereOut);

enum class GoalLineRestart { GoalKick, CornerForHome, CornerForAway };

// Over the goal line at the end the away keeper defends (`awayKeepersEnd`) or the home
// keeper's: a goal kick when the attacking team touched it last, a corner otherwise (a
// keeper counts as his own team). With nobody having touched it yet, a goal kick.
GoalLineRestart goalLineRestart(bool awayKeepersEnd, const platform::SceneObject* lastToucher);

}  // namespace game
