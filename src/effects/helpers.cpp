/*
 * Moves a display, keeps or destroys an object, and switches screens by key through the game
 * manager's UI manager.
 */
#include "effects/helpers.h"

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/world.h"
#include "shell/game_manager.h"
#include "shell/ui_manager.h"

namespace game {

// Sets the local z to 0 whatever it was, as UpdateScoreDisplayY does too.
void TweenTest::UpdateScoreDisplay(platform::Vec2 newValue) {
  transform().setLocalPosition({newValue.x, newValue.y, 0.0f});
}

void TweenTest::UpdateScoreDisplayY(float newValue) {
  transform().setLocalPosition({transform().localPosition().x, newValue, 0.0f});
}

void Communicator::onCreated() {
  object().keepAcrossLoads();
}

void DestroyMe::ItsDestroyTime() {
  engine().world().destroy(object());
}

namespace {
// Does nothing while the game manager has no UI manager.
void show(platform::Engine& engine, SCREEN_NAME screen) {
  if (UIManager* ui = GameManager::shared(engine).UI.get()) ui->Show(screen);
}
}  // namespace

void GameTest::onFirstFrame() {
  show(engine(), SCREEN_NAME::MAIN_MENU);
}

void GameTest::onFrame() {
  const platform::Input& input = engine().input();
  // With both keys pressed in one frame, S is handled last.
  if (input.keyPressed(platform::Key::M)) show(engine(), SCREEN_NAME::MAIN_MENU);
  if (input.keyPressed(platform::Key::S)) show(engine(), SCREEN_NAME::SELECTION_MENU);
}

}  // namespace game
