// The pitch: its grass and markings, both goals with their nets, the spots the referee
// uses, and the trigger volumes that see the ball go out or in.
#include "content/figure.h"
#include "content/game_data.h"
#include "content/match_parts.h"
#include "content/textures.h"
#include "match/in_game_state_script.h"
#include "match/pitch_geometry.h"
#include "match/pitch_triggers.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/primitives.h"
#include "platform/world.h"
#include "players/goalkeeper_script.h"

namespace content {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

namespace {

constexpr float kPitchMargin = 6.0f;
constexpr float kBarThickness = 0.12f;
// How far past a line its volume reaches: a ball anywhere out there is out.
constexpr float kOutDepth = 30.0f;

SceneObject& child(platform::Engine& engine, const char* name, SceneObject& parent, Vec3 at) {
  SceneObject& object = engine.world().create(name, &parent);
  object.transform().setLocalPosition(at);
  return object;
}

// A trigger volume on a child of `parent`, spanning `min`..`max` in the parent's frame.
SceneObject& volume(platform::Engine& engine, const char* name, SceneObject& parent, Vec3 min,
                    Vec3 max) {
  SceneObject& object = child(engine, name, parent, (min + max) * 0.5f);
  auto& box = object.addComponent<platform::BoxCollider>();
  box.setSize(max - min);
  box.setTrigger(true);
  return object;
}

// A net panel: a grid of `columns` × `rows` cells from `origin` along `across` and `up`,
// its normals facing into the goal.
void addPanel(platform::Mesh& mesh, Vec3 origin, Vec3 across, Vec3 up, Vec3 normal, int columns,
              int rows) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) {
      const float u = static_cast<float>(c) / static_cast<float>(columns);
      const float v = static_cast<float>(r) / static_cast<float>(rows);
      mesh.vertices.push_back(origin + across * u + up * v);
      mesh.normals.push_back(normal);
      mesh.uvs.push_back({u * glm::length(across), v * glm::length(up)});
    }
  }
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rows); ++r) {
    for (std::uint32_t c = 0; c < static_cast<std::uint32_t>(columns); ++c) {
      const std::uint32_t a = base + r * stride + c;
      mesh.triangles.insert(mesh.triangles.end(),
                            {a, a + stride, a + 1, a + 1, a + stride, a + stride + 1});
    }
  }
}

std::shared_ptr<platform::Mesh> netMesh(float width, float height, float depth) {
  auto mesh = std::make_shared<platform::Mesh>();
  mesh->name = "net";
  const float w = width * 0.5f;
  addPanel(*mesh, {-w, 0, depth}, {width, 0, 0}, {0, height, 0}, {0, 0, -1}, 14, 6);
  addPanel(*mesh, {-w, 0, 0}, {0, 0, depth}, {0, height, 0}, {1, 0, 0}, 4, 6);
  addPanel(*mesh, {w, 0, 0}, {0, 0, depth}, {0, height, 0}, {-1, 0, 0}, 4, 6);
  addPanel(*mesh, {-w, height, 0}, {width, 0, 0}, {0, 0, depth}, {0, -1, 0}, 14, 4);
  return mesh;
}

void solid(SceneObject& object, Vec3 size, const std::shared_ptr<platform::Mesh>& mesh,
           const std::shared_ptr<platform::Material>& material) {
  if (mesh) attachMesh(object, mesh, material);
  auto& box = object.addComponent<platform::BoxCollider>();
  box.setSize(size);
  box.setMaterial(0.3f, 0.3f);
}

void buildGoal(platform::Engine& engine, const MatchSetup& setup, PitchEnd& end) {
  const float w = setup.goalWidth;
  const float h = setup.goalHeight;
  const float d = setup.goalDepth;
  auto white = makeMaterial("goal frame", Vec4(0.96f, 0.96f, 0.96f, 1.0f));
  end.goal = &child(engine, "Goal", *end.frame, {0.0f, 0.0f, 0.0f});
  auto post = platform::makeBox({kBarThickness, h, kBarThickness});
  for (float side : {-1.0f, 1.0f}) {
    solid(child(engine, "post", *end.goal, {side * w * 0.5f, h * 0.5f, 0.0f}),
          {kBarThickness, h, kBarThickness}, post, white);
  }
  solid(child(engine, "crossbar", *end.goal, {0.0f, h, 0.0f}),
        {w + kBarThickness, kBarThickness, kBarThickness},
        platform::makeBox({w + kBarThickness, kBarThickness, kBarThickness}), white);
  // The net stops the ball: thin solid walls behind and beside the goal mouth.
  solid(child(engine, "net back", *end.goal, {0.0f, h * 0.5f, d}), {w, h, 0.1f}, nullptr, nullptr);
  solid(child(engine, "net roof", *end.goal, {0.0f, h, d * 0.5f}), {w, 0.1f, d}, nullptr, nullptr);
  for (float side : {-1.0f, 1.0f})
    solid(child(engine, "net side", *end.goal, {side * w * 0.5f, h * 0.5f, d * 0.5f}), {0.1f, h, d},
          nullptr, nullptr);

  SceneObject& net = child(engine, "net", *end.goal, {0.0f, 0.0f, 0.0f});
  attachMesh(net, netMesh(w, h, d), makeMaterial("net", Vec4(1.0f), netTexture()));
  end.net = net.getComponent<platform::MeshFilter>();
}

