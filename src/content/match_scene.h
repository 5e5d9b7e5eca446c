// Builds the match: pitch and goals, the main camera with the referee, the match screen
// (score, joystick, pass and shoot buttons), the ball with its shadow and the selection
// marker, and both teams.
#pragma once

namespace platform {
class Engine;
}

namespace content {

struct GameData;

void buildMatchScene(platform::Engine& engine, const GameData& data);

}  // namespace content
