// The settings as a player changes them through the settings screen's buttons: shown as
// they stand, kept from one run to the next, the sound and the music switched apart, and
// the difficulty, the controls and the chosen team's ratings felt in the match.
#include <gtest/gtest.h>

#include "content/game_fixture.h"
#include "platform/audio/audio.h"
#include "platform/scenes.h"
#include "platform/settings_store.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_ui.h"
#include "players/player_script.h"
#include "shell/app_constants.h"
#include "shell/play_tuning.h"
#include "shell/player_settings.h"
#include "shell/screens/settings.h"
#include "support/temp_dir.h"

namespace {

using game::SCREEN_NAME;
using platform::AudioChannel;

// The store lives in a file, so that a second engine on it is the game run again.
struct StoreFile {
  testing_support::TempDir dir{"pp-settings"};
  platform::EngineConfig config(std::uint32_t seed) const {
    platform::EngineConfig config = testing_support::withAssets(seed);
    const auto file = dir / "settings.sqlite";
    config.openStore = [file](platform::Log& log) { return platform::openSettingsFile(file, log); };
    return config;
  }
};

class SettingsFlowTest : private StoreFile, public testing_support::GameFixture {
 protected:
  SettingsFlowTest() : GameFixture(config(9)) {}

  game::SettingsMenu& settings() {
    return *dynamic_cast<game::SettingsMenu*>(
        game::screens(engine())->screen(SCREEN_NAME::SETTINGS));
  }
  void openSettings() {
    tap("Settings");
    waitForAdverts();
    ASSERT_EQ(screen(), SCREEN_NAME::SETTINGS);
  }
  // The value shown on a settings row is its button's label: a tap on it changes it.
  void tapRow(const platform::Ref<platform::Text>& value) {
    const auto* button = value->object().parent()->getComponent<platform::RectTransform>();
    engine().screenUi().tap(button->screenBounds().center());
    step();
  }
  std::vector<std::string> rows() {
    game::SettingsMenu& menu = settings();
    return {menu.soundText->text, menu.musicText->text, menu.controllerText->text,
            menu.modeText->text};
  }
  bool muted(AudioChannel channel) { return engine().audio().muted(channel); }

  using StoreFile::config;
};

TEST_F(SettingsFlowTest, ChoicesShowAsTheyStandAndHoldInTheNextRun) {
  content::startAt(engine(), "menu");
  step();
  openSettings();
  // Easy controls are the newcomer's, and so the first run's.
  EXPECT_EQ(rows(), (std::vector<std::string>{"ON", "ON", "Easy", "Easy"}));
  EXPECT_EQ(settings().controllerHelp->text, game::playTuning(engine()).help(1).description);
  // The help reads as the Controls row's: right under it, above the Difficulty row.
  auto middle = [](const platform::Ref<platform::Text>& text) {
    return text->object().getComponent<platform::RectTransform>()->screenBounds().center().y;
  };
  const float controls = middle(settings().controllerText);
  const float help = middle(settings().controllerHelp);
  const float difficulty = middle(settings().modeText);
  EXPECT_LT(help, controls);
  EXPECT_GT(help, difficulty);
  EXPECT_LT(controls - help, help - difficulty);

  tapRow(settings().soundText);
  tapRow(settings().musicText);
  tapRow(settings().musicText);
  tapRow(settings().controllerText);
  tapRow(settings().controllerText);  // Easy → Normal → Hard
  tapRow(settings().modeText);
  tapRow(settings().modeText);  // Easy → Normal → Hard
  EXPECT_EQ(rows(), (std::vector<std::string>{"OFF", "ON", "Hard", "Hard"}));
  EXPECT_EQ(settings().controllerHelp->text, game::playTuning(engine()).help(3).description);
  EXPECT_TRUE(muted(AudioChannel::Effects));
  EXPECT_FALSE(muted(AudioChannel::Music));
  EXPECT_EQ(manager().mode, 3);

  // Shown again after a reload, the screen reads the choices as they are.
  tap("Back");
  engine().scenes().requestLoad(engine().scenes().currentIndex());
  step(2);
  openSettings();
  EXPECT_EQ(rows(), (std::vector<std::string>{"OFF", "ON", "Hard", "Hard"}));

  // The game run again on the same store.
  platform::CaptureSink secondLog;
  platform::EngineConfig again = config(10);
  again.logSinks = {&secondLog};
  platform::Engine next(again);
  ASSERT_TRUE(content::registerGameContent(next));
  content::startAt(next, "menu");
  next.runFrame(kFrameTime);
  const game::GameManager& chosen = *game::GameManager::Instance(next);
  EXPECT_FALSE(chosen.isSound);
  EXPECT_TRUE(chosen.isMusic);
  EXPECT_EQ(chosen.controls, 3);
  EXPECT_EQ(chosen.mode, 3);
  EXPECT_TRUE(next.audio().muted(AudioChannel::Effects));
  EXPECT_FALSE(next.audio().muted(AudioChannel::Music));
}

TEST_F(SettingsFlowTest, TheMenusPlayTheirMusicWhichTheMusicSwitchAloneSilences) {
  content::startAt(engine(), "menu");
  step();
  platform::AudioSource& music = *manager().BgSound;
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.channel, AudioChannel::Music);
  openSettings();
  tapRow(settings().musicText);
  EXPECT_TRUE(muted(AudioChannel::Music));
  EXPECT_FALSE(muted(AudioChannel::Effects));
  EXPECT_FALSE(engine().audio().paused());
  EXPECT_EQ(engine().store().getInt(game::SettingsKeys::MUSIC), 0);
  EXPECT_TRUE(music.isPlaying());  // on, unheard, so that it comes back where it has got to
}

