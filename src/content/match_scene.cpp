/*
 * Puts a match together in two passes: the objects are created in a fixed order, then the links
 * that could not be set at creation are filled in. The parts struct ties the steps together, since
 * builders read pointers that earlier ones left there and store their own for later ones. The
 * camera object also carries the referee, so the other builders reach him through it. A last pass
 * reports links and tags that are still missing.
 */
#include "content/match_scene.h"

#include "ball/action_buttons.h"
#include "ball/camera_script.h"
#include "ball/sphere.h"
#include "content/figure.h"
#include "content/game_data.h"
#include "content/match_parts.h"
#include "content/scene_check.h"
#include "content/sounds.h"
#include "content/textures.h"
#include "match/ball_path_audit.h"
#include "match/goal_banner.h"
#include "match/goal_replay.h"
#include "match/in_game_state_script.h"
#include "match/match_statistics.h"
#include "match/pitch_triggers.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/primitives.h"
#include "platform/ui/graphic.h"
#include "platform/world.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"
#include "shell/camera_view_choice.h"

namespace content {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

namespace {

// The point looked at is the centre of a ball resting at midfield, moved by the look-ahead; the
// camera stands at that point plus its offset. With ground 0, ball radius 0.2, look-ahead (0, 0,
// 4) and offset (0, 10, -12), it looks at (0, 0.2, 4) from (0, 10.2, -8). Later steps fetch the
// referee and the view script from this object without a null test, so both must be added here.
SceneObject& buildCamera(platform::Engine& engine, const MatchSetup& setup, SceneObject* root) {
  SceneObject& camera = engine.world().create("Main Camera", root);
  camera.setTag(std::string(game::kMainCameraTag));
  const Vec3 lookedAt =
      Vec3(0.0f, setup.groundHeight + setup.ballRadius, 0.0f) + setup.cameraLookAhead;
  camera.transform().setPosition(lookedAt + setup.cameraOffset);
  camera.transform().lookAt(lookedAt);
  camera.addComponent<platform::Camera>().fieldOfView = setup.cameraFieldOfView;
  auto& referee = camera.addComponent<game::InGameState_Script>();
  referee.concederKicksOff = setup.concederKicksOff;
  referee.kickOffWait = setup.kickOffWait;
  camera.addComponent<game::MatchStatistics>();
  camera.addComponent<game::BallPathAudit>();
  auto& view = camera.addComponent<game::Camera_Script>();
  // The opening values and the working ones start out equal, so the view script begins from the
  // same view the camera was just placed in.
  view.openingOffset = view.targetOffsetPos = setup.cameraOffset;
  view.openingLookAhead = view.lookAhead = setup.cameraLookAhead;
  view.lookAheadTurn = setup.cameraLookAheadTurn;
  view.lookAcross = setup.cameraLookAcross;
  view.fieldOfView = setup.cameraFieldOfView;
  view.upright = setup.cameraUpright;
  camera.addComponent<game::CameraViewChoice>().camera = &view;
  return camera;
}

// Collider and mesh take the same radius and the centre starts one radius above the ground, so the
// ball rests on the grass instead of sinking in or dropping at the start.
SceneObject& buildBall(platform::Engine& engine, const MatchSetup& setup, SceneObject* root) {
  SceneObject& ball = engine.world().create("Sphere", root);
  ball.setTag(std::string(game::kBallTag));
  ball.transform().setPosition({0.0f, setup.groundHeight + setup.ballRadius, 0.0f});
  auto& collider = ball.addComponent<platform::SphereCollider>();
  collider.setRadius(setup.ballRadius);
  collider.setMaterial(0.6f, setup.ballBounciness);
  auto& body = ball.addComponent<platform::RigidBody>();
  body.setMass(setup.ballMass);
  body.setDrag(setup.ballDrag);
  body.setAngularDrag(setup.ballAngularDrag);
  ball.addComponent<game::Sphere>();
  attachMesh(ball, platform::makeSphere(setup.ballRadius, 10, 14),
             makeMaterial("ball", Vec4(1.0f), ballTexture()));
  return ball;
}

void buildBallHelpers(platform::Engine& engine, const MatchSetup& setup, SceneObject& ball,
                      SceneObject* root) {
  // After the ball, so that the shadow's own late step lays it flat after the ball's.
  SceneObject& shadow = engine.world().create("BallShadow", root);
  // Sized from the radius so that it follows a change of ball size: a radius of 0.25 gives 0.8.
  attachMesh(shadow, platform::makeQuad(Vec2(setup.ballRadius * 3.2f)),
             makeMaterial("shadow", Vec4(1.0f), shadowTexture()));
  shadow.addComponent<game::Sombra_Script>();
  ball.getComponent<game::Sphere>()->shadowBall = &shadow;

  SceneObject& marker = engine.world().create("Selection Marker", root);
  marker.setTag(std::string(game::kSelectionMarkerTag));
  // Parked far beyond the home end, out of play until something moves it; the 0.1 keeps it clear
  // of the grass plane.
  marker.transform().setPosition({0.0f, setup.groundHeight + 0.1f, -1000.0f});
  attachMesh(marker, platform::makeGround(Vec2(1.6f)),
             makeMaterial("marker", Vec4(1.0f), markerTexture()));
}

// Runs once the wiring is done and names the component and field of each link it tests. The
// camera, ball, pass and shoot parts are dereferenced straight away, so they must exist before
// this is called; only the fields on them are tested.
void check(platform::Engine& engine, const MatchParts& parts) {
  SceneCheck check(engine.log());
  auto& referee = *parts.camera->getComponent<game::InGameState_Script>();
  check.need(*parts.camera, "InGameState_Script", "sphere", referee.sphere);
  check.need(*parts.camera, "InGameState_Script", "center", referee.center);
  check.need(*parts.camera, "InGameState_Script", "PlayerScore", referee.PlayerScore);
  check.need(*parts.camera, "InGameState_Script", "OpponentScore", referee.OpponentScore);
  check.need(*parts.camera, "Camera_Script", "target",
             parts.camera->getComponent<game::Camera_Script>()->target);
  check.need(*parts.ball, "Sphere", "shadowBall",
             parts.ball->getComponent<game::Sphere>()->shadowBall);
  check.need(parts.pass->object(), "Pass_Script", "sphere", parts.pass->sphere);
  check.need(parts.shoot->object(), "Shoot_Script", "sphere", parts.shoot->sphere);
  // Players are found through the world, not through the parts, because the team builder keeps no
  // list of them.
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
  for (auto* keeper : engine.world().findComponents<game::GoalKeeper_Script>()) {
    const SceneObject& o = keeper->object();
    check.need(o, "GoalKeeper_Script", "sphere", keeper->sphere);
    check.need(o, "GoalKeeper_Script", "centro_campo", keeper->centro_campo);
    check.need(o, "GoalKeeper_Script", "hand_bone", keeper->hand_bone);
    check.need(o, "GoalKeeper_Script", "capsuleCollider", keeper->capsuleCollider);
  }
  // The keeper here was copied from the pitch end when the volume was built, so it is null if the
  // volumes came before the teams.
  for (auto* goal : engine.world().findComponents<game::Goal_Script>()) {
    const SceneObject& o = goal->object();
    check.need(o, "Goal_Script", "goalKeeper", goal->goalKeeper);
    check.need(o, "Goal_Script", "Goal_Image", goal->Goal_Image);
    check.need(o, "Goal_Script", "ingame", goal->ingame);
    check.need(o, "Goal_Script", "red", goal->red);
    check.need(o, "Goal_Script", "GoalSound", goal->GoalSound);
  }
  for (auto* line : engine.world().findComponents<game::Corner_Script>()) {
    const SceneObject& o = line->object();
    check.need(o, "Corner_Script", "downPosition", line->downPosition);
    check.need(o, "Corner_Script", "upPosition", line->upPosition);
    check.need(o, "Corner_Script", "area", line->area);
    check.need(o, "Corner_Script", "punto_saque_puerta", line->punto_saque_puerta);
    check.need(o, "Corner_Script", "goalKeeper", line->goalKeeper);
  }
  for (auto* dive : engine.world().findComponents<game::GoalKeeperJump>())
    check.need(dive->object(), "GoalKeeperJump", "goalKeeper", dive->goalKeeper);
  // The loops above run zero times when a component type is absent and then report nothing;
  // looking up the tags catches a missing ball or keeper. A fault is logged and the build carries
  // on.
  for (const char* tag :
       {"PlayerSelected", "joystick", "MainCamera", "Ball", "GoalKeeper", "GoalKeeper_Oponent"}) {
    if (!engine.world().findWithTag(tag))
      engine.log().error(std::string("Scene fault: nothing is tagged \"") + tag + "\"");
  }
}

}  // namespace

void buildMatch(platform::Engine& engine, const GameData& data, MatchParts& parts) {
  const MatchSetup& setup = data.match;
  // Creation order is frame order: the referee first, the joystick before the ball that
  // reads it, the ball before the footballers.
  parts.camera = &buildCamera(engine, setup, parts.root);
  // Sets the centre and both pitch ends, whose goals and frames the teams need for aiming and
  // placing.
  buildPitch(engine, setup, parts);
  // The pass and shoot buttons must be in the parts before the ball is made, since the lines after
  // it write through them.
  buildMatchControls(engine, setup, parts);
  buildSetPieceSigns(engine, data, parts);
  parts.ball = &buildBall(engine, setup, parts.root);
  // The buttons were created before the ball, so they can only be given it now.
  parts.pass->sphere = parts.ball;
  parts.shoot->sphere = parts.ball;
  buildBallHelpers(engine, setup, *parts.ball, parts.root);
  // Needs the ball, the camera, the centre and both ends, and leaves each keeper in his end.
  buildTeams(engine, data, parts);
  // Comes after the teams because the goal, corner and dive volumes copy the keeper pointers as
  // they stand at this moment.
  buildPitchVolumes(engine, setup, parts);

  auto& referee = *parts.camera->getComponent<game::InGameState_Script>();
  // Each whistle has its own source on the camera. Both are the same component type, so the
  // referee is handed them by pointer instead of looking them up.
  auto& whistle = parts.camera->addComponent<platform::AudioSource>();
  whistle.clip = whistleSound();
  auto& finalWhistle = parts.camera->addComponent<platform::AudioSource>();
  finalWhistle.clip = finalWhistleSound();
  referee.whistle = &whistle;
  referee.finalWhistle = &finalWhistle;
  // The crowd murmurs through the match.
  auto& crowd = parts.root->addComponent<platform::AudioSource>();
  crowd.clip = crowdLoop();
  crowd.loop = true;
  crowd.volume = 0.35f;
  crowd.playOnEnable = true;
  // The names are appended in the order of the shell's team list, so a team has the same index in
  // both as long as the banner started out empty.
  auto& announcer = *parts.goalBanner->getComponent<game::GoalBanner>();
  for (const TeamLook& team : data.shell.teams)
    announcer.teamNames.push_back(team.name);
  // The referee was created first, before there was a ball or a centre, so his links are filled in
  // here.
  referee.sphere = parts.ball->getComponent<game::Sphere>();
  referee.center = parts.center;
  auto& replay = parts.camera->addComponent<game::GoalReplay>();
  replay.referee = &referee;
  replay.label = parts.replayLabel;
  replay.banner = parts.goalBanner;

  referee.PlayerScore = parts.playerScore;

  referee.OpponentScore = parts.opponentScore;
  auto& view = *parts.camera->getComponent<game::Camera_Script>();
  view.target = parts.ball;
  // Takes the spot's position as it is now; moving the centre object later does not update the
  // view.
  if (parts.center) view.centreSpot = parts.center->transform().position();
  // Must stay last: run any earlier, it would report links that the lines above had yet to set.
  check(engine, parts);
}

}  // namespace content
