// Hides an object of the scene whenever its own screen is shown: the team stage does not
// belong behind the level grid. The screen that owns the object shows it again.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace game {

class HideWhileShown : public platform::Component {
 public:
  platform::ObjectRef hidden;

 protected:
  void onEnabled() override;
};

}  // namespace game
