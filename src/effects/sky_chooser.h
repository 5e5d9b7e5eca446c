// The sky chooser: an on-screen picker (Prev / Next, or one button per sky) that dresses
// the sky models in the chosen material.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
struct Material;
}

namespace game {

class Gui : public platform::Component {
 public:
  std::vector<std::shared_ptr<platform::Material>> mats;
  std::vector<platform::ObjectRef> models;
  bool toggle = false;
  int currentSky = 0;

  void ApplyMaterial();

 protected:
  void onGui() override;

 private:
  void stepSky(int by);
  void drawSkyButtons(float width);
};

}  // namespace game
