// A field footballer of either team: stamina, the handler of its current state, the
// controlled footballer's running, passing and shooting, the positional AI, tackles and
// possession on contact, head tracking, and the shot-power and stamina bars.
#pragma once

#include <string_view>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/render/texture.h"
#include "players/footballer_types.h"

namespace platform {
class Animation;
class CapsuleCollider;
}  // namespace platform

namespace game {

class InGameState_Script;
class Sphere;

class Player_Script : public platform::Component {
 public:
  static constexpr float STAMINA_DIVIDER = 64.0f;
  static constexpr float STAMINA_MIN = 0.5f;
  static constexpr float STAMINA_MAX = 1.0f;
  static constexpr float initialDisplacement = 20.0f;

  std::string Name;
  TypePlayer type = TypePlayer::DEFENDER;
  float Speed = 1.0f;
  float Strong = 1.0f;
  float Control = 1.0f;
  // Set by the team's rating, the difficulty and the controls choice; 1 (and 20) change
  // nothing.
  float KickPower = 1.0f;   // × the speed of passes and shots
  float Reaction = 1.0f;    // × every selection-lock time this footballer is given
  float ShotRange = 20.0f;  // an attacking opponent shoots from closer than this
  float AimAssist = 0.0f;   // 0..1: how far a home shot turns from the facing to the goal
  float aimWidth = 0.0f;    // it turns towards this far from the goal's middle, on the open side
  float PassReach = 1.0f;   // × the lane in which a home pass looks for a team-mate
  // How tackles go, set by the match's designer values; as created, the plain rules: a
  // tackle on every touch of an opponent's ball (the user's side while pass is held).
  float tackleCooldown = 0.0f;  // seconds after a tackle before this one tries again
  float tackleWindow = 0.0f;    // the user's tackle: pass pressed at most this long before
  float shieldTime = 0.0f;      // a footballer who just took the ball is safe this long
  float behindBonus = 0.0f;     // added to a shielding owner's roll against a tackle from behind
  float tackleReach = 0.0f;     // a chaser goes in for a ball this near his feet; 0: on touch
  float chaseLead = 0.0f;       // seconds ahead of a carried ball a chaser runs at
  // How passes go; as created, the plain rules.
  float laneWidth = 0.0f;       // a receiver needs no opponent this near the pass's line
  float pressureRange = 0.0f;   // a computer attacker closed down this near passes at once
  float passLift = 0.2f;        // a pass's upward speed as a share of its speed
  float controlHeight = 0.35f;  // a ball touching him lower than this (his frame) is his
  // Positional play: his spot moved this share of the way towards the ball, across the
  // pitch (x) and along it (y); zero keeps the edge of his area in the ball's direction.
  platform::Vec2 shiftShare{0.0f};
  float restlessAfter = 0.0f;  // settled this long on his point, he moves off it; 0: never
  // The user's presses carried out when the ball arrives (0: only while held or pending).
  float actionBuffer = 0.0f;  // a pass pressed at most this long before
  float shotBuffer = 0.0f;    // a shot let go at most this long before; 0: any time later
  float passCone = 0.0f;      // with no team-mate in the pass's lane, one this many degrees
                              // either side of the facing will do
  float meetPass = 0.0f;      // the user's receiver runs to meet a pass for up to this long
  platform::Vec3 actualVelocityPlayer{0.0f};
  platform::Vec3 oldVelocityPlayer{0.0f};
  platform::Ref<Sphere> sphere;
  std::vector<platform::ObjectRef> players;
  std::vector<platform::ObjectRef> oponents;
  platform::Vec3 initialPosition{0.0f};
  float inputSteer = 0.0f;
  platform::ObjectRef goalPosition;
  platform::ObjectRef goalKeeperFaced;  // the keeper of the goal he attacks, when known
  platform::ObjectRef headTransform;
  bool temporallyUnselectable = true;
  float timeToBeSelectable = 1.0f;
  float maxDistanceFromPosition = 20.0f;
  Player_State state = Player_State::MOVE_AUTOMATIC;
  float timeToRemove = 3.0f;
  float timeToPass = 1.0f;
  platform::ObjectRef hand_bone;
  // Where the hand is as his clip has it now (a throw-in holds the ball there).
  std::optional<platform::Vec3> handPosition() const;
  platform::Ref<InGameState_Script> inGame;