void buildEnd(platform::Engine& engine, const MatchSetup& setup, PitchEnd& end, bool awayKeepersEnd,
              SceneObject* root) {
  end.awayKeepersEnd = awayKeepersEnd;
  const float halfLength = setup.pitchLength * 0.5f;
  end.frame = &engine.world().create(awayKeepersEnd ? "Away End" : "Home End", root);
  end.frame->transform().setPosition(
      {0.0f, setup.groundHeight, awayKeepersEnd ? halfLength : -halfLength});
  end.frame->transform().setEulerAngles({0.0f, awayKeepersEnd ? 0.0f : 180.0f, 0.0f});
  buildGoal(engine, setup, end);

  const float r = setup.ballRadius;
  const float halfWidth = setup.pitchWidth * 0.5f;
  end.cornerSpots[0] =
      &child(engine, "Corner Spot Down", *end.frame, {-(halfWidth - 0.5f), r, -0.5f});
  end.cornerSpots[1] = &child(engine, "Corner Spot Up", *end.frame, {halfWidth - 0.5f, r, -0.5f});
  end.goalKickSpot = &child(engine, "Goal Kick Spot", *end.frame, {0.0f, r, -setup.goalKickSpot});
  end.goalKickSpot->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});  // facing the field
  end.area =
      &volume(engine, "Penalty Area", *end.frame, {-setup.areaWidth * 0.5f, 0.0f, -setup.areaDepth},
              {setup.areaWidth * 0.5f, 4.0f, 0.0f});
}

}  // namespace

void dressAsPitch(platform::Engine& engine, SceneObject& ground, const MatchSetup& setup) {
  const Vec2 size(setup.pitchWidth + 2.0f * kPitchMargin, setup.pitchLength + 2.0f * kPitchMargin);
  attachMesh(ground, platform::makeGround(size),
             makeMaterial("pitch", Vec4(1.0f),
                          pitchTexture(setup.pitchLength, setup.pitchWidth, kPitchMargin)));
  // The grass goes on well past the pitch, a little below it so the two never fight, and
  // only around it: a software rasteriser pays for every pixel drawn, even one hidden.
  // The hole is a little smaller than the pitch so no crack shows at its edge.
  constexpr float kOverlap = 0.5f;
  SceneObject& apron = child(engine, "Surroundings", ground, {0.0f, -0.02f, 0.0f});
  attachMesh(apron,
             platform::makeGroundFrame(Vec2(setup.pitchLength * 6.0f), size - 2.0f * kOverlap),
             makeMaterial("surroundings", Vec4(0.17f, 0.42f, 0.19f, 1.0f)));
}

void buildPitch(platform::Engine& engine, const MatchSetup& setup, MatchParts& parts) {
  SceneObject& ground = engine.world().create("Pitch", parts.root);
  ground.transform().setPosition({0.0f, setup.groundHeight, 0.0f});
  ground.addComponent<platform::GroundPlane>().setMaterial(0.6f, 0.35f);
  dressAsPitch(engine, ground, setup);

  parts.center = &engine.world().create("Center", parts.root);
  parts.center->transform().setPosition({0.0f, setup.groundHeight + setup.ballRadius, 0.0f});
  auto& lines = ground.addComponent<game::PitchGeometry>();
  lines.centreSpot = parts.center->transform().position();
  const float halfWidth = setup.pitchWidth * 0.5f;
  const float halfLength = setup.pitchLength * 0.5f;
  lines.touchlineX[0] = -halfWidth;
  lines.touchlineX[1] = halfWidth;
  lines.goalLineZ[0] = -halfLength;
  lines.goalLineZ[1] = halfLength;
  lines.goalWidth = setup.goalWidth;
  lines.goalHeight = setup.goalHeight;
  lines.lineHalfWidth = kLineHalfWidth;
  lines.ballRadius = setup.ballRadius;
  buildEnd(engine, setup, parts.homeEnd, false, parts.root);
  buildEnd(engine, setup, parts.awayEnd, true, parts.root);
}

