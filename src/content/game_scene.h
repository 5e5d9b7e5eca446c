// The splash, whose bar fills and loads the next scene, and the game scene with the shell
// (managers, nine screens, levels) and the match.
#pragma once

namespace platform {
class Engine;
}

namespace content {

struct GameData;

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kGameScene = "Game";

void buildSplashScene(platform::Engine& engine);
void buildGameScene(platform::Engine& engine, const GameData& data);

}  // namespace content
