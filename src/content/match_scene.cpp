#include "content/match_scene.h"

#include "ball/action_buttons.h"
#include "ball/camera_script.h"
#include "ball/joystick_script.h"
#include "ball/sphere.h"
#include "content/figure.h"
#include "content/game_data.h"
#include "content/scene_check.h"
#include "content/textures.h"
#include "match/in_game_state_script.h"
#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/gui/screen_texture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/primitives.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "players/player_script.h"

namespace content {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

namespace {

constexpr float kPitchMargin = 6.0f;
constexpr float kGoalWidth = 7.32f;
constexpr float kGoalHeight = 2.44f;

struct Built {
  SceneObject* camera = nullptr;
  SceneObject* center = nullptr;
  SceneObject* homeTarget = nullptr;  // the goal the home team attacks (+z)
  SceneObject* awayTarget = nullptr;
  SceneObject* ball = nullptr;
  platform::Text* playerScore = nullptr;
  platform::Text* opponentScore = nullptr;
  game::Pass_Script* pass = nullptr;
  game::Shoot_Script* shoot = nullptr;
};

SceneObject& buildCamera(platform::Engine& engine, const MatchSetup& setup) {
  SceneObject& camera = engine.world().create("Main Camera");
  camera.setTag(std::string(game::kMainCameraTag));
  const Vec3 ballStart(0.0f, setup.groundHeight + setup.ballRadius, 0.0f);
  camera.transform().setPosition(ballStart + setup.cameraOffset);
  camera.transform().lookAt(ballStart);
  camera.addComponent<platform::Camera>().fieldOfView = setup.cameraFieldOfView;
  camera.addComponent<game::InGameState_Script>();
  camera.addComponent<game::Camera_Script>().targetOffsetPos = setup.cameraOffset;
  return camera;
}

void buildGoalFrame(platform::Engine& engine, const char* name, float z, float facing,
                    float groundHeight, const std::shared_ptr<platform::Material>& white) {
  SceneObject& goal = engine.world().create(name);
  goal.transform().setPosition({0.0f, groundHeight, z});
  goal.transform().setEulerAngles({0.0f, facing, 0.0f});
  auto post = platform::makeBox({0.12f, kGoalHeight, 0.12f});
  auto bar = platform::makeBox({kGoalWidth + 0.12f, 0.12f, 0.12f});
  for (float side : {-1.0f, 1.0f}) {
    SceneObject& upright = engine.world().create("post", &goal);
    upright.transform().setLocalPosition({side * kGoalWidth * 0.5f, kGoalHeight * 0.5f, 0.0f});
    attachMesh(upright, post, white);
    upright.addComponent<platform::BoxCollider>().setSize({0.12f, kGoalHeight, 0.12f});
  }
  SceneObject& crossbar = engine.world().create("crossbar", &goal);
  crossbar.transform().setLocalPosition({0.0f, kGoalHeight, 0.0f});
  attachMesh(crossbar, bar, white);
  crossbar.addComponent<platform::BoxCollider>().setSize({kGoalWidth, 0.12f, 0.12f});
}

void buildPitch(platform::Engine& engine, const MatchSetup& setup, Built& built) {
  SceneObject& ground = engine.world().create("Pitch");
  ground.transform().setPosition({0.0f, setup.groundHeight, 0.0f});
  ground.addComponent<platform::GroundPlane>().setMaterial(0.6f, 0.35f);
  const Vec2 size(setup.pitchWidth + 2.0f * kPitchMargin, setup.pitchLength + 2.0f * kPitchMargin);
  attachMesh(ground, platform::makeGround(size),
             makeMaterial("pitch", Vec4(1.0f),
                          pitchTexture(setup.pitchLength, setup.pitchWidth, kPitchMargin)));

  built.center = &engine.world().create("Center");
  built.center->transform().setPosition({0.0f, setup.groundHeight + setup.ballRadius, 0.0f});
  const float goalZ = setup.pitchLength * 0.5f;
  built.homeTarget = &engine.world().create("Goal Target Away End");
  built.homeTarget->transform().setPosition({0.0f, setup.groundHeight, goalZ});
  built.awayTarget = &engine.world().create("Goal Target Home End");
  built.awayTarget->transform().setPosition({0.0f, setup.groundHeight, -goalZ});
  auto white = makeMaterial("goal frame", Vec4(0.96f, 0.96f, 0.96f, 1.0f));
  buildGoalFrame(engine, "Goal Away End", goalZ, 0.0f, setup.groundHeight, white);
  buildGoalFrame(engine, "Goal Home End", -goalZ, 180.0f, setup.groundHeight, white);
}

platform::RectTransform& element(platform::Engine& engine, const char* name, SceneObject& parent,
                                 Vec2 anchor, Vec2 offset, Vec2 size) {
  SceneObject& object = engine.world().create(name, &parent);
  auto& rect = object.addComponent<platform::RectTransform>();
  rect.setAnchors(anchor, anchor);
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(offset);
  return rect;
}

platform::Text& label(platform::Engine& engine, const char* name, SceneObject& parent, Vec2 anchor,
                      Vec2 offset, float fontSize) {
  auto& rect = element(engine, name, parent, anchor, offset, {160.0f, 60.0f});
  auto& text = rect.object().addComponent<platform::Text>();
  text.fontSize = fontSize;
  text.raycastTarget = false;
  text.text.assign(1, '0');  // not = "0": GCC 12 warns falsely (-Wrestrict) on that
  return text;
}

// A round on-screen button whose press and release reach the ball through `T`.
template <class T>
T& actionButton(platform::Engine& engine, const char* name, SceneObject& hud, Vec2 offset,
                int symbol) {
  auto& rect = element(engine, name, hud, {1.0f, 0.0f}, offset, {150.0f, 150.0f});
  SceneObject& object = rect.object();
  object.addComponent<platform::Image>().texture = buttonTexture(symbol);
  auto& button = object.addComponent<platform::Button>();
  auto& script = object.addComponent<T>();
  platform::Ref<T> target(script);
  button.onPointerDown.add([target] {
    if (T* s = target.get()) s->Down();
  });
  button.onPointerUp.add([target] {
    if (T* s = target.get()) s->Up();
  });
  return script;
}

void buildScreen(platform::Engine& engine, const MatchSetup& setup, Built& built) {
  SceneObject& hud = engine.world().create("Match Screen");
  hud.addComponent<platform::Canvas>();
  auto& panel = element(engine, "Score Panel", hud, {0.5f, 1.0f}, {0.0f, -40.0f}, {260.0f, 64.0f});
  panel.object().addComponent<platform::Image>().color = Vec4(0.0f, 0.0f, 0.0f, 0.45f);
  built.playerScore =
      &label(engine, "PlayerScore", panel.object(), {0.5f, 0.5f}, {-65.0f, 0.0f}, 44.0f);
  built.opponentScore =
      &label(engine, "OpponentScore", panel.object(), {0.5f, 0.5f}, {65.0f, 0.0f}, 44.0f);
  built.playerScore->color = Vec4(0.55f, 0.75f, 1.0f, 1.0f);
  built.opponentScore->color = Vec4(1.0f, 0.6f, 0.55f, 1.0f);
  built.pass = &actionButton<game::Pass_Script>(engine, "Pass", hud, {-260.0f, 110.0f}, 0);
  built.shoot = &actionButton<game::Shoot_Script>(engine, "Shoot", hud, {-100.0f, 190.0f}, 1);

  SceneObject& stick = engine.world().create("Joystick");
  stick.setTag(std::string(game::kJoystickTag));
  stick.transform().setPosition({setup.joystickAnchor.x, setup.joystickAnchor.y, 1.0f});
  auto& graphic = stick.addComponent<platform::ScreenTexture>();
  graphic.texture = joystickTexture();
  const float half = setup.joystickSize * 0.5f;
  graphic.pixelRect = {-half, -half, setup.joystickSize, setup.joystickSize};
  graphic.color = Vec4(1.0f, 1.0f, 1.0f, 0.8f);
  auto& joystick = stick.addComponent<game::Joystick_Script>();
  joystick.deadZone = setup.joystickDeadZone;
  joystick.normalize = setup.joystickNormalize;
}

SceneObject& buildBall(platform::Engine& engine, const MatchSetup& setup) {
  SceneObject& ball = engine.world().create("Sphere");
  ball.setTag(std::string(game::kBallTag));
  ball.transform().setPosition({0.0f, setup.groundHeight + setup.ballRadius, 0.0f});
  ball.addComponent<platform::SphereCollider>().setRadius(setup.ballRadius);
  ball.getComponent<platform::SphereCollider>()->setMaterial(0.6f, 0.45f);
  auto& body = ball.addComponent<platform::RigidBody>();
  body.setMass(setup.ballMass);
  body.setDrag(setup.ballDrag);
  body.setAngularDrag(setup.ballAngularDrag);
  ball.addComponent<game::Sphere>();
  attachMesh(ball, platform::makeSphere(setup.ballRadius, 10, 14),
             makeMaterial("ball", Vec4(1.0f), ballTexture()));
  return ball;
}

void buildBallHelpers(platform::Engine& engine, const MatchSetup& setup, SceneObject& ball) {
  // After the ball, so that the shadow's own late step lays it flat after the ball's.
  SceneObject& shadow = engine.world().create("BallShadow");
  attachMesh(shadow, platform::makeQuad(Vec2(setup.ballRadius * 3.2f)),
             makeMaterial("shadow", Vec4(1.0f), shadowTexture()));
  shadow.addComponent<game::Sombra_Script>();
  ball.getComponent<game::Sphere>()->shadowBall = &shadow;

  SceneObject& marker = engine.world().create("Selection Marker");
  marker.setTag(std::string(game::kSelectionMarkerTag));
  marker.transform().setPosition({0.0f, setup.groundHeight + 0.1f, -1000.0f});
  attachMesh(marker, platform::makeGround(Vec2(1.6f)),
             makeMaterial("marker", Vec4(1.0f), markerTexture()));
}

void buildTeam(platform::Engine& engine, const GameData& data, const TeamSetup& team, bool home,
               const Built& built) {
  const MatchSetup& setup = data.match;
  FigureLook look;
  look.shirt = makeMaterial(home ? "home kit" : "away kit", Vec4(team.kit, 1.0f));
  look.shorts = makeMaterial(
      "shorts", home ? Vec4(0.95f, 0.95f, 0.95f, 1.0f) : Vec4(0.1f, 0.1f, 0.12f, 1.0f));
  look.skin = makeMaterial("skin", Vec4(0.87f, 0.68f, 0.52f, 1.0f));
  look.boots = makeMaterial("boots", Vec4(0.08f, 0.08f, 0.08f, 1.0f));
  auto powerBar = solidTexture("shot power", Vec4(1.0f, 0.85f, 0.1f, 0.95f));
  auto staminaBar = solidTexture("stamina", Vec4(0.2f, 0.9f, 0.35f, 0.95f));

  for (const PlayerSetup& member : team.players) {
    Figure figure = buildFigure(engine, member.name, look);
    SceneObject& root = *figure.root;
    root.setTag(std::string(home ? game::kHomeTeamTag : game::kAwayTeamTag));
    // Placed 20 units deeper than the formation spot, which the footballer takes from here.
    const float deeper =
        home ? -game::Player_Script::initialDisplacement : game::Player_Script::initialDisplacement;
    root.transform().setPosition({member.spot.x, setup.groundHeight, member.spot.y + deeper});
    root.transform().setEulerAngles({0.0f, home ? 0.0f : 180.0f, 0.0f});

    auto& animation = root.addComponent<platform::Animation>();
    for (const auto& clip : data.footballerClips)
      animation.addClip(clip);
    auto& capsule = root.addComponent<platform::CapsuleCollider>();
    capsule.setRadius(0.35f);
    capsule.setHeight(1.8f);
    capsule.setCenter({0.0f, 0.9f, 0.0f});
    root.addComponent<platform::RigidBody>().setKinematic(true);

    auto& player = root.addComponent<game::Player_Script>();
    player.Name = member.name;
    player.type = member.type;
    player.Speed = member.speed;
    player.Strong = member.strong;
    player.sphere = built.ball->getComponent<game::Sphere>();
    player.goalPosition = home ? built.homeTarget : built.awayTarget;
    player.headTransform = figure.head;
    player.hand_bone = figure.rightHand;
    player.inGame = built.camera->getComponent<game::InGameState_Script>();
    player.barTexture = powerBar;
    player.barStaminaTexture = staminaBar;
  }
}

void check(platform::Engine& engine, const Built& built) {
  SceneCheck check(engine.log());
  auto& referee = *built.camera->getComponent<game::InGameState_Script>();
  check.need(*built.camera, "InGameState_Script", "sphere", referee.sphere);
  check.need(*built.camera, "InGameState_Script", "center", referee.center);
  check.need(*built.camera, "InGameState_Script", "PlayerScore", referee.PlayerScore);
  check.need(*built.camera, "InGameState_Script", "OpponentScore", referee.OpponentScore);
  check.need(*built.camera, "Camera_Script", "target",
             built.camera->getComponent<game::Camera_Script>()->target);
  check.need(*built.ball, "Sphere", "shadowBall",
             built.ball->getComponent<game::Sphere>()->shadowBall);
  check.need(built.pass->object(), "Pass_Script", "sphere", built.pass->sphere);
  check.need(built.shoot->object(), "Shoot_Script", "sphere", built.shoot->sphere);
  for (auto* player : engine.world().findComponents<game::Player_Script>()) {
    const SceneObject& o = player->object();
    check.need(o, "Player_Script", "sphere", player->sphere);
    check.need(o, "Player_Script", "goalPosition", player->goalPosition);
    check.need(o, "Player_Script", "headTransform", player->headTransform);
    check.need(o, "Player_Script", "hand_bone", player->hand_bone);
    check.need(o, "Player_Script", "inGame", player->inGame);
    check.need(o, "Player_Script", "barTexture", player->barTexture);
    check.need(o, "Player_Script", "barStaminaTexture", player->barStaminaTexture);
  }
  for (const char* tag : {"PlayerSelected", "joystick", "MainCamera", "Ball"}) {
    if (!engine.world().findWithTag(tag))
      engine.log().error(std::string("Scene fault: nothing is tagged \"") + tag + "\"");
  }
}

}  // namespace

void buildMatchScene(platform::Engine& engine, const GameData& data) {
  const MatchSetup& setup = data.match;
  Built built;
  // Creation order is frame order: the referee first, the joystick before the ball that
  // reads it, the ball before the footballers.
  built.camera = &buildCamera(engine, setup);
  buildPitch(engine, setup, built);
  buildScreen(engine, setup, built);
  built.ball = &buildBall(engine, setup);
  built.pass->sphere = built.ball;
  built.shoot->sphere = built.ball;
  buildBallHelpers(engine, setup, *built.ball);
  buildTeam(engine, data, setup.home, true, built);
  buildTeam(engine, data, setup.away, false, built);

  auto& referee = *built.camera->getComponent<game::InGameState_Script>();
  referee.sphere = built.ball->getComponent<game::Sphere>();
  referee.center = built.center;
  referee.PlayerScore = built.playerScore;
  referee.OpponentScore = built.opponentScore;
  built.camera->getComponent<game::Camera_Script>()->target = built.ball;
  check(engine, built);
}

}  // namespace content
