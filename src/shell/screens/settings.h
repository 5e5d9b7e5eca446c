// The settings screen: sound, music, controls, difficulty cycled on each press, shown as
// they stand and kept across runs.
#pragma once

#include "platform/ref.h"
#include "shell/ui_manager.h"

namespace platform {
class Text;
}

namespace game {

class SettingsMenu : public UIScreen {
 public:
  platform::Ref<platform::Text> musicText;
  platform::Ref<platform::Text> soundText;
  platform::Ref<platform::Text> controllerText;
  platform::Ref<platform::Text> modeText;
  // What the controls choice does for the player.
  platform::Ref<platform::Text> controllerHelp;
  int modeNumber = 1;
  int controllerNumber = 1;

  void OnSoundButton();
  void OnMusicButton();
  void OnControlsButton();
  void OnModeButton();
  void OnMenuButton() override;
  // 1 → "Easy", 2 → "Normal", 3 → "Hard", anything else empty.
  static const char* choiceLabel(int choice);

 protected:
  void onEnabled() override;

 private:
  // Shows the choices as they stand.
  void show();
  // Keeps the screen's choices (in the game manager and the store), then shows them.
  void keepAndShow();
};

}  // namespace game
