// The instructions panel: the how-to-play page, which holds the time still while open.
#pragma once

#include "platform/component.h"

namespace game {

class Ins : public platform::Component {
 public:
  void Ins_Button();
  void Ok();
};

}  // namespace game
