/*
 * Builds the extras scene in one go: a 3D stage, then the canvas laid over it, then a check of the
 * references the effects depend on. The effects are components, wired here by setting their public
 * fields to the objects they work on, so an object has to exist before a component can be pointed
 * at it. Stage and overlay share no objects; both add to the engine's world and read the same
 * extras data. The check searches that world by component type, so it has to run last.
 */
#include "content/extras_scene.h"

#include "content/figure.h"
#include "content/game_data.h"
#include "content/game_scene.h"
#include "content/scene_check.h"
#include "content/ui_parts.h"
#include "effects/auto_type.h"
#include "effects/generate_coin.h"
#include "effects/helpers.h"
#include "effects/mouse_look.h"
#include "effects/selection_vehicle.h"
#include "effects/sky_chooser.h"
#include "effects/smooth_follow_camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/primitives.h"
#include "platform/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "widgets/menu_widgets.h"
#include "widgets/widget_manager.h"

namespace content {

namespace {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec4;

// A footballer on a turntable in front of a sky the chooser dresses, watched by a chase
// camera, with an arrow that the mouse turns.
void buildStage(platform::Engine& engine, const ExtrasSetup& extras) {
  SceneObject& floor = engine.world().create("Extras Floor");
  attachMesh(floor, platform::makeGround(Vec2(30.0f)),
             makeMaterial("floor", Vec4(0.18f, 0.46f, 0.22f, 1.0f)));

  const FigureLook look{makeMaterial("shirt", Vec4(0.9f, 0.2f, 0.2f, 1.0f)),
                        makeMaterial("shorts", Vec4(1.0f)),
                        makeMaterial("skin", Vec4(0.87f, 0.68f, 0.52f, 1.0f)),
                        makeMaterial("boots", Vec4(0.08f, 0.08f, 0.08f, 1.0f))};
  // No parent is passed, so the player stands at the top of the world, and the arrow, sky and
  // camera target below are placed around him in world positions.
  Figure figure = buildFigure(engine, "Turntable Player", look);
  figure.root->addComponent<game::SelectionVehicle>();

  SceneObject& arrow = engine.world().create("Arrow");
  arrow.transform().setPosition({1.4f, 0.3f, 0.0f});
  attachMesh(arrow, platform::makeBox({0.08f, 0.08f, 0.9f}),
             makeMaterial("arrow", Vec4(1.0f, 0.82f, 0.2f, 1.0f)));
  // The trailing underscore keeps this apart from the FigureLook above, which is already called
  // look.
  auto& look_ = arrow.addComponent<game::MouseLook>();
  look_.axes = game::RotationAxes::MouseX;
  auto& pointer = arrow.addComponent<game::lookat>();
  pointer.arrow = &arrow;
  pointer.target = figure.root;

  SceneObject& sky = engine.world().create("Sky");
  // The quad stands 25 units beyond the player, on the far side from the camera, which starts at z
  // = -6. At 90 wide it reaches 45 units to either side.
  sky.transform().setPosition({0.0f, 8.0f, 25.0f});
  sky.transform().setEulerAngles({0.0f, 180.0f, 0.0f});
  auto& chooser = engine.world().create("Sky Chooser").addComponent<game::Gui>();
  for (const SkySetup& setup : extras.skies)
    chooser.mats.push_back(makeMaterial(setup.name, Vec4(setup.colour, 1.0f)));
  // The sky wears the first material to begin with, so the data must list at least one sky:
  // front() on an empty list is undefined.
  attachMesh(sky, platform::makeQuad({90.0f, 40.0f}), chooser.mats.front());
  chooser.models.emplace_back(&sky);

  // The camera looks a little left of the footballer, so that he turns right of the
  // panels, which keep to the left: about 10 degrees, which a tall window still shows.
  SceneObject& target = engine.world().create("Camera Target");
  // With the camera 5.5 behind the target, as set below, a shift of 1 unit gives atan(1 / 5.5),
  // about 10.3 degrees. Changing the distance changes that angle too.
  target.transform().setPosition({-1.0f, 1.0f, 0.0f});
  SceneObject& camera = engine.world().create("Extras Camera", nullptr);
  camera.setTag("MainCamera");
  camera.transform().setPosition({0.0f, 3.0f, -6.0f});
  camera.addComponent<platform::Camera>().fieldOfView = 50.0f;
  auto& follow = camera.addComponent<game::SmoothFollowCamera>();
  follow.target = &target;
  follow.distance = 5.5f;
  follow.height = 1.2f;
}

void buildOverlay(platform::Engine& engine, const ExtrasSetup& extras) {
  SceneObject& canvas = engine.world().create("Widget Canvas");
  canvas.setTag("Parent");
  canvas.addComponent<platform::Canvas>();

  // The coin counter keeps under the sky chooser's column of buttons (90 pixels, 135 of
  // the canvas on the smallest window).
  SceneObject& coins = uiFill(engine, "Coins", canvas).object();
  platform::Image& purse =
      uiPanel(engine, "Purse", canvas, {kTopRight, {-150.0f, -165.0f}, {40.0f, 40.0f}}, kGold);
  purse.raycastTarget = false;
  platform::Text& score = uiLabel(engine, "Score", canvas,
                                  {kTopRight, {-80.0f, -165.0f}, {100.0f, 44.0f}}, "{5}", 30.0f);
  auto& counter = coins.addComponent<game::GenerateCoin>();
  counter.Target = &purse.object();
  counter.Score = &score;

  platform::Text& line =
      uiLabel(engine, "Typewriter", canvas, {kBottom, {0.0f, 130.0f}, {880.0f, 50.0f}},
              extras.typewriterMessage, 28.0f);
  auto& typer = line.object().addComponent<game::AutoType>();
  typer.Typer = &line;
  typer.AutoPlay = true;

  // The scene index is looked up when the button is pressed, not when it is built. The lambda
  // keeps a reference to the engine, which must outlive the button.
  uiButton(
      engine, "Back", canvas, {kBottomLeft, {110.0f, 60.0f}, {180.0f, 60.0f}},
      [&engine] { engine.scenes().load(engine, engine.scenes().indexOf(kGameScene)); },
      kQuietButtonColour)
      .cancels = true;

  engine.world().create("Widget Manager").addComponent<Orvix::Widget::WidgetManager>();
  engine.world().create("Main Menu Loader").addComponent<Orvix::Widget::LoadMainMenuWidget>();
}

void check(platform::Engine& engine) {
  // From here on the name check means this object, not the function around it.
  SceneCheck check(engine.log());
  // The loops test the components they find, so a type with no component in the world raises no
  // complaint.
  for (auto* counter : engine.world().findComponents<game::GenerateCoin>()) {
    check.need(counter->object(), "GenerateCoin", "Target", counter->Target);
    check.need(counter->object(), "GenerateCoin", "Score", counter->Score);
  }
  for (auto* typer : engine.world().findComponents<game::AutoType>())
    check.need(typer->object(), "AutoType", "Typer", typer->Typer);
  for (auto* follow : engine.world().findComponents<game::SmoothFollowCamera>())
    check.need(follow->object(), "SmoothFollowCamera", "target", follow->target);
}

}  // namespace

void buildExtrasScene(platform::Engine& engine, const GameData& data) {
  buildStage(engine, data.extras);
  buildOverlay(engine, data.extras);
  check(engine);
}

}  // namespace content
