// A small match: the referee on a main camera, a ball with its body, the selection marker
// and footballers placed where a test wants them, with clips of known lengths. Contacts
// with the ball can be injected as the physics step would report them.
#pragma once

#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "platform/physics/rigid_body.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"
#include "support/engine_fixture.h"

namespace testing_support {

class MatchFixture : public EngineFixture {
 protected:
  MatchFixture();

  // A footballer of either team at `at`, facing +z (home) or -z (away) unless told.
  game::Player_Script& addPlayer(const char* name, bool home, platform::Vec3 at);
  game::Player_Script& addPlayer(const char* name, bool home, platform::Vec3 at, float yawDegrees);
  // A goalkeeper on its line, facing the field (home at -z facing +z, away the other way).
  game::GoalKeeper_Script& addKeeper(bool home, platform::Vec3 at);
  // Runs the first frame (set-up of everything) and lifts every selection lock.
  void kickOffWithoutLocks();
  void unlock(game::Player_Script& player);
  // The ball touches this footballer or keeper, as a contact report in a fixed step would say.
  void touchBall(platform::Component& footballer);
  void placeBall(platform::Vec3 at);

  game::Sphere& ball() { return *ball_; }
  platform::RigidBody& ballBody() { return *ball_->body(); }
  game::InGameState_Script& referee() { return *referee_; }
  platform::SceneObject& marker() { return *marker_; }
  platform::SceneObject& camera() { return *camera_; }

 private:
  platform::SceneObject* camera_ = nullptr;
  platform::SceneObject* marker_ = nullptr;
  game::Sphere* ball_ = nullptr;
  game::InGameState_Script* referee_ = nullptr;
  platform::SceneObject* goal_ = nullptr;
};

}  // namespace testing_support
