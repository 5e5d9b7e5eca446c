/*
 * Runs the settings menu, the splash screen's loading bar and a panel that halts game time while
 * it is up. The sound, music and choice handlers change a value and its label together, so the two
 * have to stay in the same handler. Both three-way choices go through cycle, and only the mode is
 * handed on to the GameManager. The splash loads the next scene by index once its bar is full.
 */
#include "shell/settings_screens.h"

#include "platform/engine.h"
#include "platform/ui/graphic.h"
#include "shell/game_manager.h"
#include "shell/screen_helpers.h"

namespace game {

const char* SettingsMenu::choiceLabel(int choice) {
  switch (choice) {
    case 1: return "Easy";
    case 2: return "Normal";
    case 3: return "Hard";
    default: return "";
  }
}

void SettingsMenu::onFirstFrame() {
  setText(musicText, "ON");
  setText(soundText, "ON");
  setText(controllerText, "Normal");
  setText(modeText, "Easy");
}

void SettingsMenu::OnSoundButton() {
  click(engine());
  GameManager* game = manager(engine());
  if (!game) return;
  // The label is picked from the value before the flip: true writes OFF, then isSound becomes
  // false.
  setText(soundText, game->isSound ? "OFF" : "ON");
  game->isSound = !game->isSound;
}

void SettingsMenu::OnMusicButton() {
  click(engine());
  platform::Audio& audio = engine().audio();
  setText(musicText, audio.paused() ? "ON" : "OFF");
  audio.setPaused(!audio.paused());
}

void SettingsMenu::cycle(int& number, const platform::Ref<platform::Text>& label) {
  click(engine());
  if (number == 3) {
    number = 1;
    setText(label, "Easy");
    return;
  }
  number += 1;
  if (const char* text = choiceLabel(number); *text) setText(label, text);
}

void SettingsMenu::OnControlsButton() {
  cycle(controllerNumber, controllerText);
}

void SettingsMenu::OnModeButton() {
  cycle(modeNumber, modeText);
  if (GameManager* game = manager(engine())) game->mode = modeNumber;
}

void SettingsMenu::OnMenuButton() {
  click(engine());
  object().setActive(false);
  if (UIManager* ui = screens(engine())) ui->Show(SCREEN_NAME::MAIN_MENU);
}

void Splash::onFrame() {
  platform::Image* bar = loadingBar.get();
  // A full bar returns here, so the load is requested once.
  if (!bar || bar->fillAmount >= 1.0f) return;
  // Half the bar a second fills an empty one in two seconds; min stops the last step at 1.
  bar->fillAmount = std::min(1.0f, bar->fillAmount + engine().time().frameTime() * 0.5f);
  if (bar->fillAmount >= 1.0f) engine().scenes().requestLoad(engine().scenes().currentIndex() + 1);
}

void Ins::Ins_Button() {
  if (platform::SceneObject* panel = object().child(0)) panel->setActive(true);
  engine().time().setTimeScale(0.0f);
}

void Ins::Ok() {
  engine().time().setTimeScale(1.0f);
  if (platform::SceneObject* panel = object().child(0)) panel->setActive(false);
}

}  // namespace game
