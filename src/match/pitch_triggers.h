// The volumes on the pitch that turn the ball's path into referee decisions: touchlines
// (throw-ins), goal lines beside the goals (corner or goal kick), the goals themselves
// (score, banner, the net's bulge, the end of the match at 3) and the penalty areas that
// send a wandering keeper home.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class AudioSource;
class MeshFilter;
}  // namespace platform

namespace game {

class InGameState_Script;
class Sphere;

class Banda_Script : public platform::Component {
 public:
  platform::Ref<Sphere> sphere;
  platform::Vec3 direction_saque{0.0f};

 protected:
  void onFirstFrame() override;
  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerStay(platform::Collider& other) override;

 private:
  void callOut(InGameState_Script& ref, Sphere& ball);
};

class Corner_Script : public platform::Component {
 public:
  platform::ObjectRef downPosition;
  platform::ObjectRef upPosition;
  platform::ObjectRef area;
  platform::ObjectRef punto_saque_puerta;
  platform::ObjectRef goalKeeper;
  platform::Ref<Sphere> sphere;

 protected:
  void onFirstFrame() override;
  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerStay(platform::Collider& other) override;

 private:
  void callOut(InGameState_Script& ref, Sphere& ball);
};

class Goal_Script : public platform::Component {
 public:
  // Seconds from the deciding goal to the end screen.
  static constexpr float kResultDelay = 2.5f;

  platform::Ref<Sphere> sphere;
  platform::ObjectRef goalKeeper;
  platform::ObjectRef Goal_Image;
  platform::Ref<InGameState_Script> ingame;
  platform::Ref<platform::MeshFilter> red;
  platform::Ref<platform::AudioSource> GoalSound;

  // Hides the goal banner.
  void Off();
  const std::vector<platform::Vec3>& restVertices() const { return arrayOriginalVertices; }

 protected:
  void onFirstFrame() override;
  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerStay(platform::Collider& other) override;

 private:
  void countGoal(InGameState_Script& score, bool home);
  void endMatchAtThree();
  void bulgeNet();

  std::vector<platform::Vec3> arrayOriginalVertices;
};

class Area_Script : public platform::Component {
 protected:
  void onTriggerExit(platform::Collider& other) override;
};

}  // namespace game
