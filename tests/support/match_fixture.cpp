/*
 * Builds a small match in code and lets tests put players, keepers and the ball where they want
 * them. The constructor makes the parts that are shared: ground, camera with referee, ball, marker
 * and goal. Players and keepers added later are wired to these, so they all follow the same ball.
 * Tests then run the first frame to lift the selection locks, and can report ball contacts
 * straight to a footballer without waiting for the physics.
 */
#include "support/match_fixture.h"

#include "content/figure.h"
#include "platform/animation/animation.h"
#include "platform/component_hooks.h"
#include "platform/physics/collider.h"

namespace testing_support {

using platform::Vec3;

namespace {

struct ClipShape {
  const char* name;
  float length;
  bool loop;
};
// Tests that wait for a clip to end depend on these lengths, so changing one can shift their
// timing.
constexpr ClipShape kClips[] = {
    {"reposo", 1.0f, true},
    {"arranque", 0.3f, false},
    {"arranque_balon", 0.3f, false},
    {"corriendo", 0.6f, true},
    {"correr_balon", 0.7f, true},
    {"pase", 0.6f, false},
    {"tiro", 0.8f, false},
    {"cambio_sentido", 0.6f, false},
    {"retroceder_bucle", 0.6f, false},
    {"entrada", 0.8f, false},
    {"saque_banda", 1.2f, false},
    {"saque_esquina", 1.2f, false},
    {"pasos_atras", 1.0f, false},
    {"portero_guardia_reposo", 1.6f, true},
    {"portero_parada_frontal_rasa", 0.8f, false},
    {"portero_levanta_balon", 0.8f, false},
    {"portero_saque_mano_alto", 1.2f, false},
    {"portero_despeje_lateral_izquierdo_alto", 1.0f, false},
    {"portero_despeje_lateral_derecho_alto", 1.0f, false},
    {"portero_despeje_lateral_izquierdo_raso", 1.0f, false},
    {"portero_despeje_lateral_derecho_raso", 1.0f, false},
};

void addClips(platform::SceneObject& root) {
  auto& animation = root.addComponent<platform::Animation>();
  for (const ClipShape& shape : kClips) {
    // Each footballer gets clip objects of its own, so a change to one player's clip does not
    // reach the others.
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = shape.name;
    clip->length = shape.length;
    clip->loop = shape.loop;
    animation.addClip(clip);
  }
}

}  // namespace

MatchFixture::MatchFixture() {
  spawn("ground").addComponent<platform::GroundPlane>();
  camera_ = &spawn("Main Camera", "MainCamera");
  // A broadcast camera: on the +x side looking along -x, so its right is +z.
  camera_->transform().setPosition({20.0f, 14.0f, 0.0f});
  camera_->transform().setEulerAngles({0.0f, -90.0f, 0.0f});
  referee_ = &camera_->addComponent<game::InGameState_Script>();

  platform::SceneObject& ball = spawn("Sphere", "Ball");
  // The height equals the radius of 0.22, so the ball's lowest point is at height 0.
  ball.transform().setPosition({0.0f, 0.22f, 0.0f});
  ball.addComponent<platform::SphereCollider>().setRadius(0.22f);
  ball.addComponent<platform::RigidBody>().setMass(6.0f);
  ball_ = &ball.addComponent<game::Sphere>();
  // The ball is created after the referee, so the link is set here.
  referee_->sphere = ball_;
  referee_->center = &spawn("Center");

  marker_ = &spawn("Marker", "PlayerSelected");
  goal_ = &spawn("Goal");
  goal_->transform().setPosition({0.0f, 0.0f, 50.0f});
}

game::Player_Script& MatchFixture::addPlayer(const char* name, bool home, Vec3 at) {
  return addPlayer(name, home, at, home ? 0.0f : 180.0f);
}

game::Player_Script& MatchFixture::addPlayer(const char* name, bool home, Vec3 at,
                                             float yawDegrees) {
  game::Player_Script* player = nullptr;
  // Creation hooks wait until the scope closes, so they find the clips, body, hand and references
  // in place. Setting a reference after this block would be too late for them.
  build([&] {
    platform::SceneObject& root = spawn(name, home ? "PlayerTeam1" : "OponentTeam");
    root.transform().setPosition(at);
    root.transform().setEulerAngles({0.0f, yawDegrees, 0.0f});
    addClips(root);
    content::addFootballerBody(root);
    platform::SceneObject& head = spawn("head", "", &root);
    head.transform().setLocalPosition({0.0f, 1.7f, 0.0f});
    // Hands that hold the ball clear of the body, so that a throw leaves them untouched.
    platform::SceneObject& hand = spawn("hand", "", &root);
    hand.transform().setLocalPosition({0.0f, 2.1f, 0.3f});
    player = &root.addComponent<game::Player_Script>();
    player->sphere = ball_;
    player->inGame = referee_;
    player->headTransform = &head;
    player->hand_bone = &hand;
    // Both teams are given the same goal object, the one at z = 50.
    player->goalPosition = goal_;
  });
  return *player;
}

game::GoalKeeper_Script& MatchFixture::addKeeper(bool home, Vec3 at) {
  game::GoalKeeper_Script* keeper = nullptr;
  build([&] {
    platform::SceneObject& root =
        spawn(home ? "home keeper" : "away keeper", home ? "GoalKeeper" : "GoalKeeper_Oponent");
    root.transform().setPosition(at);
    root.transform().setEulerAngles({0.0f, home ? 0.0f : 180.0f, 0.0f});
    addClips(root);
    // The keeper needs this very capsule later on, so the reference returned by the body builder
    // is kept.
    platform::CapsuleCollider& capsule = content::addFootballerBody(root);
    platform::SceneObject& hand = spawn("hand", "", &root);
    hand.transform().setLocalPosition({0.3f, 1.2f, 0.75f});
    keeper = &root.addComponent<game::GoalKeeper_Script>();
    keeper->sphere = ball_;
    keeper->centro_campo = referee_->center;
    keeper->hand_bone = &hand;
    keeper->capsuleCollider = &capsule;
  });
  return *keeper;
}

void MatchFixture::kickOffWithoutLocks() {
  // The frame comes first so that whatever set-up does to the locks is overwritten by the loop.
  step();
  for (auto* player : world().findComponents<game::Player_Script>())
    unlock(*player);
}

void MatchFixture::unlock(game::Player_Script& player) {
  player.timeToBeSelectable = -1.0f;
  player.temporallyUnselectable = false;
}

void MatchFixture::touchBall(platform::Component& footballer) {
  // The result is used unchecked because the constructor gave the ball its sphere collider.
  auto& collider = *ball_->object().getComponent<platform::SphereCollider>();
  const platform::Contact contact{collider, ball_->object(), ball_->body()};
  // Calls the footballer's hook directly with the ball as the other side of the contact. The
  // ball's own hook is not called, and the two need not be near each other.
  platform::ComponentHooks::contactStay(footballer, contact);
}

void MatchFixture::placeBall(Vec3 at) {
  ball_->transform().setPosition(at);
}

}  // namespace testing_support
