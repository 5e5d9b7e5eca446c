// The match screen: the pause button, the flags, the kick-off prompt, and the clock with
// its times-up panel.
#include "shell/screens/match_hud.h"
#include "content/bind.h"
#include "content/game_data.h"
#include "content/match_parts.h"
#include "content/screens/screens.h"
#include "content/shell_screen.h"
#include "content/sounds.h"
#include "content/textures.h"
#include "match/in_game_state_script.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "shell/kick_off_prompt.h"
#include "shell/timer.h"

namespace content {

using platform::SceneObject;
using platform::Vec3;
using platform::Vec4;

namespace {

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

}  // namespace

void buildMatchHud(platform::Engine& engine, const GameData& data, ShellParts& shell,
                   MatchParts& match) {
  auto& hud = addScreen<game::GamePlayUI>(engine, shell, "Match Screen");
  hud.Name = game::SCREEN_NAME::GAME_PLAY;
  shell.hud = &hud;
  SceneObject& screen = hud.object();
  match.hud = &screen;
  // The match's own controls have keys of their own; the focus stays off them.
  uiButton(engine, "II", screen, {kTopRight, {-60.0f, -45.0f}, {72.0f, 64.0f}},
           call(hud, &game::GamePlayUI::OnPauseButton), kQuietButtonColour, 32.0f)
      .navigable = false;
  for (const TeamLook& team : data.shell.teams) {
    platform::Image& flag = uiPanel(engine, team.name.c_str(), screen,
                                    {kTop, {-190.0f, -40.0f}, {72.0f, 48.0f}}, Vec4(1.0f));
    flag.texture = flagTexture(team.flag);
    flag.raycastTarget = false;
    flag.object().setActive(false);
    hud.TeamFlags.emplace_back(&flag.object());
    hud.TeamTextures.push_back(kitTexture(team.shirt, team.trim));
  }
  platform::Button& start =
      uiButton(engine, "Tap to kick off", screen, {kCentre, {0.0f, -40.0f}, {420.0f, 90.0f}},
               call(hud, &game::GamePlayUI::Ins), kButtonColour, 36.0f);
  screen.addComponent<game::KickOffPrompt>().prompt = &start.object();
}

void buildMatchClock(platform::Engine& engine, ShellParts& shell, MatchParts& match) {
  SceneObject& hud = *match.hud;
  platform::Image& plate =
      uiPanel(engine, "Clock", hud, {kTopLeft, {110.0f, -45.0f}, {180.0f, 64.0f}});
  platform::Text& face = uiLabel(engine, "Time", plate.object(),
                                 {kCentre, {0.0f, 0.0f}, {180.0f, 64.0f}}, "00:00", 40.0f);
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
      uiPanel(engine, "Times Up", hud, {kCentre, {0.0f, 0.0f}, {470.0f, 300.0f}});
  SceneObject& timesUp = panel.object();
  uiLabel(engine, "Text", timesUp, {kTop, {0.0f, -60.0f}, {450.0f, 80.0f}}, "Time's up!", 56.0f)
      .color = kGold;
  SceneObject& offer = uiFill(engine, "Extra Time Offer", timesUp).object();
  // It comes up while the player may still be pressing pass: a key reaches it once he has
  // moved the focus there, and Escape still pauses.
  uiButton(engine, "Watch a video for 2 more minutes", offer,
           {kCentre, {0.0f, -10.0f}, {440.0f, 70.0f}}, call(timer, &game::Timer::WatchVideo),
           kButtonColour, 24.0f)
      .overPlay = true;
  uiButton(engine, "No thanks", offer, {kBottom, {0.0f, 60.0f}, {240.0f, 64.0f}},
           call(timer, &game::Timer::CancleMissionFail), kQuietButtonColour)
      .overPlay = true;
  offer.setActive(false);
  timesUp.setActive(false);
  timer.TimesUp = &timesUp;
  timer.WatchVideoButton = &offer;
}

}  // namespace content
