/*
 * Carries the choices between the game manager and the settings store. Loading and saving both end
 * in applySound, so the channels agree with the manager's flags after either. Loading checks each
 * number against its range, while saving writes the manager's values as they are.
 */
#include "shell/player_settings.h"

#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/settings_store.h"
#include "shell/game_manager.h"

namespace game {

int readChoice(const platform::SettingsStore& store, const char* key, int lowest, int highest,
               int fallback) {
  const int value = store.getInt(key, fallback);
  // An outside value goes to the fallback, not to the nearest limit: with 1 to 3 and fallback 1, a
  // stored 7 reads as 1.
  return value >= lowest && value <= highest ? value : fallback;
}

namespace {

// The channels take a muted flag, the opposite of the manager's on flags.
void applySound(const GameManager& manager, platform::Audio& audio) {
  audio.setMuted(platform::AudioChannel::Effects, !manager.isSound);
  audio.setMuted(platform::AudioChannel::Music, !manager.isMusic);
}

}  // namespace

void loadSettings(GameManager& manager, platform::Engine& engine) {
  const platform::SettingsStore& store = engine.store();
  manager.isSound = readChoice(store, SettingsKeys::SOUND, 0, 1, 1) == 1;
  manager.isMusic = readChoice(store, SettingsKeys::MUSIC, 0, 1, 1) == 1;
  manager.controls = readChoice(store, SettingsKeys::CONTROLS, 1, 3, kDefaultControls);
  manager.mode = readChoice(store, SettingsKeys::DIFFICULTY, 1, 3, kDefaultDifficulty);
  applySound(manager, engine.audio());
}

void saveSettings(const GameManager& manager, platform::Engine& engine) {
  platform::SettingsStore& store = engine.store();
  store.setInt(SettingsKeys::SOUND, manager.isSound ? 1 : 0);
  store.setInt(SettingsKeys::MUSIC, manager.isMusic ? 1 : 0);
  store.setInt(SettingsKeys::CONTROLS, manager.controls);
  store.setInt(SettingsKeys::DIFFICULTY, manager.mode);
  applySound(manager, engine.audio());
}

int nextChoice(int choice) {
  // 2 gives 3; 3, 0 and 9 all give 1.
  return choice >= 1 && choice < 3 ? choice + 1 : 1;
}

}  // namespace game
