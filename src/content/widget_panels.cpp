// The widget framework's panels as templates: each a panel with a canvas group, its show
// and hide animations, a title and its controls.
#include <memory>

#include "content/bind.h"
#include "content/extras_scene.h"
#include "content/game_data.h"
#include "content/ui_parts.h"
#include "effects/generate_coin.h"
#include "effects/helpers.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/world.h"
#include "widgets/menu_widgets.h"
#include "widgets/settings_widgets.h"
#include "widgets/widget_database.h"

namespace content {

namespace {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
namespace W = Orvix::Widget;

// Opaque, so that a panel over another reads cleanly.
const Vec4 kWidgetColour{0.07f, 0.11f, 0.22f, 1.0f};

// Scales a widget up from nothing to full size in 0.3 seconds. Hiding ends at zero in x and y with
// z at 1, so the panel shrinks within its own plane.
W::Tweens popIn() {
  W::Tweens tweens;
  tweens.IsScale = true;
  tweens.sScale = {0.3f, Vec3(1.0f), Vec3(0.0f)};
  tweens.eScale = Vec3(0.0f, 0.0f, 1.0f);
  tweens.TweenType = platform::Ease::OutCubic;
  return tweens;
}

// The panels keep to a column left of the middle, clear of the footballer on his turntable.
constexpr float kColumn = 0.28f;  // of the screen's width
// The settings' sub-panels are as big as the settings panel, which they cover wholly.
constexpr Vec2 kSettingsSize{460.0f, 400.0f};

// Moves in y alone, since both ends share kColumn, the x that panel() anchors to. The values are
// fractions of the screen, like those anchors: 0.5 is the resting height and 1.5 lies one whole
// screen height above it. Hiding goes back up to the same 1.5.
W::Tweens dropIn() {
  W::Tweens tweens;
  tweens.IsPosition = true;
  tweens.sPosition = {0.6f, Vec3(kColumn, 0.5f, 0.0f), Vec3(kColumn, 1.5f, 0.0f)};
  tweens.ePosition = Vec3(kColumn, 1.5f, 0.0f);
  return tweens;  // bouncing in, as widgets are made
}

// Builds the frame that the panels here share and returns the T on its root. T is added last, so
// the canvas group and the tween data are already on the object when it arrives. The component
// belongs to the new object in the world; callers fill in its control pointers and hand back its
// object().
template <class T>
T& panel(platform::Engine& engine, const char* name, Vec2 size, const char* heading,
         const W::Tweens& animation) {
  SceneObject& root = engine.world().create(name);
  auto& rect = root.addComponent<platform::RectTransform>();
  // The two anchors are one point, so the size delta below is the panel's whole size rather than a
  // margin on a stretched span.
  rect.setAnchors({kColumn, 0.5f}, {kColumn, 0.5f});
  rect.setSizeDelta(size);
  rect.setAnchoredPosition({0.0f, 0.0f});
  root.addComponent<platform::Image>().color = kGold;  // the rim
  platform::RectTransform& face = uiFill(engine, "Face", root);
  // The face fills the root less 8 units each way, which leaves 4 of gold on every side: a 460 by
  // 360 panel gets a 452 by 352 face.
  face.setSizeDelta({-8.0f, -8.0f});
  auto& fill = face.object().addComponent<platform::Image>();
  fill.color = kWidgetColour;
  fill.raycastTarget = false;
  root.addComponent<platform::CanvasGroup>();
  root.addComponent<W::WidgetTween>().TweenData = animation;
  uiLabel(engine, "Title", root, {kTop, {0.0f, -48.0f}, {size.x - 40.0f, 60.0f}}, heading, 40.0f)
      .color = kGold;
  return root.addComponent<T>();
}

// Places the button `y` units above the panel's centre, or below it when negative. No click
// handler is passed: the caller stores the pointer in its widget. The button belongs to the
// parent's object tree, so the pointer is not to be deleted.
platform::Button* button(platform::Engine& engine, SceneObject& parent, const char* label, float y,
                         Vec4 colour = kButtonColour) {
  return &uiButton(engine, label, parent, {kCentre, {0.0f, y}, {280.0f, 60.0f}}, nullptr, colour);
}

platform::Button* closeButton(platform::Engine& engine, SceneObject& parent) {
  platform::Button& close =
      uiButton(engine, "Close", parent, {kBottom, {0.0f, 56.0f}, {200.0f, 56.0f}}, nullptr,
               kQuietButtonColour);
  // Makes this the button that Escape presses.
  close.cancels = true;
  return &close;
}

// A switch whose knob lights up when on: the toggle plays the knob's colour actor.
void settingSwitch(platform::Engine& engine, SceneObject& parent, const char* label, float y) {
  uiLabel(engine, label, parent, {kCentre, {-80.0f, y}, {240.0f, 56.0f}}, label, 30.0f);
  platform::Image& track =
      uiPanel(engine, "Switch", parent, {kCentre, {120.0f, y}, {110.0f, 52.0f}},
              Vec4(0.12f, 0.14f, 0.2f, 1.0f));
  auto& toggle = track.object().addComponent<platform::Toggle>();
  platform::Image& knob =
      uiPanel(engine, "Knob", track.object(), {kCentre, {0.0f, 0.0f}, {96.0f, 40.0f}});
  // The knob covers most of the track, so it must let clicks through to the toggle beneath.
  knob.raycastTarget = false;
  knob.object().addComponent<platform::CanvasGroup>();
  auto& actor = knob.object().addComponent<Orvix::Actor::Actor>();
  actor.Type = Orvix::Actor::ActingType::Color;
  actor.ActorData.IsActive = true;
  actor.ActorData.IsOnce = true;
  actor.ActorData.Time = 0.25f;
  actor.ActorData.From = Vec4(0.35f, 0.37f, 0.42f, 1.0f);
  actor.ActorData.To = Vec4(0.2f, 0.78f, 0.35f, 1.0f);
  // The knob starts in the actor's From colour, so it looks off before the actor has played and
  // does not jump when it first does.
  knob.color = actor.ActorData.From;
  auto& setting = track.object().addComponent<W::SettingButton>();
  setting.ToggleButtonActor = &actor;
  // The handler holds a Ref rather than a plain reference, so a change of the toggle after the
  // setting has gone does nothing.
  platform::Ref<W::SettingButton> ref(setting);
  toggle.onValueChanged.add([ref](bool on) {
    if (ref) ref->OnToggleSet(on);
  });
}

SceneObject& mainMenu(platform::Engine& engine) {
  auto& menu = panel<W::wMainMenu>(engine, "Widget Main Menu", {460.0f, 360.0f}, "Extras", popIn());
  menu.m_settingButton = button(engine, menu.object(), "Settings", 30.0f);
  menu.m_miniGameButton = button(engine, menu.object(), "Mini Game", -60.0f);
  return menu.object();
}

// Rows 75 apart with buttons 60 high leave gaps of 15. This panel drops in, while its sub-panels
// pop in over it.
SceneObject& settings(platform::Engine& engine) {
  auto& menu = panel<W::wSetting>(engine, "Widget Settings", kSettingsSize, "Settings", dropIn());
  menu.m_audioButton = button(engine, menu.object(), "Audio", 90.0f);
  menu.m_gameButton = button(engine, menu.object(), "Game", 15.0f);
  menu.m_saveButton = button(engine, menu.object(), "Save", -60.0f);
  menu.m_closeButton = closeButton(engine, menu.object());
  return menu.object();
}

// A sub-panel of two switches and a close button.
template <class T>
SceneObject& switches(platform::Engine& engine, const char* name, const char* heading,
                      const char* first, const char* second) {
  auto& menu = panel<T>(engine, name, kSettingsSize, heading, popIn());
  settingSwitch(engine, menu.object(), first, 50.0f);
  settingSwitch(engine, menu.object(), second, -30.0f);
  menu.m_closeButton = closeButton(engine, menu.object());
  return menu.object();
}

SceneObject& audio(platform::Engine& engine) {
  return switches<W::wAudioSettings>(engine, "Widget Audio", "Audio", "Music", "Effects");
}

SceneObject& game(platform::Engine& engine) {
  return switches<W::wGameSettings>(engine, "Widget Game", "Game", "Hints", "Vibration");
}

SceneObject& save(platform::Engine& engine) {
  auto& prompt =
      panel<W::wSaveChanges>(engine, "Widget Save", kSettingsSize, "Save changes?", popIn());
  prompt.m_yesButton = &uiButton(engine, "Yes", prompt.object(),
                                 {kCentre, {-100.0f, -30.0f}, {160.0f, 60.0f}}, nullptr);
  prompt.m_noButton =
      &uiButton(engine, "No", prompt.object(), {kCentre, {100.0f, -30.0f}, {160.0f, 60.0f}},
                nullptr, kQuietButtonColour);
  // The prompt has no close button, so No doubles as the cancel button and Escape answers No.
  prompt.m_noButton->cancels = true;
  return prompt.object();
}

SceneObject& miniGame(platform::Engine& engine) {
  auto& game =
      panel<W::wMiniGame>(engine, "Widget Mini Game", {460.0f, 340.0f}, "Lucky Number", dropIn());
  game.m_text = &uiLabel(engine, "Number", game.object(), {kCentre, {0.0f, 10.0f}, {420.0f, 80.0f}},
                         "Press Space for your lucky number", 30.0f);
  game.m_closeButton = closeButton(engine, game.object());
  game.m_closeButton->navigable = false;  // Space is the game's own; Escape closes it
  return game.object();
}

// A gold coin that goes once its flight is over.
SceneObject& coin(platform::Engine& engine) {
  SceneObject& root = engine.world().create("Coin");
  root.addComponent<platform::RectTransform>().setSizeDelta({44.0f, 44.0f});
  auto& face = root.addComponent<platform::Image>();
  face.color = kGold;
  face.raycastTarget = false;
  // DestroyMe does nothing by itself: GenerateCoin::onFrame parents the coin, adds the flight and
  // has its OnStop call ItsDestroyTime.
  root.addComponent<game::DestroyMe>();
  return root;
}

}  // namespace

// Registers builders rather than finished panels: each runs when its template is instantiated by
// name. The coin goes under kCoinTemplate, the same constant that GenerateCoin instantiates.
void registerWidgetPanels(platform::Engine& engine, const ExtrasSetup& extras) {
  platform::Resources& resources = engine.resources();
  resources.addTemplate("widgets/MainMenu", mainMenu);
  resources.addTemplate("widgets/Setting", settings);
  resources.addTemplate("widgets/AudioSetting", audio);
  resources.addTemplate("widgets/GameSetting", game);
  resources.addTemplate("widgets/SaveSetting", save);
  resources.addTemplate("widgets/MiniGame", miniGame);
  resources.addTemplate(game::kCoinTemplate, coin);
  // The loader may run after `extras` has gone, so it holds a database of its own. Each load
  // returns that same const object.
  auto database = std::make_shared<const W::WidgetDatabase>(extras.widgets);
  resources.addAsset<W::WidgetDatabase>(W::kWidgetDatabasePath, [database] { return database; });
}

}  // namespace content
