/*
 * Shortcuts that take the null check off the screens: with a missing label, object or game
 * manager, the call does nothing.
 */
#include "shell/screen_helpers.h"

#include "ads/ad_front.h"
#include "platform/engine.h"
#include "platform/ui/graphic.h"
#include "shell/game_manager.h"

namespace game {

void setText(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (platform::Text* target = label.get()) target->text = text;
}

void setActive(const platform::ObjectRef& object, bool active) {
  if (platform::SceneObject* target = object.get()) target->setActive(active);
}

void click(platform::Engine& engine) {
  if (GameManager* game = GameManager::Instance(engine)) game->click();
}

// The lookup's result is handed on unchecked, so callers test the pointer before use, as they do
// with manager().
AdsManager* ads(platform::Engine& engine) {
  return AdsManager::Instance(engine);
}

GameManager* manager(platform::Engine& engine) {
  return GameManager::Instance(engine);
}

}  // namespace game
