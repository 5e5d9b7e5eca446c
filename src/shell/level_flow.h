// The level flow: the controller that, on every load of the game scene, shows the main
// menu or sets up the chosen level; the level objects; the finish trigger; and the
// player object with its lives and follow point.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class BoxCollider;
}

namespace game {

class Level : public platform::Component {
 public:
  float LevelTime = 300.0f;  // seconds; whole numbers
};

class GoalKeeper_Script;
class Player_Script;
class TeamHelp;

// How fast and strong a level's opponents are: applied when the level is set up, with the
// chosen difficulty on top.
class LevelOpponents : public platform::Component {
 public:
  struct Tuning {
    platform::Ref<Player_Script> player;
    float Speed;
    float Strong;
  };
  std::vector<Tuning> opponents;
  platform::Ref<GoalKeeper_Script> keeper;
  float keeperSkill = 1.0f;

 protected:
  void onEnabled() override;
};

// The home side as the data made it: the chosen team's ratings and the controls choice go
// on top when the match comes on.
class HomeTeam : public platform::Component {
 public:
  struct Member {
    platform::Ref<Player_Script> player;
    float Speed;
  };
  std::vector<Member> members;
  platform::Ref<TeamHelp> help;

 protected:
  void onEnabled() override;
};

class GameController : public platform::Component {
 public:
  std::vector<platform::Ref<Level>> levels;

 protected:
  void onFirstFrame() override;
};

class levelComplete : public platform::Component {
 protected:
  void onTriggerEnter(platform::Collider& other) override;
};

class Player : public platform::Component {
 public:
  platform::Ref<platform::BoxCollider> ParkingColliderFront;
  platform::Ref<platform::BoxCollider> ParkingColliderRear;
  platform::ObjectRef FollowdObject;
  int Lives = 0;
  bool isReadyToCrash = true;

  void ChangeCameraView();
  void MakeReadyToCrash() { isReadyToCrash = true; }

 protected:
  void onEnabled() override;
  void onFirstFrame() override { Lives = 5; }
};

}  // namespace game
