// The pass and shoot buttons of the match screen: their pointer-down and pointer-up
// events raise and lower flags on the ball.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace game {

class Sphere;

class Pass_Script : public platform::Component {
 public:
  platform::ObjectRef sphere;
  void Down();
  void Up();
};

class Shoot_Script : public platform::Component {
 public:
  platform::ObjectRef sphere;
  void Down();
  void Up();
};

}  // namespace game
