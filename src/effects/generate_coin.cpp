#include "effects/generate_coin.h"

#include <string>
#include <utility>

#include "effects/helpers.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/ui/graphic.h"
#include "widgets/actor.h"

namespace game {

void GenerateCoin::UpdateScore() {
  ++_score;
  if (!Score) return;
  // Appended, not "{" + ...: GCC 12 at -O3 warns falsely about inserting before a string.
  std::string text = "{";
  text += std::to_string(_score);
  text += '}';
  Score->text = std::move(text);
}

void GenerateCoin::onFrame() {
  platform::Input& input = engine().input();
  if (!input.mousePressed(platform::MouseButton::Left)) return;
  platform::SceneObject* coin = engine().resources().instantiate(kCoinTemplate);
  if (coin && Target) {
    // Parented first, so that the flight starts where the finger is.
    coin->setParent(&object(), false);
    auto& flight = coin->addComponent<Orvix::Actor::Actor>();
    if (auto* vanish = coin->getComponent<DestroyMe>()) {
      platform::Ref<DestroyMe> ref(*vanish);
      flight.OnStop.add([ref] {
        if (ref) ref->ItsDestroyTime();
      });
    }
    flight.DoPositionTween(platform::Vec3(input.mousePosition(), 0.0f),
                           Target->transform().position(), 1.0f, 0.0f, platform::Ease::InExpo);
  }
  UpdateScore();
}

}  // namespace game
