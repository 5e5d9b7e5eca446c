// The cost of one fixed step of a match's physics: a ball, 24 footballers' kinematic
// capsules moved each step, the ground and a few trigger volumes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/world.h"

namespace {

using platform::Vec3;

// The player pointers refer to objects created in this engine's world, so they must not be used
// after the engine is gone.
struct MatchPhysics {
  platform::Engine engine;
  std::vector<platform::SceneObject*> players;

  MatchPhysics() {
    platform::World& world = engine.world();
    world.create("ground").addComponent<platform::GroundPlane>();
    platform::SceneObject& ball = world.create("ball");
    ball.transform().setPosition({0.0f, 0.5f, 0.0f});
    ball.addComponent<platform::SphereCollider>().setRadius(0.4f);
    platform::RigidBody& body = ball.addComponent<platform::RigidBody>();
    body.setDrag(0.5f);
    body.setVelocity({3.0f, 0.0f, 5.0f});
    for (int i = 0; i < 24; ++i) {
      platform::SceneObject& player = world.create("player");
      // Four rows of six: x runs from -20 to 20 in steps of 8, z from -22 to 23 in steps of 15.
      // Player 23 gets column 5, row 3, so (20, 23).
      player.transform().setPosition({static_cast<float>(i % 6) * 8.0f - 20.0f, 1.0f,
                                      static_cast<float>(i / 6) * 15.0f - 22.0f});
      player.addComponent<platform::CapsuleCollider>().setRadius(0.4f);
      player.addComponent<platform::RigidBody>().setKinematic(true);
      players.push_back(&player);
    }
    for (float x : {-35.0f, 35.0f}) {
      platform::SceneObject& line = world.create("touchline");
      line.transform().setPosition({x, 1.0f, 0.0f});
      auto& box = line.addComponent<platform::BoxCollider>();
      box.setSize({2.0f, 4.0f, 110.0f});
      box.setTrigger(true);
    }
    // Run here so that the first frame's work stays out of the timed loop.
    engine.runFrame(0.0);
  }

  void step(int tick) {
    // Each step moves a player 0.1 and turns its heading by 0.02 rad, so it walks a circle of
    // radius about 0.1 / 0.02 = 5 and never drifts off, however many iterations run. Adding i
    // gives each player a different heading.
    const float phase = static_cast<float>(tick) * 0.02f;
    for (std::size_t i = 0; i < players.size(); ++i) {
      platform::Transform& t = players[i]->transform();
      const float angle = phase + static_cast<float>(i);
      t.setPosition(t.position() + Vec3(std::cos(angle), 0.0f, std::sin(angle)) * 0.1f);
    }
    engine.physics().step(0.02f);
  }
};

// The match is built once, outside the timed loop, and its state carries over from one iteration
// to the next.
void BM_FixedStepBallAnd24Capsules(benchmark::State& state) {
  MatchPhysics match;
  int tick = 0;
  for (auto _ : state)
    match.step(tick++);
  state.SetLabel("one fixed step");
}
BENCHMARK(BM_FixedStepBallAnd24Capsules);

}  // namespace

BENCHMARK_MAIN();
