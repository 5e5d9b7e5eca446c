// The screens around the match: loading, the match screen (clock, pause, flags, the
// times-up panel, the kick-off prompt, help), pause, game over, level complete, and the
// instruction panel.
#include "shell/screens/end_screens.h"
#include "content/bind.h"
#include "content/game_data.h"
#include "content/match_parts.h"
#include "content/shell_screen.h"
#include "content/sounds.h"
#include "content/textures.h"
#include "match/goal_replay.h"
#include "match/in_game_state_script.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/scene_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "shell/kick_off_prompt.h"
#include "shell/screens/level_selection.h"
#include "shell/screens/settings.h"
#include "shell/timer.h"

namespace content {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

namespace {

// An end screen's own panel sits left of the centre, its match statistics right of it:
// the pair fits a screen 960 wide.
constexpr float kResultPanelX = -150.0f;
constexpr float kStatisticsPanelX = 280.0f;

platform::Text& heading(platform::Engine& engine, SceneObject& screen, const std::string& text,
                        Vec2 at, float width) {
  platform::Text& label =
      uiLabel(engine, "Heading", screen, {0.5f, 0.5f}, at, {width, 90.0f}, text, 64.0f);
  label.color = kGold;
  return label;
}

// A pulse of the clock's scale, for its last thirty seconds.
std::shared_ptr<platform::AnimationClip> pulseClip() {
  auto clip = std::make_shared<platform::AnimationClip>();
  clip->name = "last seconds";
  clip->length = 1.0f;
  clip->loop = true;
  platform::BoneTrack self;
  self.scales = {{0.0f, Vec3(1.0f)},
                 {0.15f, Vec3(1.25f, 1.25f, 1.0f)},
                 {0.4f, Vec3(1.0f)},
                 {1.0f, Vec3(1.0f)}};
  clip->tracks.push_back(self);
  return clip;
}

void buildClock(platform::Engine& engine, SceneObject& hud, ShellParts& shell, MatchParts& match) {
  platform::Image& plate =
      uiPanel(engine, "Clock", hud, {0.0f, 1.0f}, {110.0f, -45.0f}, {180.0f, 64.0f});
  platform::Text& face = uiLabel(engine, "Time", plate.object(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                 {180.0f, 64.0f}, "00:00", 40.0f);
  SceneObject& clock = face.object();
  auto& tick = clock.addComponent<platform::AudioSource>();
  tick.clip = whistleSound();
  tick.playOnEnable = true;
  tick.setEnabled(false);
  auto& pulse = clock.addComponent<platform::Animator>();
  pulse.addClip(pulseClip());
  pulse.defaultClip = "last seconds";
  pulse.setEnabled(false);
  auto& timer = clock.addComponent<game::Timer>();
  timer.ingame = match.camera ? match.camera->getComponent<game::InGameState_Script>() : nullptr;
  shell.timer = &timer;

  // At zero: the panel and, for a player who is not ahead, the offer of more time with
  // its decline (a leading player just waits for his win). Narrow enough to keep clear of
  // the joystick and the buttons on a 4:3 screen.
  platform::Image& panel =
      uiPanel(engine, "Times Up", hud, {0.5f, 0.5f}, {0.0f, 0.0f}, {470.0f, 300.0f});
  SceneObject& timesUp = panel.object();
  uiLabel(engine, "Text", timesUp, {0.5f, 1.0f}, {0.0f, -60.0f}, {450.0f, 80.0f}, "Time's up!",
          56.0f)
      .color = kGold;
  SceneObject& offer = uiFill(engine, "Extra Time Offer", timesUp).object();
  // It comes up while the player may still be pressing pass: a key reaches it once he has
  // moved the focus there, and Escape still pauses.
  uiButton(engine, "Watch a video for 2 more minutes", offer, {0.5f, 0.5f}, {0.0f, -10.0f},
           {440.0f, 70.0f}, call(timer, &game::Timer::WatchVideo), kButtonColour, 24.0f)
      .overPlay = true;
  uiButton(engine, "No thanks", offer, {0.5f, 0.0f}, {0.0f, 60.0f}, {240.0f, 64.0f},
           call(timer, &game::Timer::CancleMissionFail), kQuietButtonColour)
      .overPlay = true;
  offer.setActive(false);
  timesUp.setActive(false);
  timer.TimesUp = &timesUp;
  timer.WatchVideoButton = &offer;
}

void buildHud(platform::Engine& engine, const GameData& data, ShellParts& shell,
              MatchParts& match) {
  auto& hud = addScreen<game::GamePlayUI>(engine, shell, "Match Screen");
  hud.Name = game::SCREEN_NAME::GAME_PLAY;
  shell.hud = &hud;
  SceneObject& screen = hud.object();
  match.hud = &screen;
  // The match's own controls have keys of their own; the focus stays off them.
  uiButton(engine, "II", screen, {1.0f, 1.0f}, {-60.0f, -45.0f}, {72.0f, 64.0f},
           call(hud, &game::GamePlayUI::OnPauseButton), kQuietButtonColour, 32.0f)
      .navigable = false;
  for (const TeamLook& team : data.shell.teams) {
    platform::Image& flag = uiPanel(engine, team.name.c_str(), screen, {0.5f, 1.0f},
                                    {-190.0f, -40.0f}, {72.0f, 48.0f}, Vec4(1.0f));
    flag.texture = flagTexture(team.flag);
    flag.raycastTarget = false;
    flag.object().setActive(false);
    hud.TeamFlags.emplace_back(&flag.object());
    hud.TeamTextures.push_back(kitTexture(team.shirt, team.trim));
  }
  platform::Button& start =
      uiButton(engine, "Tap to kick off", screen, {0.5f, 0.5f}, {0.0f, -40.0f}, {420.0f, 90.0f},
               call(hud, &game::GamePlayUI::Ins), kButtonColour, 36.0f);
  screen.addComponent<game::KickOffPrompt>().prompt = &start.object();
}

void buildLoading(platform::Engine& engine, ShellParts& shell) {
  auto& loading = addScreen<game::LoadingScreen>(engine, shell, "Loading");
  loading.Name = game::SCREEN_NAME::LOADING;
  SceneObject& screen = loading.object();
  uiPanel(engine, "Backdrop", screen, {0.5f, 0.0f}, {0.0f, 110.0f}, {760.0f, 140.0f});
  uiLabel(engine, "Text", screen, {0.5f, 0.0f}, {0.0f, 150.0f}, {700.0f, 60.0f},
          "Loading the match...", 34.0f);
  uiPanel(engine, "Bar Back", screen, {0.5f, 0.0f}, {0.0f, 85.0f}, {640.0f, 28.0f},
          Vec4(0.1f, 0.1f, 0.12f, 1.0f));
  platform::Image& bar =
      uiPanel(engine, "Bar", screen, {0.5f, 0.0f}, {0.0f, 85.0f}, {636.0f, 24.0f}, kGold);
  bar.fill = platform::Image::Fill::Horizontal;
  bar.fillAmount = 0.0f;
  bar.raycastTarget = false;
  loading.loadingBar = &bar;
  shell.loading = &loading;
}

// The how-to-play page's key table: what to do, and the buttons and keys that do it.
void controlsTable(platform::Engine& engine, SceneObject& page) {
  platform::Text& actions =
      uiLabel(engine, "Actions", page, {0.5f, 0.5f}, {-262.0f, 82.0f}, {210.0f, 130.0f},
              "Run\n"
              "Pass (and tackle)\n"
              "Shoot\n"
              "Pause\n"
              "Camera",
              24.0f);
  actions.align = platform::Text::Align::Left;
  actions.color = kGold;
  uiLabel(engine, "Keys", page, {0.5f, 0.5f}, {117.0f, 82.0f}, {500.0f, 130.0f},
          "the stick, the arrow keys or W A S D\n"
          "the blue button or Space\n"
          "the orange button or left Ctrl: hold, let go\n"
          "the pause button or Escape\n"
          "the camera button or C",
          24.0f)
      .align = platform::Text::Align::Left;
}

void buildInstructions(platform::Engine& engine, ShellParts& shell) {
  SceneObject& holder = uiFill(engine, "Instructions", *shell.canvas).object();
  auto& help = holder.addComponent<game::Ins>();
  // The holder's first child is what opens and closes: the page over a shade.
  SceneObject& shown = uiShade(engine, "How To Play", holder).object();
  // Raised clear of the loading strip at the bottom, which shows beneath it.
  SceneObject& page = uiPanel(engine, "Page", shown, {0.5f, 0.5f}, {0.0f, 75.0f}, {820.0f, 470.0f},
                              Vec4(0.04f, 0.08f, 0.16f, 0.95f))
                          .object();
  uiLabel(engine, "Title", page, {0.5f, 1.0f}, {0.0f, -50.0f}, {700.0f, 70.0f}, "How to play",
          48.0f)
      .color = kGold;
  controlsTable(engine, page);
  uiLabel(engine, "Text", page, {0.5f, 0.5f}, {0.0f, -48.0f}, {760.0f, 84.0f},
          "Pass and shoot with the footballer who has the ball;\n"
          "without it, pass tackles the opponent who has it.\n"
          "First to three goals wins; quick wins earn more stars.",
          24.0f);
  uiButton(engine, "OK", page, {0.5f, 0.0f}, {0.0f, 60.0f}, {200.0f, 64.0f},
           call(help, &game::Ins::Ok))
      .cancels = true;
  shown.setActive(false);
  shell.instructions = &help;
  shell.loading->Ins = &shown;
}

void buildPause(platform::Engine& engine, ShellParts& shell) {
  auto& pause = addScreen<game::GamePause>(engine, shell, "Pause");
  pause.Name = game::SCREEN_NAME::PAUSE;
  SceneObject& screen = pause.object();
  // Clear of the joystick, which stays on the screen, on a 4:3 one too.
  uiPanel(engine, "Backdrop", screen, {0.5f, 0.5f}, {0.0f, 0.0f}, {440.0f, 430.0f});
  heading(engine, screen, "Paused", {0.0f, 165.0f}, 400.0f);
  pause.standing =
      &uiLabel(engine, "Standing", screen, {0.5f, 0.5f}, {0.0f, 97.0f}, {400.0f, 34.0f}, "", 28.0f);
  uiButton(engine, "Resume", screen, {0.5f, 0.5f}, {0.0f, 40.0f}, {300.0f, 72.0f},
           call(pause, &game::GamePause::OnResume))
      .cancels = true;
  uiButton(engine, "Restart", screen, {0.5f, 0.5f}, {0.0f, -50.0f}, {300.0f, 64.0f},
           call<game::UIScreen>(pause, &game::UIScreen::OnRestartButton), kQuietButtonColour);
  uiButton(engine, "Menu", screen, {0.5f, 0.5f}, {0.0f, -130.0f}, {300.0f, 64.0f},
           call<game::UIScreen>(pause, &game::UIScreen::OnMenuButton), kQuietButtonColour);
  shell.pause = &pause;
}

// A panel beside an end screen's own with what happened in the match.
platform::Text& statisticsPanel(platform::Engine& engine, SceneObject& screen) {
  platform::Image& panel = uiPanel(engine, "Match Statistics", screen, {0.5f, 0.5f},
                                   {kStatisticsPanelX, 0.0f}, {280.0f, 320.0f});
  uiLabel(engine, "Title", panel.object(), {0.5f, 1.0f}, {0.0f, -30.0f}, {260.0f, 40.0f},
          "Match statistics", 26.0f);
  return uiLabel(engine, "Figures", panel.object(), {0.5f, 0.5f}, {0.0f, -20.0f}, {250.0f, 250.0f},
                 "", 20.0f);
}

// "Watch the goals": the end screen steps aside while the match's goals are shown again.
void watchTheGoalsButton(platform::Engine& engine, SceneObject& screen, const MatchParts& match,
                         float y) {
  game::GoalReplay* replay =
      match.camera ? match.camera->getComponent<game::GoalReplay>() : nullptr;
  if (!replay) return;
  const platform::Ref<game::GoalReplay> goals(replay);
  const platform::ObjectRef shown(&screen);
  platform::Button& button = uiButton(
      engine, "Watch the goals", screen, {0.5f, 0.5f}, {kResultPanelX, y}, {300.0f, 44.0f},
      [goals, shown] {
        game::GoalReplay* watched = goals.get();
        SceneObject* endScreen = shown.get();
        if (!watched || !endScreen) return;
        endScreen->setActive(false);
        watched->watchTheGoals([shown] {
          if (SceneObject* back = shown.get()) back->setActive(true);
        });
      },
      kQuietButtonColour, 22.0f);
  replay->watchButtons.emplace_back(&button.object());
}

void buildGameOver(platform::Engine& engine, ShellParts& shell, MatchParts& match) {
  auto& over = addScreen<game::GameOver>(engine, shell, "Game Over");
  over.Name = game::SCREEN_NAME::GAME_OVER;
  SceneObject& screen = over.object();
  const float x = kResultPanelX;
  uiPanel(engine, "Backdrop", screen, {0.5f, 0.5f}, {x, 0.0f}, {540.0f, 420.0f});
  heading(engine, screen, "Game over", {x, 140.0f}, 500.0f);
  over.resultText =
      &uiLabel(engine, "Result", screen, {0.5f, 0.5f}, {x, 62.0f}, {500.0f, 40.0f}, "", 32.0f);
  uiButton(engine, "Retry", screen, {0.5f, 0.5f}, {x, -10.0f}, {300.0f, 72.0f},
           call<game::UIScreen>(over, &game::UIScreen::OnRestartButton));
  uiButton(engine, "Menu", screen, {0.5f, 0.5f}, {x, -100.0f}, {300.0f, 64.0f},
           call<game::UIScreen>(over, &game::UIScreen::OnMenuButton), kQuietButtonColour);
  watchTheGoalsButton(engine, screen, match, -172.0f);
  over.statisticsText = &statisticsPanel(engine, screen);
  over.Joystick = match.joystick;
  over.TimeOver = shell.timer ? shell.timer->TimesUp : platform::ObjectRef();
  shell.gameOver = &over;
}

void buildLevelComplete(platform::Engine& engine, ShellParts& shell, MatchParts& match) {
  auto& done = addScreen<game::LevelComplete>(engine, shell, "Level Complete");
  done.Name = game::SCREEN_NAME::LEVEL_COMPLETE;
  SceneObject& screen = done.object();
  const float x = kResultPanelX;
  uiPanel(engine, "Backdrop", screen, {0.5f, 0.5f}, {x, 0.0f}, {540.0f, 500.0f});
  heading(engine, screen, "Level complete!", {x, 170.0f}, 500.0f);
  // Under the panel, where it hides nothing of the result.
  platform::Image& notSaved = uiPanel(engine, "Not Saved", screen, {0.5f, 0.5f}, {x, -284.0f},
                                      {540.0f, 44.0f}, Vec4(0.45f, 0.08f, 0.08f, 0.92f));
  uiLabel(engine, "Text", notSaved.object(), {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 40.0f},
          "Not saved: it counts until you close the game", 24.0f);
  notSaved.raycastTarget = false;
  notSaved.object().setActive(false);
  done.notSaved = &notSaved.object();

  done.resultText =
      &uiLabel(engine, "Result", screen, {0.5f, 0.5f}, {x, 2.0f}, {500.0f, 36.0f}, "", 30.0f);
  // The empty row under the stars: a result of no stars still shows where they would be.
  const TexturePtr starShape = starTexture();
  for (int star = 0; star < 3; ++star) {
    platform::Image& slot = uiPanel(engine, "Star Slot", screen, {0.5f, 0.5f},
                                    {x - 110.0f + 110.0f * static_cast<float>(star), 70.0f},
                                    {80.0f, 80.0f}, Vec4(1.0f, 1.0f, 1.0f, 0.18f));
    slot.texture = starShape;
    slot.raycastTarget = false;
  }
  for (int star = 0; star < 3; ++star) {
    platform::Image& icon =
        uiPanel(engine, "Star", screen, {0.5f, 0.5f},
                {x - 110.0f + 110.0f * static_cast<float>(star), 70.0f}, {80.0f, 80.0f}, kGold);
    icon.texture = starShape;
    icon.raycastTarget = false;
    icon.object().setActive(false);
    done.stars.emplace_back(&icon.object());
  }
  uiButton(engine, "Next", screen, {0.5f, 0.5f}, {x, -60.0f}, {300.0f, 72.0f},
           call(done, &game::LevelComplete::OnNextButton));
  uiButton(engine, "Retry", screen, {0.5f, 0.5f}, {x - 85.0f, -140.0f}, {160.0f, 64.0f},
           call<game::UIScreen>(done, &game::UIScreen::OnRestartButton), kQuietButtonColour);
  uiButton(engine, "Menu", screen, {0.5f, 0.5f}, {x + 85.0f, -140.0f}, {160.0f, 64.0f},
           call<game::UIScreen>(done, &game::UIScreen::OnMenuButton), kQuietButtonColour);
  watchTheGoalsButton(engine, screen, match, -206.0f);

  done.statisticsText = &statisticsPanel(engine, screen);
  done.Joystick = match.joystick;
  shell.levelComplete = &done;
}

}  // namespace

void buildMatchScreens(platform::Engine& engine, const GameData& data, ShellParts& shell,
                       MatchParts& match) {
  buildLoading(engine, shell);
  buildHud(engine, data, shell, match);
  buildPause(engine, shell);
  buildInstructions(engine, shell);
}

void buildResultScreens(platform::Engine& engine, ShellParts& shell, MatchParts& match) {
  buildClock(engine, *match.hud, shell, match);
  buildGameOver(engine, shell, match);
  buildLevelComplete(engine, shell, match);
}

}  // namespace content