  std::shared_ptr<const platform::Texture> barTexture;
  std::shared_ptr<const platform::Texture> barStaminaTexture;
  int barPosition = 0;
  platform::Quat initialRotation = platform::identityRotation();
  float stamina = 64.0f;

  // One frame of the controlled footballer.
  void Case_Controlling();
  // One frame of the opponent carrying the ball towards the goal.
  void Case_Oponent_Attack();
  // True as soon as one of them stands in front of this footballer.
  bool NoOneInFront(const std::vector<platform::ObjectRef>& team_players) const;

  // The team-mate ahead a pass of his would reach with no opponent in its way, or null.
  const Player_Script* openReceiverAhead() const { return chooseReceiver(true); }

  // stamina / STAMINA_DIVIDER, clamped to [STAMINA_MIN, STAMINA_MAX].
  float staminaFactor() const;
  // How fast he moved over the last frame, units a second, however he was moved.
  platform::Vec3 velocity() const { return velocity_; }
  bool isHome() const;
  bool ownsBall() const;

 protected:
  void onCreated() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onLateFrame() override;
  void onContactStay(const platform::Contact& contact) override;
  void onGui() override;

 private:
  // Shared movement steps.
  void steerTowards(platform::Vec3 point, float gain, bool behindRule);
  void runStep(float baseSpeed);
  void faceBall();
  void play(std::string_view clip);
  bool clipPlaying(std::string_view clip) const;
  float clipNormalizedTime(std::string_view clip) const;
  platform::Vec3 ballPosition() const;
  void setCapsuleEnabled(bool enabled);

  // State handlers.
  void runStateHandler();
  void caseGoOrigin();
  void caseMoveAutomatic();
  void startJogWhenRooted();
  bool jogging();
  void caseOneStepBack();
  void caseStoleBall();
  void casePickBall();
  void caseChangeDirection();
  void releasePass();
  void releaseShot();
  // The facing, turned by AimAssist towards the goal when it lies ahead.
  platform::Vec3 assistedAim() const;
  // The team-mate a pass goes to, or null; `openLanesOnly` skips those an opponent stands
  // in the way of.
  Player_Script* chooseReceiver(bool openLanesOnly) const;
  // The user's wider search: the team-mate nearest the line of his facing within
  // `passCone`; `openLanesOnly` as above.
  Player_Script* receiverInCone(bool openLanesOnly) const;
  // The receiver of the user's pass goes to meet it; true while he does.
  bool meetingThePass();
  // No opponent stands within `laneWidth` of the line from here to `target`, or to `upTo`
  // along it.
  bool laneClear(platform::Vec3 target, float upTo = 1.0e6f) const;
  // An opponent stands within `range` in front of him.
  bool closedDown(float range) const;
  // The computer attacker has someone to pass to.
  bool hasPassOn() const;
  void countDownSelectionLock();

  // Contact, head and bars.
  void touchOpponentsBall(Player_Script& owner);
  // A chaser within reach of an opponent's ball goes in for it as a touch would.
  void reachForBall();
  void tackle(Player_Script& owner);
  void trackHead();
  void drawBars();

  platform::Animation* animation() const;
  // Whether this footballer may go in for the owner's ball now, and whether the owner's
  // fresh possession still shields it.
  bool mayTackle(const Sphere& ball) const;
  bool shielded() const { return ownsBall() && possessedFor_ < shieldTime; }
  bool passWanted(Sphere& ball) const;
  bool shotWanted(Sphere& ball) const;

  bool capsuleOff_ = false;  // switched off for a change of direction
  float sinceTackle_ = 1.0e6f;
  float possessedFor_ = 0.0f;
  bool ownedLastFrame_ = false;
  bool steeredLastFrame_ = false;
  platform::Vec3 velocity_{0.0f};
  platform::Vec3 lastPosition_{0.0f};
  bool moved_ = false;        // lastPosition_ has been taken
  float meetingPass_ = 0.0f;  // seconds left running to meet a pass
  float rootedFor_ = 0.0f;
  platform::Vec3 rootedAt_{0.0f};
  float jogLeft_ = 0.0f;
  float jogWay_ = 1.0f;
  platform::Vec3 jogTo_{0.0f};
};

// The footballer component of a scene object, or null.
Player_Script* footballer(const platform::ObjectRef& object);

}  // namespace game
