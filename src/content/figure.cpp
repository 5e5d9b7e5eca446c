/*
 * Builds a footballer as a tree of bones: hips under the root, torso and legs under the hips, head
 * and arms under the torso, a hand or foot at the end of each limb. Bones are empty objects placed
 * at the joints, and the meshes hang from them as separate children, so turning a bone swings its
 * mesh and everything below it about the joint. Figures share one set of meshes, while their
 * materials come from the caller's look.
 */
#include "content/figure.h"

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/primitives.h"
#include "platform/world.h"

namespace content {

using platform::Vec3;

namespace {

// Meshes every figure shares.
struct FigureMeshes {
  std::shared_ptr<platform::Mesh> pelvis = platform::makeBox({0.36f, 0.22f, 0.22f});
  std::shared_ptr<platform::Mesh> chest = platform::makeBox({0.42f, 0.58f, 0.24f});
  std::shared_ptr<platform::Mesh> limb = platform::makeBox({0.12f, 0.6f, 0.12f});
  std::shared_ptr<platform::Mesh> leg = platform::makeBox({0.15f, 0.85f, 0.17f});
  std::shared_ptr<platform::Mesh> boot = platform::makeBox({0.13f, 0.08f, 0.26f});
  std::shared_ptr<platform::Mesh> skull = platform::makeSphere(0.13f, 8, 12);
  std::shared_ptr<platform::Mesh> nose = platform::makeBox({0.05f, 0.05f, 0.06f});
  std::shared_ptr<platform::Mesh> palm = platform::makeSphere(0.06f, 6, 8);
};

// The set is built on the first call and lives until the program ends. Its meshes are shared by
// pointer, so altering one would alter it on every figure.
const FigureMeshes& meshes() {
  static const FigureMeshes shared;
  return shared;
}

platform::SceneObject& bone(platform::Engine& engine, const char* name,
                            platform::SceneObject& parent, Vec3 at) {
  platform::SceneObject& object = engine.world().create(name, &parent);
  object.transform().setLocalPosition(at);
  return object;
}

// A mesh on its own child, offset from the bone it hangs from.
void part(platform::Engine& engine, platform::SceneObject& bone, Vec3 offset,
          std::shared_ptr<platform::Mesh> mesh, std::shared_ptr<platform::Material> material) {
  platform::SceneObject& shape = engine.world().create(bone.name() + " mesh", &bone);
  shape.transform().setLocalPosition(offset);
  attachMesh(shape, std::move(mesh), std::move(material));
}

platform::SceneObject& limb(platform::Engine& engine, platform::SceneObject& parent,
                            const char* name, const char* end, Vec3 at, const FigureLook& look,
                            bool isLeg) {
  const FigureMeshes& m = meshes();
  platform::SceneObject& root = bone(engine, name, parent, at);
  if (isLeg) {
    // The leg mesh is 0.85 long and centred 0.42 below the hip joint, so its top meets the joint
    // and its lower end, at about -0.845, meets the foot bone at -0.86.
    part(engine, root, {0.0f, -0.42f, 0.0f}, m.leg, look.skin);
    platform::SceneObject& foot = bone(engine, end, root, {0.0f, -0.86f, 0.05f});
    part(engine, foot, {0.0f, 0.0f, 0.0f}, m.boot, look.boots);
  } else {
    part(engine, root, {0.0f, -0.3f, 0.0f}, m.limb, look.shirt);
    platform::SceneObject& hand = bone(engine, end, root, {0.0f, -0.62f, 0.0f});
    part(engine, hand, {0.0f, 0.0f, 0.0f}, m.palm, look.skin);
  }
  return root;
}

}  // namespace

platform::CapsuleCollider& addFootballerBody(platform::SceneObject& root) {
  auto& capsule = root.addComponent<platform::CapsuleCollider>();
  capsule.setRadius(0.35f);
  capsule.setHeight(1.8f);
  // Half the height of 1.8, so the capsule stands on the root's origin, level with the figure's
  // soles.
  capsule.setCenter({0.0f, 0.9f, 0.0f});
  root.addComponent<platform::RigidBody>().setKinematic(true);
  return capsule;
}

void attachMesh(platform::SceneObject& object, std::shared_ptr<platform::Mesh> mesh,
                std::shared_ptr<platform::Material> material) {
  // Adds a new filter and renderer on each call, so call it once for an object. The material is
  // shared, not copied: recolouring it shows on all the objects that were given it.
  object.addComponent<platform::MeshFilter>().setSharedMesh(std::move(mesh));
  object.addComponent<platform::MeshRenderer>().material = std::move(material);
}

std::shared_ptr<platform::Material> makeMaterial(const std::string& name, platform::Vec4 colour,
                                                 std::shared_ptr<const platform::Texture> texture) {
  auto material = std::make_shared<platform::Material>();
  material->name = name;
  material->color = colour;
  material->mainTexture = std::move(texture);
  return material;
}

Figure buildFigure(platform::Engine& engine, const std::string& name, const FigureLook& look,
                   platform::SceneObject* parent) {
  const FigureMeshes& m = meshes();
  Figure figure;
  figure.root = &engine.world().create(name, parent);
  // The hip height puts the soles on the ground: 0.95, less 0.05 to the leg joint and 0.86 to the
  // foot, leaves 0.04, which is half the boot's height of 0.08.
  platform::SceneObject& hips = bone(engine, "hips", *figure.root, {0.0f, 0.95f, 0.0f});
  part(engine, hips, {0.0f, 0.0f, 0.0f}, m.pelvis, look.shorts);
  limb(engine, hips, "leg_l", "foot_l", {-0.11f, -0.05f, 0.0f}, look, true);
  limb(engine, hips, "leg_r", "foot_r", {0.11f, -0.05f, 0.0f}, look, true);

  platform::SceneObject& torso = bone(engine, "torso", hips, {0.0f, 0.08f, 0.0f});
  part(engine, torso, {0.0f, 0.29f, 0.0f}, m.chest, look.shirt);
  // The shoulder stands 0.27 out: half the chest's width, 0.21, plus half the arm's, 0.06, so the
  // arm touches the chest without sinking into it.
  limb(engine, torso, "arm_l", "hand_l", {-0.27f, 0.55f, 0.0f}, look, false);
  platform::SceneObject& rightArm =
      limb(engine, torso, "arm_r", kRightHandBone, {0.27f, 0.55f, 0.0f}, look, false);
  figure.rightHand = rightArm.findChild(kRightHandBone);

  // The head bone rests rolled a quarter turn, as head tracking expects of it; its mesh
  // turns back, so the head looks upright.
  figure.head = &bone(engine, kHeadBone, torso, {0.0f, 0.72f, 0.0f});
  figure.head->transform().setLocalEulerAngles({0.0f, 0.0f, -90.0f});
  platform::SceneObject& face = engine.world().create("head mesh", figure.head);
  face.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
  attachMesh(face, m.skull, look.skin);
  platform::SceneObject& nose = engine.world().create("nose", &face);
  // The skull's radius is 0.13, so the nose is centred on its surface and half of its depth of
  // 0.06 stands out.
  nose.transform().setLocalPosition({0.0f, 0.0f, 0.13f});
  attachMesh(nose, m.nose, look.skin);
  return figure;
}

}  // namespace content
