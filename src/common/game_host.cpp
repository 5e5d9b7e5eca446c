#include "common/game_host.h"

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/globals.h"

namespace game {

namespace {
// Weak, through the component: a host destroyed with its scene or its engine is no host.
struct HostSlot {
  platform::Ref<platform::Component> owner;
  GameHost* host = nullptr;
};
}  // namespace

GameHost* gameHost(platform::Engine& engine) {
  const HostSlot& slot = engine.globals().get<HostSlot>();
  return slot.owner ? slot.host : nullptr;
}

namespace detail {
void setGameHost(platform::Engine& engine, platform::Component& owner, GameHost& host) {
  engine.globals().get<HostSlot>() = {&owner, &host};
}
}  // namespace detail

}  // namespace game
