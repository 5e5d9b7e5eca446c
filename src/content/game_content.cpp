/*
 * Connects the game's data to the engine's scene list and starts a run at a named point.
 * Registration comes first: startAt finds the game and extras scenes by name, so they must already
 * be in the list. Scenes are built later, when loaded, from data read once here.
 */
#include "content/game_content.h"

#include <memory>

#include "content/extras_scene.h"
#include "content/game_data.h"
#include "content/game_scene.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/world.h"
#include "shell/game_manager.h"
#include "shell/quick_start.h"

namespace content {

bool registerGameContent(platform::Engine& engine) {
  std::optional<GameData> loaded = loadGameData(engine.resources(), engine.log());
  if (!loaded) return false;
  // The scene builders run after this function has returned, possibly more than once, so they
  // share ownership of the data; const keeps one build from changing what the next one reads.
  auto data = std::make_shared<const GameData>(std::move(*loaded));
  // The run's own switch stays as the command line set it.
  game::AdPacing& pacing = game::adPacing(engine);
  // Saved first, because the next line overwrites the whole struct.
  const bool interstitials = pacing.interstitials;
  pacing = data->shell.adPacing;
  pacing.interstitials = interstitials;
  engine.scenes().add(kSplashScene, buildSplashScene);
  engine.scenes().add(kGameScene, [data](platform::Engine& e) { buildGameScene(e, *data); });
  engine.scenes().add(kExtrasScene, [data](platform::Engine& e) { buildExtrasScene(e, *data); });
  registerWidgetPanels(engine, data->extras);
  return true;
}

std::vector<std::string> startPoints() {
  // startAt compares against these same names, so a new one needs a branch there.
  return {"splash", "menu", "match", "extras"};
}

bool startAt(platform::Engine& engine, const std::string& startPoint, StartChoice choice) {
  if (startPoint == "splash") {
    engine.start();
    return true;
  }
  if (startPoint == "extras") {
    engine.scenes().load(engine, engine.scenes().indexOf(kExtrasScene));
    return true;
  }
  const int scene = engine.scenes().indexOf(kGameScene);
  // Tested before loading, so an unknown name returns false without a scene being loaded.
  if (scene < 0 || (startPoint != "menu" && startPoint != "match")) return false;
  engine.scenes().load(engine, scene);
  if (startPoint == "match") {
    // Straight into the chosen level, past the loading wait and the kick-off prompt.
    // Locks belong to the menus: a start point plays what it names.
    if (game::GameManager* manager = game::GameManager::Instance(engine)) {
      manager->gameStatus = game::GAME_STATUS::GAME_PLAY;
      manager->currentLevel = choice.level;
      manager->selectedTeam = choice.team;
    }
    engine.world().create("Quick Start").addComponent<game::QuickStart>();
  }
  return true;
}

}  // namespace content
