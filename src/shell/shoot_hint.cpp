/*
 * Watches the ball's shoot flags and shows a reminder the first time shoot is pressed without the
 * ball. Comparing the flags with the last frame's copies turns them into presses, and catchUp
 * takes fresh copies at the start and on enabling, so that older input does not count as one. The
 * label's parent is hidden again when the time runs out or play stops.
 */
#include "shell/shoot_hint.h"

#include <string>

#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "platform/world.h"
#include "players/footballer_types.h"
#include "shell/ui_manager.h"

namespace game {

void ShootHint::onFirstFrame() {
  if (!ball) {
    if (platform::SceneObject* found = engine().world().findWithTag(kBallTag))
      ball = found->getComponent<Sphere>();
  }
  if (!referee) referee = game::referee(engine());
  catchUp();
}

void ShootHint::catchUp() {
  if (const Sphere* sphere = ball.get()) {
    held_ = sphere->bShootButton;
    letGo_ = sphere->bShootButtonFinished;
  }
}

void ShootHint::onFrame() {
  const Sphere* sphere = ball.get();
  const InGameState_Script* ref = referee.get();
  if (!sphere || !ref) return;
  // The ball's flags join the key (and the gamepad's button) with the screen's button.
  const bool pressed =
      (sphere->bShootButton && !held_) || (sphere->bShootButtonFinished && !letGo_);
  // Copied before the later returns, so a press made out of play is used up and cannot raise the
  // hint once play resumes.
  held_ = sphere->bShootButton;
  letGo_ = sphere->bShootButtonFinished;
  const UIManager* ui = screens(engine());
  const bool inPlay =
      ref->state == InGameState::PLAYING && ui && ui->CurrentScreen() == SCREEN_NAME::GAME_PLAY;
  if (left_ > 0.0f) {
    left_ -= engine().time().frameTime();
    // A stop hands the screen to the restart's own signs.
    if (left_ <= 0.0f || !inPlay) {
      left_ = 0.0f;
      show(false);
    }
  }
  if (!pressed || said_ || !inPlay || !sphere->inputPlayer) return;
  // A press with the ball leaves said_ unset, so the hint is still to come.
  if (sphere->owner == sphere->inputPlayer) return;
  said_ = true;
  left_ = kSeconds;
  show(true);
}

void ShootHint::show(bool shown) {
  platform::Text* text = label.get();
  if (!text) return;
  text->text = shown ? kText : "";
  if (platform::SceneObject* holder = text->object().parent()) holder->setActive(shown);
}

}  // namespace game
