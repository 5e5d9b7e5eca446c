// Small helpers the screens share.
#pragma once

#include <string>

#include "platform/ref.h"

namespace platform {
class Engine;
class Text;
}  // namespace platform

namespace game {

class GameManager;
class AdsManager;

void setText(const platform::Ref<platform::Text>& label, const std::string& text);
void setActive(const platform::ObjectRef& object, bool active);
// Plays the button click of the game manager.
void click(platform::Engine& engine);
AdsManager* ads(platform::Engine& engine);
GameManager* manager(platform::Engine& engine);

}  // namespace game
