// Builds the match: pitch and goals, the main camera with the referee, the ball with its
// shadow and the selection marker, both teams and their keepers, the pitch volumes; its
// controls on the match screen.
#pragma once

namespace platform {
class Engine;
}

namespace content {

struct GameData;
struct MatchParts;

// Everything goes under `parts.root` (the joystick on its own); `parts.hud` must be set.
void buildMatch(platform::Engine& engine, const GameData& data, MatchParts& parts);

}  // namespace content
