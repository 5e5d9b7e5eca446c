/*
 * While play is on and an away footballer owns the ball, picks the nearest eligible home
 * footballer and puts him in STOLE_BALL, the state Player_Script then acts on. The choice is made
 * afresh each frame, and home footballers not chosen go from STOLE_BALL back to MOVE_AUTOMATIC.
 */
#include "players/team_help.h"

#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "platform/engine.h"
#include "platform/world.h"
#include "players/footballer_types.h"
#include "players/player_script.h"

namespace game {

void TeamHelp::onFirstFrame() {
  team_ = engine().world().referencesWithTag(kHomeTeamTag);
}

void TeamHelp::onFrame() {
  const InGameState_Script* ref = referee(engine());
  const Sphere* ball = ref ? ref->sphere.get() : nullptr;
  if (!ball || ref->state != InGameState::PLAYING) return;
  const platform::SceneObject* owner = ball->owner.get();
  const bool theirs = owner && owner->hasTag(kAwayTeamTag);
  Player_Script* helper = nullptr;
  if (theirs && helpRange > 0.0f) {
    // Starting at helpRange makes it the limit: with 10, a mate at 12 is passed over and one at 6
    // beats one at 8.
    float nearest = helpRange;
    for (const platform::ObjectRef& member : team_) {
      Player_Script* mate = footballer(member);
      if (!mate || member == ball->inputPlayer || mate->temporallyUnselectable) continue;
      // The present chaser must stay eligible, or he would be dropped on the next frame.
      if (mate->state != Player_State::MOVE_AUTOMATIC && mate->state != Player_State::STOLE_BALL)
        continue;
      const float d =
          platform::distance(mate->transform().position(), ball->transform().position());
      if (d < nearest) {
        nearest = d;
        helper = mate;
      }
    }
  }
  for (const platform::ObjectRef& member : team_) {
    Player_Script* mate = footballer(member);
    if (!mate) continue;
    if (mate == helper) {
      mate->state = Player_State::STOLE_BALL;
    } else if (mate->state == Player_State::STOLE_BALL) {
      mate->state = Player_State::MOVE_AUTOMATIC;
    }
  }
}

}  // namespace game
