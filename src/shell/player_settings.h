// The settings screen's four choices (sound, music, controls, difficulty): kept in the
// settings store so that they hold from one run to the next, and the sound channels they
// switch.
#pragma once

namespace platform {
class Engine;
class SettingsStore;
}  // namespace platform

namespace game {

class GameManager;

// Keys of their own; a store written before they existed reads as the defaults.
struct SettingsKeys {
  static constexpr const char* SOUND = "SOUND";            // 1 on, 0 off
  static constexpr const char* MUSIC = "MUSIC";            // 1 on, 0 off
  static constexpr const char* CONTROLS = "CONTROLS";      // 1 Easy, 2 Normal, 3 Hard
  static constexpr const char* DIFFICULTY = "DIFFICULTY";  // 1 Easy, 2 Normal, 3 Hard
  // The match camera's view: how many changes from the one a match opens with, 0 to 3.
  static constexpr const char* CAMERA_VIEW = "CAMERA_VIEW";
};

// Easy controls help the most, as a newcomer needs; Easy difficulty is each level's own
// opponents.
inline constexpr int kDefaultControls = 1;
inline constexpr int kDefaultDifficulty = 1;

// Reads the stored choices into the manager (a missing or unknown value reads as its
// default) and sets the sound channels to match.
void loadSettings(GameManager& manager, platform::Engine& engine);
// Stores the manager's choices and sets the sound channels to match.
void saveSettings(const GameManager& manager, platform::Engine& engine);
// The stored value of `key` when it lies in `lowest`..`highest`, else `fallback`.
int readChoice(const platform::SettingsStore& store, const char* key, int lowest, int highest,
               int fallback);
// 1 Easy, 2 Normal, 3 Hard: the next choice after `choice`, after Hard Easy again.
int nextChoice(int choice);

}  // namespace game
