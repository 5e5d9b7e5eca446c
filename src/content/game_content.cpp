#include "content/game_content.h"

#include "platform/engine.h"

namespace content {

namespace {

void buildCamera(platform::Engine& engine) {
  platform::SceneObject& camera = engine.world().create("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition({30.0f, 14.0f, 0.0f});
  camera.transform().lookAt({0.0f, 0.0f, 0.0f});
}

void buildSplash(platform::Engine& engine) {
  buildCamera(engine);
}

void buildGame(platform::Engine& engine) {
  buildCamera(engine);
}

}  // namespace

void registerGameContent(platform::Engine& engine) {
  engine.scenes().add("Splash", buildSplash);
  engine.scenes().add("Game", buildGame);
}

}  // namespace content
