// The builders of the game scene's screens. Each screen is built by the file of this folder
// that is named after it, and behaves as the header of that name in shell/screens/ says.
#pragma once

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace content {

struct GameData;
struct MatchParts;
struct ShellParts;

void buildMainMenu(platform::Engine& engine, ShellParts& shell);
// With the stage its teams stand on and the menu camera.
void buildTeamSelection(platform::Engine& engine, const GameData& data, ShellParts& shell);
// After the team selection, whose stage it hides.
void buildLevelSelection(platform::Engine& engine, ShellParts& shell);
void buildSettings(platform::Engine& engine, ShellParts& shell);

// These four before the match is built: its controls go on the match screen.
void buildLoading(platform::Engine& engine, ShellParts& shell);
void buildMatchHud(platform::Engine& engine, const GameData& data, ShellParts& shell,
                   MatchParts& match);
void buildPause(platform::Engine& engine, ShellParts& shell);
// After the loading screen, which opens it.
void buildInstructions(platform::Engine& engine, ShellParts& shell);

// These three after the match is built. The clock goes on the match screen; game over
// hides its times-up panel.
void buildMatchClock(platform::Engine& engine, ShellParts& shell, MatchParts& match);
void buildGameOver(platform::Engine& engine, ShellParts& shell, MatchParts& match);
void buildLevelComplete(platform::Engine& engine, ShellParts& shell, MatchParts& match);

// The splash scene's name and bar on its canvas.
void buildSplash(platform::Engine& engine, platform::SceneObject& canvas);

}  // namespace content
