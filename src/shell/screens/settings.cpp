/*
 * The screen keeps its own copies of the difficulty and controls choices, while sound and music
 * are switched directly in the game manager. Enabling it copies the manager's choices in; each
 * change then goes through keepAndShow(), which writes the copies back, saves and refreshes the
 * labels.
 */
#include "shell/screens/settings.h"

#include "platform/engine.h"
#include "platform/ui/graphic.h"
#include "shell/game_manager.h"
#include "shell/play_tuning.h"
#include "shell/player_settings.h"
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

// Without a manager the two copies keep their values and show() leaves the labels untouched.
void SettingsMenu::onEnabled() {
  if (const GameManager* game = manager(engine())) {
    modeNumber = game->mode;
    controllerNumber = game->controls;
  }
  show();
}

void SettingsMenu::show() {
  const GameManager* game = manager(engine());
  if (!game) return;
  setText(soundText, game->isSound ? "ON" : "OFF");
  setText(musicText, game->isMusic ? "ON" : "OFF");
  setText(controllerText, choiceLabel(controllerNumber));
  setText(modeText, choiceLabel(modeNumber));
  setText(controllerHelp, playTuning(engine()).help(controllerNumber).description);
}

// Writes both copies back whichever button was pressed, so they must match the manager beforehand.
// If onEnabled() did not load them, a press on sound would also overwrite the difficulty and the
// controls.
void SettingsMenu::keepAndShow() {
  if (GameManager* game = manager(engine())) {
    game->mode = modeNumber;
    game->controls = controllerNumber;
    saveSettings(*game, engine());
  }
  show();
}

void SettingsMenu::OnSoundButton() {
  click(engine());
  // Switched before keepAndShow(), so that the save and the label both get the new value.
  if (GameManager* game = manager(engine())) game->isSound = !game->isSound;
  keepAndShow();
}

void SettingsMenu::OnMusicButton() {
  click(engine());
  if (GameManager* game = manager(engine())) game->isMusic = !game->isMusic;
  keepAndShow();
}

void SettingsMenu::OnControlsButton() {
  click(engine());
  controllerNumber = nextChoice(controllerNumber);
  keepAndShow();
}

void SettingsMenu::OnModeButton() {
  click(engine());
  modeNumber = nextChoice(modeNumber);
  keepAndShow();
}

void SettingsMenu::OnMenuButton() {
  click(engine());
  object().setActive(false);
  if (UIManager* ui = screens(engine())) ui->Show(SCREEN_NAME::MAIN_MENU);
}

}  // namespace game