void buildPitchVolumes(platform::Engine& engine, const MatchSetup& setup, MatchParts& parts) {
  auto* referee = parts.camera->getComponent<game::InGameState_Script>();
  const float r = setup.ballRadius;
  const float halfWidth = setup.pitchWidth * 0.5f;
  const float halfLength = setup.pitchLength * 0.5f;
  const float reach = kPitchMargin;

  // The ball is out (or in) once it is wholly over the line: its near side past the line's
  // outer edge. A volume fires as the ball's far side reaches it, so each one starts a
  // ball's width (and a hair) beyond that edge.
  const float over = kLineHalfWidth + 2.0f * r + 0.02f;

  SceneObject& lines = engine.world().create("Touchlines", parts.root);
  lines.transform().setPosition({0.0f, setup.groundHeight, 0.0f});
  for (float side : {-1.0f, 1.0f}) {
    const float inner = side * (halfWidth + over);
    const float outer = side * (halfWidth + over + kOutDepth);
    volume(engine, "Touchline", lines, {std::min(inner, outer), -1.0f, -halfLength},
           {std::max(inner, outer), 10.0f, halfLength})
        .addComponent<game::Banda_Script>();
  }

  for (PitchEnd* end : {&parts.homeEnd, &parts.awayEnd}) {
    SceneObject& frame = *end->frame;
    const float w = setup.goalWidth * 0.5f;
    const float h = setup.goalHeight;
    const Vec3 beside[][2] = {
        {{-halfWidth - reach, -1.0f, over}, {-w - kBarThickness, 10.0f, over + kOutDepth}},
        {{w + kBarThickness, -1.0f, over}, {halfWidth + reach, 10.0f, over + kOutDepth}},
        {{-w - kBarThickness, h + kBarThickness, over}, {w + kBarThickness, 12.0f, over + 3.0f}}};
    for (const auto& span : beside) {
      SceneObject& line = volume(engine, "Goal Line", frame, span[0], span[1]);
      line.setTag(end->awayKeepersEnd ? "Corner_Oponent" : "Corner");
      auto& corner = line.addComponent<game::Corner_Script>();
      corner.downPosition = end->cornerSpots[0];
      corner.upPosition = end->cornerSpots[1];
      corner.area = end->area;
      corner.punto_saque_puerta = end->goalKickSpot;
      corner.goalKeeper = end->keeper;
    }

    SceneObject& goalVolume = volume(engine, "Goal Mouth", *end->goal, {-w + 0.05f, 0.0f, over},
                                     {w - 0.05f, h - 0.05f, setup.goalDepth});
    auto& goal = goalVolume.addComponent<game::Goal_Script>();
    goal.goalKeeper = end->keeper;
    goal.Goal_Image = parts.goalBanner;
    goal.ingame = referee;
    goal.red = end->net;
    goal.GoalSound = parts.goalSound;

    end->area->addComponent<game::Area_Script>();

    // Dive volumes in front of the goal: low and high, on the keeper's left (+x) and right.
    // They stand a ball's radius (and a hair) off the middle, so that a ball reaches only
    // the one on the side its centre is on; one dead straight at him reaches neither.
    auto* keeper = end->keeper ? end->keeper->getComponent<game::GoalKeeper_Script>() : nullptr;
    const float middle = r + 0.02f;
    for (bool left : {true, false}) {
      const float near = left ? middle : -(w + 1.0f);
      const float far = left ? w + 1.0f : -middle;
      SceneObject& low = volume(engine, "Dive Low", frame, {near, 0.0f, -7.0f}, {far, 1.0f, -1.8f});
      low.setTag(left ? "GoalKeeper_Jump_Left" : "GoalKeeper_Jump_Right");
      low.addComponent<game::GoalKeeperJump_Down>().goalKeeper = keeper;
      SceneObject& high =
          volume(engine, "Dive High", frame, {near, 1.0f, -7.0f}, {far, h + 0.8f, -1.8f});
      high.setTag(left ? "GoalKeeper_Jump_Left" : "GoalKeeper_Jump_Right");
      high.addComponent<game::GoalKeeperJump>().goalKeeper = keeper;
    }
  }
}

}  // namespace content
