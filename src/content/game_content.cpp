#include "content/game_content.h"

#include <memory>

#include "content/game_data.h"
#include "content/match_scene.h"
#include "platform/engine.h"

namespace content {

namespace {
constexpr const char* kGameScene = "Game";
}  // namespace

bool registerGameContent(platform::Engine& engine) {
  std::optional<GameData> loaded = loadGameData(engine.resources(), engine.log());
  if (!loaded) return false;
  auto data = std::make_shared<const GameData>(std::move(*loaded));
  engine.scenes().add(kGameScene, [data](platform::Engine& e) { buildMatchScene(e, *data); });
  return true;
}

std::vector<std::string> startPoints() {
  return {"match"};
}

bool startAt(platform::Engine& engine, const std::string& startPoint) {
  if (startPoint != "match") return false;
  const int scene = engine.scenes().indexOf(kGameScene);
  if (scene < 0) return false;
  engine.scenes().load(engine, scene);
  return true;
}

}  // namespace content
