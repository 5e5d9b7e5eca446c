// Registers the game's scenes (in build order) and templates with the engine.
#pragma once

namespace platform {
class Engine;
}

namespace content {

inline constexpr int kSplashScene = 0;
inline constexpr int kGameScene = 1;

void registerGameContent(platform::Engine& engine);

}  // namespace content
