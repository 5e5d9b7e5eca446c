// The template behind addScreen, for the builders of the screens.
#pragma once

#include "content/shell_parts.h"
#include "content/ui_parts.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "shell/ui_manager.h"

namespace content {

template <class T>
T& addScreen(platform::Engine& engine, ShellParts& shell, const char* name) {
  platform::SceneObject& object = uiFill(engine, name, *shell.canvas).object();
  T& screen = object.addComponent<T>();
  shell.ui->UI_LIST.emplace_back(&screen);
  object.setActive(false);
  return screen;
}

}  // namespace content
