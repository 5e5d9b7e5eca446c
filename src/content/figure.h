// The articulated footballer figure: bones are child objects (hips, torso, head, arms,
// hands, legs, feet) that the animation clips pose, each carrying a simple mesh.
#pragma once

#include <memory>
#include <string>

#include "platform/render/mesh.h"

namespace platform {
class CapsuleCollider;
class Engine;
class SceneObject;
}  // namespace platform

namespace content {

struct FigureLook {
  std::shared_ptr<platform::Material> shirt;
  std::shared_ptr<platform::Material> shorts;
  std::shared_ptr<platform::Material> skin;
  std::shared_ptr<platform::Material> boots;
};

struct Figure {
  platform::SceneObject* root = nullptr;
  platform::SceneObject* head = nullptr;
  platform::SceneObject* rightHand = nullptr;
};

// Bone names the clips use.
inline constexpr const char* kHeadBone = "head";
inline constexpr const char* kRightHandBone = "hand_r";

Figure buildFigure(platform::Engine& engine, const std::string& name, const FigureLook& look,
                   platform::SceneObject* parent = nullptr);

// The body every footballer and keeper moves by its transform: a kinematic capsule.
platform::CapsuleCollider& addFootballerBody(platform::SceneObject& root);

// Gives an object a mesh to draw with a material.
void attachMesh(platform::SceneObject& object, std::shared_ptr<platform::Mesh> mesh,
                std::shared_ptr<platform::Material> material);
std::shared_ptr<platform::Material> makeMaterial(
    const std::string& name, platform::Vec4 colour,
    std::shared_ptr<const platform::Texture> texture = nullptr);

}  // namespace content
