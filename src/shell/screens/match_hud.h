// The match screen: the chosen team's kit and flag, the pause button, and the tap that
// kicks the match off.
#pragma once

#include <memory>
#include <vector>

#include "platform/ref.h"
#include "platform/render/mesh.h"
#include "shell/ui_manager.h"

namespace game {

class GamePlayUI : public UIScreen {
 public:
  std::vector<std::shared_ptr<const platform::Texture>> TeamTextures;
  std::vector<platform::ObjectRef> TeamFlags;
  std::shared_ptr<platform::Material> PlayerTeamMaterial;
  platform::ObjectRef Joystick;
  platform::ObjectRef MenuCamera;

  void Ins();
  void OnPauseButton();
  // 1 → 0, 2 → 1, 3 → 2, anything else → 3.
  static int teamIndex(int selectedTeam);
  // Whether "Tap to kick off" was tapped: until then the match stands still.
  bool kickedOff() const { return kickedOff_; }

 protected:
  void onEnabled() override;
  void onFirstFrame() override;

 private:
  bool kickedOff_ = false;
};

}  // namespace game
