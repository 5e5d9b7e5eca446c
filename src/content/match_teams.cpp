// Both teams: the field players, placed 20 units deeper than their formation spots, and
// the two goalkeepers on their goal lines.
#include "ball/sphere.h"
#include "content/figure.h"
#include "content/game_data.h"
#include "content/match_parts.h"
#include "content/textures.h"
#include "match/in_game_state_script.h"
#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/world.h"
#include "players/body_spacing.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"
#include "players/team_help.h"

namespace content {

using platform::SceneObject;
using platform::Vec3;
using platform::Vec4;

namespace {

// Makes new materials on each call, so players share a material only when they are built from the
// same look.
FigureLook teamLook(const std::string& team, Vec3 kit, Vec4 shorts) {
  FigureLook look;
  look.shirt = makeMaterial(team + " kit", Vec4(kit, 1.0f));
  look.shorts = makeMaterial(team + " shorts", shorts);
  look.skin = makeMaterial("skin", Vec4(0.87f, 0.68f, 0.52f, 1.0f));
  look.boots = makeMaterial("boots", Vec4(0.08f, 0.08f, 0.08f, 1.0f));
  return look;
}

// Reuses an animation component that is already there, so a second call adds to the same set. The
// keeper depends on this, as he gets the footballers' clips and then his own.
void giveClips(SceneObject& root, const ClipList& clips) {
  auto* animation = root.getComponent<platform::Animation>();
  if (!animation) animation = &root.addComponent<platform::Animation>();
  for (const auto& clip : clips)
    animation->addClip(clip);
}

// Builds one side from its setup; the home side faces +z and the away side -z. The ball, the
// camera and both goals must already be in the parts, because players are linked to them as they
// are made.
void buildFieldPlayers(platform::Engine& engine, const GameData& data, const TeamSetup& team,
                       bool home, MatchParts& parts) {
  const MatchSetup& setup = data.match;
  FigureLook look =
      teamLook(home ? "home" : "away", team.kit,
               home ? Vec4(0.95f, 0.95f, 0.95f, 1.0f) : Vec4(0.1f, 0.1f, 0.12f, 1.0f));
  // The plain shirt made from the setup's kit colour is replaced for the home side. The shell's
  // team list must hold at least one entry, since taking the front of an empty list is undefined.
  if (home) {
    // One shirt for the whole team, white so that the kit's own colours show through.
    const TeamLook& first = data.shell.teams.front();
    look.shirt = makeMaterial("home kit", Vec4(1.0f), kitTexture(first.shirt, first.trim));
    // Shares the material instead of copying it, so a change made through the parts later reaches
    // the whole home side.
    parts.homeShirt = look.shirt;
  }
  // Made once before the loop, so the side shares one texture for each bar.
  auto powerBar = solidTexture("shot power", Vec4(1.0f, 0.85f, 0.1f, 0.95f));
  auto staminaBar = solidTexture("stamina", Vec4(0.2f, 0.9f, 0.35f, 0.95f));
  // Deeper means towards the side's own goal, which is -z for home and +z for away. With a
  // displacement of 20, a home spot at -5 starts at -25 and an away spot at 5 starts at 25.
  const float deeper =
      home ? -game::Player_Script::initialDisplacement : game::Player_Script::initialDisplacement;

  for (const PlayerSetup& member : team.players) {
    Figure figure = buildFigure(engine, member.name, look, parts.root);
    SceneObject& root = *figure.root;
    root.setTag(std::string(home ? game::kHomeTeamTag : game::kAwayTeamTag));
    // The formation spot is flat: its y is the distance along the pitch and so becomes the world's
    // z.
    root.transform().setPosition({member.spot.x, setup.groundHeight, member.spot.y + deeper});
    root.transform().setEulerAngles({0.0f, home ? 0.0f : 180.0f, 0.0f});
    giveClips(root, data.footballerClips);
    addFootballerBody(root);

    auto& player = root.addComponent<game::Player_Script>();
    player.Name = member.name;
    player.type = member.type;
    player.Speed = member.speed;
    player.Strong = member.strong;
    player.tackleCooldown = setup.footballers.tackleCooldown;
    player.shieldTime = setup.footballers.shieldTime;
    player.behindBonus = setup.footballers.behindBonus;
    player.tackleReach = setup.footballers.tackleReach;
    player.chaseLead = setup.footballers.chaseLead;
    player.laneWidth = setup.footballers.laneWidth;
    player.pressureRange = setup.footballers.pressureRange;
    player.passLift = setup.footballers.passLift;
    player.controlHeight = setup.footballers.controlHeight;
    player.aimWidth = setup.footballers.aimWidth;
    player.shiftShare = setup.footballers.shiftShare;
    player.restlessAfter = setup.footballers.restlessAfter;
    player.sphere = parts.ball->getComponent<game::Sphere>();
    // The goal he attacks, so each side gets the one at the other end.
    player.goalPosition = home ? parts.awayEnd.goal : parts.homeEnd.goal;
    player.headTransform = figure.head;
    player.hand_bone = figure.rightHand;
    player.inGame = parts.camera->getComponent<game::InGameState_Script>();
    player.barTexture = powerBar;
    player.barStaminaTexture = staminaBar;
  }
}

// Builds a keeper at the end he defends. That end's frame must already be placed, as his position
// is worked out from it.
void buildKeeper(platform::Engine& engine, const GameData& data, const KeeperSetup& setup,
                 bool home, MatchParts& parts) {
  const FigureLook look =
      teamLook(home ? "home keeper" : "away keeper", setup.kit, Vec4(0.1f, 0.1f, 0.1f, 1.0f));
  Figure figure = buildFigure(engine, setup.name, look, parts.root);
  SceneObject& root = *figure.root;
  PitchEnd& end = home ? parts.homeEnd : parts.awayEnd;
  root.setTag(std::string(home ? game::kHomeKeeperTag : game::kAwayKeeperTag));
  const Vec3 line = end.frame->transform().position();
  // Stands him one unit inside the pitch from his goal line: a home line at -50 puts him at -49,
  // an away line at 50 puts him at 49.
  root.transform().setPosition({line.x, data.match.groundHeight, line.z + (home ? 1.0f : -1.0f)});
  root.transform().setEulerAngles({0.0f, home ? 0.0f : 180.0f, 0.0f});
  giveClips(root, data.footballerClips);
  giveClips(root, data.keeperClips);
  platform::CapsuleCollider& capsule = addFootballerBody(root);

  auto& keeper = root.addComponent<game::GoalKeeper_Script>();
  keeper.Name = setup.name;
  keeper.centro_campo = parts.center;
  keeper.sphere = parts.ball->getComponent<game::Sphere>();
  keeper.hand_bone = figure.rightHand;
  // Keeps the very capsule the body was given, so the script works on the collider that physics
  // uses.
  keeper.capsuleCollider = &capsule;
  keeper.catchHeight = data.match.keepers.catchHeight;
  keeper.standReach = data.match.keepers.standReach;
  keeper.parrySpeed = data.match.keepers.parrySpeed;
  keeper.throwSpace = data.match.keepers.throwSpace;
  keeper.throwReach = data.match.keepers.throwReach;
  keeper.smother = data.match.keepers.smother;
  // The frame, not the goal object, because its axes tell which way is out of the pitch and which
  // is his left.
  keeper.ownGoal = end.frame;
  keeper.ballRadius = data.match.ballRadius;
  // Read by the shooters' loop in buildTeams and later by the pitch volumes, which take whatever
  // is stored here.
  end.keeper = &root;
}

}  // namespace

// Both keepers must exist before the loop that tells players whom they face, or the pointers it
// copies would be null.
void buildTeams(platform::Engine& engine, const GameData& data, MatchParts& parts) {
  buildFieldPlayers(engine, data, data.match.home, true, parts);
  buildFieldPlayers(engine, data, data.match.away, false, parts);
  buildKeeper(engine, data, data.match.home.keeper, true, parts);
  buildKeeper(engine, data, data.match.away.keeper, false, parts);
  // A shooter knows where the keeper he faces stands, to aim away from him.
  for (game::Player_Script* player : engine.world().findComponents<game::Player_Script>())
    player->goalKeeperFaced = player->isHome() ? parts.awayEnd.keeper : parts.homeEnd.keeper;
  // Sits on the camera so that there is one for the match instead of one for each player.
  auto& spacing = parts.camera->addComponent<game::BodySpacing>();
  spacing.minGap = data.match.footballers.minGap;
  spacing.ballGap = data.match.footballers.ballGap;
  parts.camera->addComponent<game::TeamHelp>();  // the controls choice sets how far it reaches
}

}  // namespace content
