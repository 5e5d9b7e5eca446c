/*
 * Builds the splash scene and the game scene. The game scene is put together in stages that pass
 * their results on in two structs, ShellParts for the screens and MatchParts for the match, so the
 * order of the calls matters: a stage reads pointers that earlier ones stored. The screens come
 * before the match, so several links from screens to match are made at the end. Match, joystick,
 * levels and overview camera are left switched off when building ends.
 */
#include "content/game_scene.h"

#include "ads/ad_front.h"
#include "content/game_data.h"
#include "content/match_parts.h"
#include "content/match_scene.h"
#include "content/screens/screens.h"
#include "content/shell_parts.h"
#include "content/sounds.h"
#include "effects/kick_sound.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/globals.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/world.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"
#include "players/team_help.h"
#include "shell/game_manager.h"
#include "shell/init_preferences.h"
#include "shell/level_flow.h"
#include "shell/pause_key.h"
#include "shell/play_tuning.h"
#include "shell/screens/loading.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/match_hud.h"

namespace content {

using platform::SceneObject;
using platform::Vec3;
using platform::Vec4;

namespace {

// The persistent managers (a reloaded scene's copies remove themselves) and the
// first-run defaults of the stored progress.
void buildManagers(platform::Engine& engine, const GameData& data) {
  engine.world().create("Init Preferences").addComponent<game::InitPreferences>();
  SceneObject& manager = engine.world().create("Game Manager");
  auto& game = manager.addComponent<game::GameManager>();
  auto& click = manager.addComponent<platform::AudioSource>();
  click.clip = clickSound();
  click.volume = 0.6f;
  game.buttonSound = &click;
  // A second source on the manager gives the music its own volume, channel and loop, apart from
  // the button click.
  auto& music = manager.addComponent<platform::AudioSource>();
  music.clip = musicTrack();
  music.channel = platform::AudioChannel::Music;
  music.loop = true;
  music.volume = 0.5f;
  game.BgSound = &music;

  SceneObject& adverts = engine.world().create("Ads Manager");
  auto& ads = adverts.addComponent<game::AdsManager>();
  const AdIds& ids = data.shell.ads;
  ads.AndroidAppID = ids.appId;
  ads.AndroidInstID = ids.interstitialId;
  ads.AndroidBannerID = ids.bannerId;
  ads.AndroidRewardedID = ids.rewardedId;
  ads.VideoAdAppIdAndroid = ids.videoGameId;
  // The store page and the play tuning are kept with the engine, not in a scene object. Both are
  // assigned again whenever this scene is built, so changes made to them during play do not
  // survive a reload.
  engine.globals().get<game::StorePage>().url = data.shell.storePage;
  game::playTuning(engine) = data.play;
}

// The home side's footballers as built, for the team's ratings and the controls choice.
void buildHomeTeam(const MatchParts& match) {
  auto& home = match.root->addComponent<game::HomeTeam>();
  home.help = match.camera->getComponent<game::TeamHelp>();
  for (SceneObject* member : match.root->children()) {
    // The away side hangs from the same root, so the tag picks out the home footballers. Each
    // child with this tag must carry a Player_Script, since its Speed is read without a test.
    if (!member->hasTag(game::kHomeTeamTag)) continue;
    auto* player = member->getComponent<game::Player_Script>();
    home.members.push_back({player, player->Speed});
  }
}

// The thump of every pass and shot.
void buildKickSound(const MatchParts& match) {
  auto& thump = match.ball->addComponent<platform::AudioSource>();
  thump.clip = kickSound();
  thump.volume = 0.8f;
  auto& kicks = match.ball->addComponent<game::KickSound>();
  kicks.ball = match.ball->getComponent<platform::RigidBody>();
  kicks.sound = &thump;
}

// Makes one switched-off object for each level setup and hands its Level to the controller in data
// order, so "Level 1" is the first it receives. The away players' values are stored ready scaled,
// without touching the players themselves.
void buildLevels(platform::Engine& engine, const GameData& data, const MatchParts& match) {
  auto& controller = engine.world().create("Game Controller").addComponent<game::GameController>();
  SceneObject& levels = engine.world().create("Levels");
  int number = 1;
  for (const LevelSetup& setup : data.shell.levels) {
    SceneObject& level = engine.world().create("Level " + std::to_string(number++), &levels);
    level.addComponent<game::Level>().LevelTime = setup.time;
    auto& opponents = level.addComponent<game::LevelOpponents>();
    for (SceneObject* member : match.root->children()) {
      if (!member->hasTag(game::kAwayTeamTag)) continue;
      auto* player = member->getComponent<game::Player_Script>();
      // The factors apply to the speed and strength as built: a player of Speed 4 at opponentSpeed
      // 1.5 is stored as 6, and the next level starts from 4 again, not from 6.
      opponents.opponents.push_back(
          {player, player->Speed * setup.opponentSpeed, player->Strong * setup.opponentStrength});
    }
    // The away end may have no keeper, in which case the level stores null.
    opponents.keeper = match.awayEnd.keeper
                           ? match.awayEnd.keeper->getComponent<game::GoalKeeper_Script>()
                           : nullptr;
    opponents.keeperSkill = setup.keeperSkill;
    level.setActive(false);
    controller.levels.emplace_back(level.getComponent<game::Level>());
  }
}

// While the match loads its own pitch stays hidden, so the view is of the menus' pitch, with
// the chosen team on its centre spot.
SceneObject& buildOverviewCamera(platform::Engine& engine, const GameData& data) {
  SceneObject& camera = engine.world().create("Overview Camera");
  camera.transform().setPosition(kMenuStage + Vec3(32.0f, 14.0f, -26.0f));
  // Comes after setPosition, since the direction depends on where the camera stands. The aim is 1
  // unit above the ground.
  camera.transform().lookAt(kMenuStage + Vec3(0.0f, data.match.groundHeight + 1.0f, 0.0f));
  auto& lens = camera.addComponent<platform::Camera>();
  lens.fieldOfView = 55.0f;
  lens.depth = 2;  // over the menu camera while loading; switched off when the match is on
  camera.setActive(false);
  return camera;
}

}  // namespace

void buildGameScene(platform::Engine& engine, const GameData& data) {
  buildManagers(engine, data);
  ShellParts shell;
  SceneObject& screens = engine.world().create("UI Manager");
  shell.ui = &screens.addComponent<game::UIManager>();
  screens.addComponent<game::PauseKey>();
  shell.canvas = &engine.world().create("Screens");
  shell.canvas->addComponent<platform::Canvas>();
  buildMainMenu(engine, shell);
  buildTeamSelection(engine, data, shell);
  buildLevelSelection(engine, shell);
  buildSettings(engine, shell);

  MatchParts match;
  match.root = &engine.world().create("Match");
  buildLoading(engine, shell);
  buildMatchHud(engine, data, shell, match);
  buildPause(engine, shell);
  buildInstructions(engine, shell);
  // buildLevels and buildHomeTeam below look for footballers among the children of match.root, and
  // buildKickSound needs the ball, so all three must come after this call.
  buildMatch(engine, data, match);
  buildMatchClock(engine, shell, match);
  buildGameOver(engine, shell, match);
  buildLevelComplete(engine, shell, match);
  buildLevels(engine, data, match);
  buildHomeTeam(match);
  buildKickSound(match);

  // Dereferenced without a test, as is shell.hud below: buildLoading and buildMatchHud must have
  // stored their screens by now.
  game::LoadingScreen& loading = *shell.loading;
  loading.GamePlay = match.root;
  loading.Joystick = match.joystick;
  loading.OverViewCam = &buildOverviewCamera(engine, data);
  game::GamePlayUI& hud = *shell.hud;
  hud.Joystick = match.joystick;
  hud.MenuCamera = shell.menuCamera;
  hud.PlayerTeamMaterial = match.homeShirt;
  // The joystick is created at the top of the world, not under the match root, so it has to be
  // switched off separately.
  match.root->setActive(false);
  match.joystick->setActive(false);
}

void buildSplashScene(platform::Engine& engine) {
  // The game scene creates this too, because a run can start there without passing through the
  // splash.
  engine.world().create("Init Preferences").addComponent<game::InitPreferences>();
  SceneObject& camera = engine.world().create("Splash Camera");
  camera.addComponent<platform::Camera>().background = Vec4(0.04f, 0.08f, 0.16f, 1.0f);
  SceneObject& canvas = engine.world().create("Splash");
  canvas.addComponent<platform::Canvas>();
  buildSplash(engine, canvas);
}

}  // namespace content
