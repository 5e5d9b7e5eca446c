// Tap to collect: every tap sends a coin flying from the tap to the counter and adds one
// to the score shown as "{n}".
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Text;
}

namespace game {

inline constexpr const char* kCoinTemplate = "coin";

class GenerateCoin : public platform::Component {
 public:
  platform::ObjectRef Target;
  platform::Ref<platform::Text> Score;
  int _score = 5;

  void UpdateScore();

 protected:
  void onFrame() override;
};

}  // namespace game
