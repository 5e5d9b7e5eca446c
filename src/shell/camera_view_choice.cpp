/*
 * The stored view number is applied once, on the first frame, and each later change is written
 * straight back, so the store follows the camera. Every frame the key is polled before the label
 * is written, so a change made by the key shows in the same frame.
 */
#include "shell/camera_view_choice.h"

#include <string>

#include "ball/camera_script.h"
#include "platform/ads/advert_display.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/settings_store.h"
#include "shell/player_settings.h"
#include "shell/screen_helpers.h"
#include "shell/ui_manager.h"

namespace game {

namespace {
// The index of the last entry in kViewNames. A fifth name needs this raised, or a stored 4 would
// read as view 0.
constexpr int kLastView = 3;
}  // namespace

void CameraViewChoice::onFirstFrame() {
  if (Camera_Script* view = camera.get())
    view->showView(readChoice(engine().store(), SettingsKeys::CAMERA_VIEW, 0, kLastView, 0));
}

void CameraViewChoice::Next() {
  Camera_Script* view = camera.get();
  if (!view) return;
  click(engine());
  view->ChangeCamView();
  engine().store().setInt(SettingsKeys::CAMERA_VIEW, view->viewIndex());
}

void CameraViewChoice::onFrame() {
  const UIManager* ui = screens(engine());
  const bool onTheMatch = ui && ui->CurrentScreen() == SCREEN_NAME::GAME_PLAY;
  if (onTheMatch && !engine().adverts().showing() && engine().input().keyPressed(platform::Key::C))
    Next();
  if (const Camera_Script* view = camera.get())
    setText(label, std::string("Camera: ") + kViewNames[view->viewIndex()]);
}

}  // namespace game
