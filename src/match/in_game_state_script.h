// The match referee, on the main camera: holds the match state and the score, counts down
// each stop's delay, freezes the teams after a goal and kicks off from the formation spots.
#pragma once

#include <vector>

#include "match/in_game_state.h"
#include "match/set_piece_aim.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "players/footballer_types.h"

namespace platform {
class AudioSource;
class Text;
}  // namespace platform

namespace game {

class PitchGeometry;
class Sphere;

class InGameState_Script : public platform::Component {
 public:
  InGameState state = InGameState::PLAYING;
  platform::ObjectRef lastTouched;
  float timeToChangeState = 0.0f;
  platform::Vec3 postionBanda{0.0f};
  platform::Ref<Sphere> sphere;
  platform::ObjectRef center;
  platform::Vec3 target_saque_banda{0.0f};
  platform::ObjectRef candidateTosaqueBanda;
  platform::ObjectRef cornerSource;
  platform::ObjectRef areaCorner;
  platform::ObjectRef saque_porteria;
  platform::ObjectRef goalKeeper;
  platform::ObjectRef cornerTrigger;
  int score_Player = 0;
  int score_Opponent = 0;
  platform::Ref<platform::Text> PlayerScore;
  platform::Ref<platform::Text> OpponentScore;
  // Designer values; as created, the rule as written (nobody has the ball at a kick-off).
  bool concederKicksOff = false;  // the side that conceded has the ball on the centre spot
  float kickOffWait = 0.0f;       // the side that scored waits this long before chasing
  // The referee's whistle at every kick-off, and the one that ends the match.
  platform::Ref<platform::AudioSource> whistle;
  platform::Ref<platform::AudioSource> finalWhistle;

  void Whistle();
  void FinalWhistle();

  // The selectable member nearest the ball (as the ball's frame measures), or null.
  platform::SceneObject* SearchPlayerNearBall(
      const std::vector<platform::ObjectRef>& arrayPlayers) const;
  // Scatters the members of one role over the penalty area of the current corner.
  void PutPlayersInCornerArea(const std::vector<platform::ObjectRef>& arrayPlayers,
                              TypePlayer type);

  // A trigger stops open play: `stop` shows at once, its work follows in 2 seconds. Who
  // restarts is decided now, by the last touch: touches in the 2 seconds of play that
  // still go on do not change it.
  void stopPlay(InGameState stop);
  // The ball is out (or in the net) and its restart not yet set up: nobody may make it his.
  bool ballIsDead() const {
    return state == InGameState::SAQUE_BANDA || state == InGameState::CORNER ||
           state == InGameState::GOAL;
  }
  // The last touch before the ball went out (or in), as the restart reads it.

  const platform::ObjectRef& lastTouchAtStop() const { return whoLastTouched; }
  // The ball left this footballer's or keeper's foot or hands: a kick is a touch.
  void touchedBy(platform::SceneObject& player) { lastTouched = &player; }
  // A goal was counted for the home side (or the away side).
  void goalFor(bool home) { homeScoredLast_ = home; }

  // A set piece that finds nobody to take it is skipped: the ball is left free and still
  // on the restart spot and open play resumes at once.
  void resumeWithoutTaker(platform::Vec3 spot);

  const std::vector<platform::ObjectRef>& homePlayers() const { return players; }
  const std::vector<platform::ObjectRef>& awayPlayers() const { return oponents; }

 protected:
  void onFirstFrame() override;
  void onFrame() override;

 private:
  void showScore();
  void kickOff();
  // The conceding side's forward nearest the centre spot stands on it with the ball.
  void giveKickOff();
  void goalPause();
  void setKeepersResting();
  void restAll(Player_State state);
  void releaseRestingPlayers();

  // Throw-in.
  platform::Vec3 throwInSpot() const;
  void keepOnTheLine(Sphere& ball) const;
  void throwInSetUp();
  void throwInAiming();
  void throwInThrowing();
  void finishSetPiece();
  // The taker is gone mid-way: a ball he still holds goes back inside the pitch by `spot`.
  void abandonSetPiece(platform::Vec3 spot);
  // Corner and goal kick.
  void goalLineDecision();
  void cornerAiming();
  void cornerSteppingBack();
  void cornerKicking();
  void goalKickSetUp();
  void goalKickRunUp();
  void goalKickKicking();

  // The taker stands on `spot`, keeping his height, and faces where he will play it.
  void placeTaker(platform::SceneObject& taker, platform::Vec3 spot);
  bool awayTakerWaitIsOver();
  // The taker faces into the pitch, within a limit either side of straight in: the user
  // aims from there, and the computer's taker never plays it off the pitch.
  void startAim(platform::SceneObject& taker, bool corner);

  // Aims by the stick; true once the user presses pass or shoot, or has let long enough
  // go by for the taker to take it himself (where aimed, or as the computer's would).
  bool homeTakerIsReady(platform::SceneObject& taker, Sphere& ball);
  // Where a restart spot is; the ball's place when there is none.
  platform::Vec3 spotOr(const platform::ObjectRef& spot) const;
  // A point 1.5 units from `spot` toward the centre spot, across the ground.
  platform::Vec3 insidePitch(platform::Vec3 spot) const;
  platform::SceneObject* taker() const { return candidateTosaqueBanda.get(); }

  std::vector<platform::ObjectRef> players;
  std::vector<platform::ObjectRef> oponents;
  platform::ObjectRef keeper;
  platform::ObjectRef keeper_oponent;
  platform::ObjectRef whoLastTouched;
  float timeToSaqueOponent = 3.0f;
  float timeToKickOff = 4.0f;
  bool homeRestart_ = false;  // the current set piece is the home team's
  bool homeScoredLast_ = false;
  platform::Ref<PitchGeometry> pitch_;
  SetPieceAim homeAim_;
};

// The referee on the object tagged "MainCamera", or null.
InGameState_Script* referee(platform::Engine& engine);

}  // namespace game
