// The pieces of the game scene's shell that its builders hand each other: the screen
// manager and its nine screens, the cameras of the menus and the loading view.
#pragma once

#include "platform/math.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace game {
class GameOver;
class GamePause;
class GamePlayUI;
class Ins;
class LevelComplete;
class LevelSelection;
class LoadingScreen;
class MainMenu;
class SelectionMenu;
class SettingsMenu;
class Timer;
class UIManager;
class UIScreen;
}  // namespace game

namespace content {

// Where the menus' pitch and its team stage stand, far from the match's own pitch.
inline constexpr platform::Vec3 kMenuStage{0.0f, 0.0f, 1000.0f};

struct ShellParts {
  platform::SceneObject* canvas = nullptr;
  game::UIManager* ui = nullptr;
  game::MainMenu* mainMenu = nullptr;
  game::SelectionMenu* selection = nullptr;
  game::LevelSelection* levelSelection = nullptr;
  game::SettingsMenu* settings = nullptr;
  game::LoadingScreen* loading = nullptr;
  game::GamePlayUI* hud = nullptr;
  game::GamePause* pause = nullptr;
  game::GameOver* gameOver = nullptr;
  game::LevelComplete* levelComplete = nullptr;
  game::Ins* instructions = nullptr;
  game::Timer* timer = nullptr;
  platform::SceneObject* menuCamera = nullptr;
  platform::SceneObject* overviewCamera = nullptr;
};

// A screen: a full-canvas object carrying the screen component `T`, registered with the
// screen manager, hidden until shown.
template <class T>
T& addScreen(platform::Engine& engine, ShellParts& shell, const char* name);

}  // namespace content
