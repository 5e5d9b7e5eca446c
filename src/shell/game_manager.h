// The game manager: what outlives a scene load (the chosen level and team, the game
// status, the last level's result, the shared sounds), and the shared references that
// components fill in when they are created.
#pragma once

#include "common/game_host.h"
#include "common/game_status.h"
#include "common/singleton.h"
#include "platform/audio/audio.h"
#include "platform/globals.h"
#include "platform/ref.h"

namespace game {

class UIManager;
class Timer;
class Player;

// The manager's "static" references, one set per engine.
struct GameManagerShared {
  platform::Ref<UIManager> UI;
  platform::Ref<Player> player;
  platform::Ref<Timer> TIMER;
};

// It is the host the match and the adverts ask about the game.
class GameManager : public Singleton<GameManager>, public GameHost {
 public:
  static GameManagerShared& shared(platform::Engine& engine) {
    return engine.globals().get<GameManagerShared>();
  }

  int currentLevel = 1;
  GAME_STATUS gameStatus = GAME_STATUS::BEGIN;
  int selectedTeam = 1;
  bool isSound = true;
  bool isMusic = true;
  int levelStars = 0;
  int levelScore = 0;
  int mode = 1;      // difficulty: 1 Easy, 2 Normal, 3 Hard
  int controls = 2;  // how much the game helps: 1 Easy, 2 Normal, 3 Hard
  platform::Ref<platform::AudioSource> BgSound;
  platform::Ref<platform::AudioSource> buttonSound;

  // Plays the button click, if there is one.
  void click();

  GAME_STATUS status() const override { return gameStatus; }
  bool timeLeft() const override;
  int chosenTeam() const override { return selectedTeam; }
  void decided(GAME_STATUS result) override { gameStatus = result; }
  void showResult(GAME_STATUS result) override;

 protected:
  // The settings chosen in an earlier run come back with the first manager.
  void onClaimed() override;
};

}  // namespace game
