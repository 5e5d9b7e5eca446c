// The newcomer's eyes. Once a frame it takes a picture of what the screen shows of the
// match, projected with the main camera: the ball, the footballers and keepers with their
// kits and facings, the selection marker, the signs' texts and where the buttons are.
// What lies outside the camera's view is not seen. It never reads the game's own state:
// who owns the ball, footballers' and keepers' states, selection locks, velocities, the
// referee's state or the random generator.
#pragma once

#include <string_view>
#include <vector>

#include "automation/picture.h"
#include "platform/ref.h"

namespace platform {
class Camera;
class Engine;
class ScreenTexture;
}  // namespace platform

namespace automation {

class Sight {
 public:
  // Fills `picture` (cleared, its time set) with what the last frame showed.
  void look(platform::Engine& engine, Picture& picture);
  const PitchLines& pitch() const { return pitch_; }

 private:
  struct Watched {
    platform::ObjectRef object;
    Kit kit = Kit::Home;
    bool keeper = false;
  };

  // After a scene load, what there is to watch; nothing here is looked up every frame.
  void lookAround(platform::Engine& engine);
  void watchTeam(platform::Engine& engine, std::string_view tag, Kit kit, bool keeper);
  void seeTheMatch(platform::Engine& engine, const platform::Camera& camera, Picture& picture);
  void seeTheSigns(platform::Engine& engine, Picture& picture);

  platform::Ref<platform::Camera> camera_;
  platform::ObjectRef ball_;
  platform::ObjectRef marker_;
  platform::Ref<platform::ScreenTexture> stickPad_;
  std::vector<Watched> figures_;
  PitchLines pitch_;
  float sinceLook_ = 1.0f;
};

}  // namespace automation
