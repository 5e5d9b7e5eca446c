// The match's own controls and signs: the score, the goal banner, the pass and shoot
// buttons on the match screen, the touch joystick, the set pieces' prompt and restart
// line, the hint that a shot needs the ball, and the camera button.
#include "ball/action_buttons.h"
#include "ball/joystick_base.h"
#include "ball/joystick_script.h"
#include "content/bind.h"
#include "content/game_data.h"
#include "content/match_parts.h"
#include "content/sounds.h"
#include "content/textures.h"
#include "content/ui_parts.h"
#include "match/goal_banner.h"
#include "match/in_game_state_script.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/gui/screen_texture.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/world.h"
#include "shell/camera_view_choice.h"
#include "shell/set_piece_signs.h"
#include "shell/shoot_hint.h"

namespace content {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec4;

namespace {

// A round on-screen button whose press and release reach the ball through `T`.
template <class T>
T& actionButton(platform::Engine& engine, const char* name, SceneObject& hud, Vec2 offset,
                int symbol) {
  SceneObject& object =
      uiElement(engine, name, hud, {kBottomRight, offset, {150.0f, 150.0f}}).object();
  object.addComponent<platform::Image>().texture = buttonTexture(symbol);
  auto& button = object.addComponent<platform::Button>();
  button.navigable = false;  // pass and shoot have keys of their own
  auto& script = object.addComponent<T>();
  // The callbacks hold a Ref instead of a bare pointer and test it at each press and release, so a
  // button that outlives its script does nothing.
  platform::Ref<T> target(script);
  button.onPointerDown.add([target] {
    if (T* s = target.get()) s->Down();
  });
  button.onPointerUp.add([target] {
    if (T* s = target.get()) s->Up();
  });
  return script;
}

SceneObject& buildJoystick(platform::Engine& engine, const MatchSetup& setup) {
  SceneObject& stick = engine.world().create("Joystick");
  stick.setTag(std::string(game::kJoystickTag));
  stick.transform().setPosition({setup.joystickAnchor.x, setup.joystickAnchor.y, 1.0f});
  auto& graphic = stick.addComponent<platform::ScreenTexture>();
  graphic.texture = joystickKnobTexture();
  // Shifting the rectangle back by half its size centres the knob on the anchor: a size of 180
  // gives a rectangle from -90 to 90 both ways.
  const float half = setup.joystickSize * 0.5f;
  graphic.pixelRect = {-half, -half, setup.joystickSize, setup.joystickSize};
  graphic.color = Vec4(1.0f, 1.0f, 1.0f, 0.8f);
  auto& joystick = stick.addComponent<game::Joystick_Script>();
  joystick.deadZone = setup.joystickDeadZone;
  joystick.normalize = setup.joystickNormalize;

  // As a child of the stick, the pad is hidden and shown along with it. It is made last because it
  // needs the joystick script to point at and the knob's colour to copy.
  SceneObject& pad = engine.world().create("Joystick Pad", &stick);
  auto& padGraphic = pad.addComponent<platform::ScreenTexture>();
  padGraphic.texture = joystickPadTexture();
  padGraphic.color = graphic.color;
  pad.addComponent<game::JoystickBase>().stick = &joystick;
  return stick;
}

// A line of text on a dark strip, hidden until there is something to say.
platform::Text& sign(platform::Engine& engine, const char* name, SceneObject& hud, float fromTop,
                     Vec2 size, float fontSize) {
  platform::Image& strip = uiPanel(engine, (std::string(name) + " Strip").c_str(), hud,
                                   {kTop, {0.0f, fromTop}, size}, Vec4(0.0f, 0.0f, 0.0f, 0.55f));
  strip.raycastTarget = false;
  platform::Text& text =
      uiLabel(engine, name, strip.object(), {kCentre, {0.0f, 0.0f}, size}, "", fontSize);
  // The strip is switched off, not the text, so both disappear together. The caller receives the
  // text, so showing a line means switching on the text's parent as well as setting its words.
  strip.object().setActive(false);
  return text;
}

// Where the set-piece prompt goes: the hint shows only in open play, the prompt never.
void buildShootHint(platform::Engine& engine, SceneObject& hud) {
  hud.addComponent<game::ShootHint>().label =
      &sign(engine, "Shoot Hint", hud, -166.0f, {480.0f, 48.0f}, 24.0f);
}

}  // namespace

// Adds the restart signs, the shot hint and the camera button to the match screen. parts.hud and
// parts.camera must be filled in by now, and the camera must already carry its CameraViewChoice,
// which is dereferenced without a test.
void buildSetPieceSigns(platform::Engine& engine, const GameData& data, MatchParts& parts) {
  SceneObject& hud = *parts.hud;
  auto& signs = hud.addComponent<game::SetPieceSigns>();
  signs.referee = parts.camera->getComponent<game::InGameState_Script>();
  // At -112 and -166 the reason and the prompt lie 54 apart; with strips 48 high that leaves a gap
  // of 6, so both can show at once.
  signs.reason = &sign(engine, "Restart Reason", hud, -112.0f, {440.0f, 48.0f}, 28.0f);
  signs.reason->color = kGold;
  signs.prompt = &sign(engine, "Set Piece Prompt", hud, -166.0f, {700.0f, 48.0f}, 24.0f);
  // The names keep the order of the team data, so an index into one list fits the other.
  for (const TeamLook& team : data.shell.teams)
    signs.homeNames.push_back(team.name);
  signs.awayName = data.match.awayName;
  buildShootHint(engine, hud);

  auto& choice = *parts.camera->getComponent<game::CameraViewChoice>();
  platform::Button& button =
      uiButton(engine, "Camera View", hud, {kTopRight, {-105.0f, -112.0f}, {170.0f, 50.0f}},
               call(choice, &game::CameraViewChoice::Next), kQuietButtonColour, 22.0f);
  button.navigable = false;  // C and the gamepad's Y
  // The button's caption is found by its child's name. If there is no such child, the choice's
  // label is left as it was.
  if (SceneObject* label = button.object().findChild("Label"))
    choice.label = label->getComponent<platform::Text>();
}

// Fills in the scores, goal banner, replay label, action buttons and joystick of parts for the
// rest of the build to use. parts.hud must be set already, since all of these but the joystick
// hang from it.
void buildMatchControls(platform::Engine& engine, const MatchSetup& setup, MatchParts& parts) {
  SceneObject& hud = *parts.hud;
  auto& panel = uiElement(engine, "Score Panel", hud, {kTop, {0.0f, -40.0f}, {260.0f, 64.0f}});
  panel.object().addComponent<platform::Image>().color = Vec4(0.0f, 0.0f, 0.0f, 0.45f);
  // The score labels are 120 wide and centred 65 to either side, which leaves 10 between them and
  // 5 at each end of the 260 wide panel.
  parts.playerScore = &uiLabel(engine, "PlayerScore", panel.object(),
                               {kCentre, {-65.0f, 0.0f}, {120.0f, 60.0f}}, "0", 44.0f);
  parts.opponentScore = &uiLabel(engine, "OpponentScore", panel.object(),
                                 {kCentre, {65.0f, 0.0f}, {120.0f, 60.0f}}, "0", 44.0f);
  parts.playerScore->color = Vec4(0.55f, 0.75f, 1.0f, 1.0f);
  parts.opponentScore->color = Vec4(1.0f, 0.6f, 0.55f, 1.0f);

  auto& banner = uiElement(engine, "Goal Banner", hud, {kCentre, {0.0f, 120.0f}, {760.0f, 120.0f}});
  auto& plate = banner.object().addComponent<platform::Image>();
  plate.color = Vec4(0.05f, 0.1f, 0.3f, 0.8f);
  // The banner covers a wide strip near the middle of the screen, so its plate must not take
  // pointer input meant for what lies under it.
  plate.raycastTarget = false;
  platform::Text& words = uiLabel(engine, "Goal Text", banner.object(),
                                  {kCentre, {0.0f, 0.0f}, {740.0f, 120.0f}}, "GOAL!", 52.0f);
  words.color = Vec4(1.0f, 0.85f, 0.2f, 1.0f);
  parts.goalBanner = &banner.object();
  // Both sounds play from the match screen's object, not the banner's, so they do not depend on
  // the banner being switched on.
  auto& sound = hud.addComponent<platform::AudioSource>();
  sound.clip = goalSound();
  parts.goalSound = &sound;
  auto& groan = hud.addComponent<platform::AudioSource>();
  groan.clip = goalAgainstSound();
  auto& announcer = banner.object().addComponent<game::GoalBanner>();
  announcer.label = &words;
  announcer.plate = &plate;
  announcer.cheer = &sound;
  announcer.groan = &groan;
  parts.goalBanner->setActive(false);

  auto& replay = uiElement(engine, "Replay", hud, {kTop, {0.0f, -130.0f}, {260.0f, 64.0f}});
  auto& replayPlate = replay.object().addComponent<platform::Image>();
  replayPlate.color = Vec4(0.6f, 0.05f, 0.05f, 0.85f);
  replayPlate.raycastTarget = false;
  uiLabel(engine, "Replay Text", replay.object(), {kCentre, {0.0f, 0.0f}, {240.0f, 60.0f}},
          "Replay", 40.0f);
  parts.replayLabel = &replay.object();

  // The two offsets are 160 apart across, which leaves 10 between buttons 150 wide. They are just
  // 80 apart in height, so that sideways gap is all that keeps them from overlapping.
  parts.pass = &actionButton<game::Pass_Script>(engine, "Pass", hud, {-260.0f, 110.0f}, 0);
  parts.shoot = &actionButton<game::Shoot_Script>(engine, "Shoot", hud, {-100.0f, 190.0f}, 1);
  parts.joystick = &buildJoystick(engine, setup);
}

}  // namespace content