TEST_F(SettingsFlowTest, TheMatchScreenStopsTheMenuMusic) {
  content::startAt(engine(), "match");
  stepSeconds(1.0);
  ASSERT_EQ(screen(), SCREEN_NAME::GAME_PLAY);
  EXPECT_FALSE(manager().BgSound->isPlaying());
}

struct Footballer {
  bool home;
  float Speed, Strong, Reaction, ShotRange, KickPower, AimAssist, PassReach;
};

class PlayTuningFlowTest : public SettingsFlowTest {
 protected:
  // Through the menus into level 5 with the team `browse` presses of ">" along.
  std::vector<Footballer> playLevelFive(int browse) {
    tap("Play");
    waitForAdverts();
    for (int press = 0; press < browse; ++press)
      tap(">");
    tap("Play");
    tap("5");
    step();
    waitForAdverts();
    stepSeconds(2.1);
    EXPECT_EQ(screen(), SCREEN_NAME::GAME_PLAY);
    std::vector<Footballer> team;
    for (const game::Player_Script* p : world().findComponents<game::Player_Script>())
      team.push_back({p->isHome(), p->Speed, p->Strong, p->Reaction, p->ShotRange, p->KickPower,
                      p->AimAssist, p->PassReach});
    return team;
  }
};

TEST_F(PlayTuningFlowTest, DifficultyControlsAndTheTeamsRatingsGoOnTopOfEachLevel) {
  content::startAt(engine(), "menu");
  step();
  engine().store().setInt(game::AppConstants::LEVEL, 5);
  engine().store().setInt("IS_LOCKED_CAR4", 1);
  const std::vector<Footballer> easy = playLevelFive(0);  // Easy, Easy controls, team 1

  tap("II");
  waitForAdverts();
  tap("Menu");
  step();
  openSettings();
  tapRow(settings().modeText);
  tapRow(settings().modeText);  // Hard
  tapRow(settings().controllerText);
  tapRow(settings().controllerText);  // Hard
  tap("Back");
  const std::vector<Footballer> hard = playLevelFive(3);  // the fourth team: Pace 5, Power 5

  const game::PlayTuning& tuning = game::playTuning(engine());
  const game::OpponentSkill& skill = tuning.skill(3);
  const game::OpponentSkill& base = tuning.skill(1);
  EXPECT_GT(skill.speed, base.speed);
  EXPECT_GT(skill.tackling, base.tackling);
  EXPECT_LT(skill.reaction, base.reaction);
  EXPECT_GT(skill.shotRange, base.shotRange);
  EXPECT_GT(skill.shotPower, base.shotPower);
  ASSERT_EQ(easy.size(), hard.size());
  for (std::size_t i = 0; i < easy.size(); ++i) {
    const Footballer& was = easy[i];
    const Footballer& now = hard[i];
    if (now.home) {
      EXPECT_FLOAT_EQ(now.Speed / was.Speed, 1.0f + 2.0f * tuning.pacePerPoint);
      EXPECT_FLOAT_EQ(now.KickPower / was.KickPower, 1.0f + 2.0f * tuning.powerPerPoint);
      EXPECT_FLOAT_EQ(was.AimAssist, tuning.help(1).aimAssist);
      EXPECT_FLOAT_EQ(was.PassReach, tuning.help(1).passReach);
      EXPECT_FLOAT_EQ(now.AimAssist, tuning.help(3).aimAssist);
      EXPECT_FLOAT_EQ(now.PassReach, tuning.help(3).passReach);
      EXPECT_NE(was.PassReach, now.PassReach);
      EXPECT_EQ(now.Strong, was.Strong);
    } else {
      EXPECT_FLOAT_EQ(now.Speed / was.Speed, skill.speed / base.speed);
      EXPECT_FLOAT_EQ(now.Strong / was.Strong, skill.tackling / base.tackling);
      EXPECT_FLOAT_EQ(now.Reaction, skill.reaction);
      EXPECT_FLOAT_EQ(now.ShotRange, skill.shotRange);
      EXPECT_FLOAT_EQ(now.KickPower, skill.shotPower);
    }
  }
  EXPECT_GT(tuning.pacePerPoint, 0.0f);
  EXPECT_GT(tuning.powerPerPoint, 0.0f);
}

}  // namespace
