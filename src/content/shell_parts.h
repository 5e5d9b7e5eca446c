// The pieces of the game scene's shell that its builders hand each other: the screen
// manager, the screens other builders reach, and the menus' camera.
#pragma once

#include "platform/math.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace game {
class GamePlayUI;
class LoadingScreen;
class SelectionMenu;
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
  game::SelectionMenu* selection = nullptr;
  game::LoadingScreen* loading = nullptr;
  game::GamePlayUI* hud = nullptr;
  game::Timer* timer = nullptr;
  platform::SceneObject* menuCamera = nullptr;
};

// A screen: a full-canvas object carrying the screen component `T`, registered with the
// screen manager, hidden until shown.
template <class T>
T& addScreen(platform::Engine& engine, ShellParts& shell, const char* name);

}  // namespace content
