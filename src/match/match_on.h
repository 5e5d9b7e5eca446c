// Whether the match is still being played: a finished match is final, whatever goes on
// moving behind its end screen.
#pragma once

namespace platform {
class Engine;
}

namespace game {

// Neither decided nor out of time (a paused match is still on).
bool matchStillOn(platform::Engine& engine);
// Not decided, whatever the clock says (its time may be up while more is offered).
bool matchUndecided(platform::Engine& engine);

}  // namespace game
