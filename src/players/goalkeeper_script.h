// A goalkeeper: guards its spot, runs at a ball within 10 units, catches low balls in open
// play, lifts and holds the ball and throws it out, and dives when a shot crosses one of
// the dive volumes in front of its goal.
#pragma once

#include <string_view>

#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "players/footballer_types.h"

namespace platform {
class Animation;
class CapsuleCollider;
}  // namespace platform

namespace game {

class Player_Script;
class Sphere;

class GoalKeeper_Script : public platform::Component {
 public:
  std::string Name;
  GoalKeeper_State state = GoalKeeper_State::RESTING;
  platform::ObjectRef centro_campo;
  platform::Ref<Sphere> sphere;
  platform::Vec3 initial_Position{0.0f};
  platform::ObjectRef hand_bone;
  float timeToSacar = 1.0f;
  platform::Ref<platform::CapsuleCollider> capsuleCollider;
  // Designer values; as created they change nothing.
  float catchHeight = 0.35f;  // he holds balls lower than this, in his own frame
  float standReach = 0.0f;    // a shot passing him closer than this needs no dive
  float parrySpeed = 0.0f;    // a diving keeper pushes the ball wide at this speed; 0: no
  float throwSpace = 0.0f;    // he throws to a team-mate with no opponent this near; 0: to
                              // the centre spot's way, as far as his arm goes
  float throwReach = 35.0f;   // the farthest team-mate he throws to
  float skill = 1.0f;         // × how fast he dives and runs
  float smother = 0.0f;       // his strength taking the ball off a dribbler's feet; 0: he
                              // always takes it
  // The goal he defends, whose frame has z pointing out of the pitch: a ball in his hands
  // stays in front of its line.
  platform::ObjectRef ownGoal;
  float ballRadius = 0.22f;

  // A shot entered a dive volume (on his left or right, high or low): he dives towards
  // where it will pass him, unless it comes within his reach.
  void diveFor(platform::Vec3 ballAt, platform::Vec3 ballVelocity, bool volumeLeft, bool low);
  // Starts a dive to the keeper's left or right, high or low.
  void dive(bool left, bool low);

 protected:
  void onCreated() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onContactStay(const platform::Contact& contact) override;

 private:
  void steerTowards(platform::Vec3 point);
  void run();
  // From the catch until the throw leaves his hand the ball is his: held still (kinematic)
  // at the hand, so out of everybody's reach, and no dive volume sends him off with it.
  bool holdsBall() const;
  void holdBallInHand();
  void letGoIfStillHeld();
  void setCapsuleAxis(int direction);
  bool teamMateHasIt() const;
  void caseResting();
  void caseGoOrigin();
  void caseStoleBall();
  void caseGetBallDown();
  void caseUpWithBall();
  void casePassHand();
  void caseDive(std::string_view clip, float sideways);
  void setDiveBody(bool diving);
  void parry(Sphere& ball);
  bool winsOffTheFeet(const Player_Script& dribbler) const;
  void catchIt();
  void reachForTheBall();
  static constexpr float kSmotherReach = 1.2f;  // he goes down for a ball this near
  // Keeps a ball he holds in front of his goal line.
  void keepHeldBallInPlay();
  // The free team-mate to throw to, or none.
  platform::SceneObject* freeTeamMate() const;
  // The push that lands the throw short of `target`, which he faces.
  platform::Vec3 throwAt(platform::Vec3 target) const;
  void play(std::string_view clip);
  bool clipPlaying(std::string_view clip) const;
  float clipNormalizedTime(std::string_view clip) const;
  platform::Animation* animation() const;

  bool hadBall_ = false;     // from his catch until he lets go of the ball
  float diveHeight_ = 0.9f;  // where the ball will pass, for the body he dives with
  platform::Vec3 standingCentre_{0.0f, 0.9f, 0.0f};
  bool parried_ = false;  // once a dive
  platform::ObjectRef throwTo_;
  float beatenFor_ = 0.0f;
};

GoalKeeper_Script* goalkeeper(const platform::ObjectRef& object);

// The dive volumes in front of a goal: tagged "GoalKeeper_Jump_Left" or
// "GoalKeeper_Jump_Right", high (GoalKeeperJump) or low (GoalKeeperJump_Down).
class GoalKeeperJump : public platform::Component {
 public:
  platform::Ref<GoalKeeper_Script> goalKeeper;

 protected:
  void onTriggerEnter(platform::Collider& other) override;
  virtual bool low() const { return false; }
};

class GoalKeeperJump_Down : public GoalKeeperJump {
 protected:
  bool low() const override { return true; }
};

}  // namespace game
