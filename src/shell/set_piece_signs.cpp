/*
 * Reads the referee's state each frame and drives two signs from it. The prompt stays up while the
 * home side aims a throw-in or corner and tells the player which controls to use. The reason line
 * appears when a set piece begins, names it and the side that takes it, and goes after a set time
 * or at a goal. The state kept from the frame before is what tells a beginning from a set piece
 * already under way.
 */
#include "shell/set_piece_signs.h"

#include "match/in_game_state_script.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "players/footballer_types.h"
#include "shell/game_manager.h"
#include "shell/screens/match_hud.h"

namespace game {

namespace {

bool aiming(InGameState state) {
  return state == InGameState::SAQUE_BANDA_APUNTANDO || state == InGameState::CORNER_APUNTANDO;
}

// Both states belong to one goal kick, so passing from one to the other does not announce it
// twice.
bool goalKick(InGameState state) {
  return state == InGameState::SAQUE_PUERTA || state == InGameState::SAQUE_PUERTA_CARRERILLA;
}

// Keepers carry a tag of their own and take the goal kicks, so both tags are tested. A null member
// counts as not home, which makes the reason line name the away side.
bool isHome(const platform::SceneObject* member) {
  return member && (member->hasTag(kHomeTeamTag) || member->hasTag(kHomeKeeperTag));
}

// Shows or hides the label's parent, so anything else under that parent goes with it. When hiding,
// the old text is left in place.
void show(const platform::Ref<platform::Text>& label, const std::string& text, bool shown) {
  platform::Text* shownLabel = label.get();
  if (!shownLabel) return;
  if (shown) shownLabel->text = text;
  if (platform::SceneObject* holder = shownLabel->object().parent()) holder->setActive(shown);
}

}  // namespace

// For a corner on the keyboard this gives "Your corner: aim with the arrow keys, Space or Ctrl to
// cross". Touch keeps the starting words, and a gamepad changes only the buttons.
std::string setPiecePrompt(bool corner, platform::InputDevice device) {
  const char* aim = "the stick";
  const char* take = "pass or shoot";
  switch (device) {
    case platform::InputDevice::Keyboard:
      aim = "the arrow keys";
      take = "Space or Ctrl";
      break;
    case platform::InputDevice::Gamepad: take = "A or X"; break;
    case platform::InputDevice::Touch: break;
  }
  return std::string(corner ? "Your corner" : "Your throw-in") + ": aim with " + aim + ", " + take +
         (corner ? " to cross" : " to throw");
}

void SetPieceSigns::onFrame() {
  const InGameState_Script* ref = referee.get();
  if (!ref) return;
  showPrompt(*ref);
  showReason(*ref);
  // Must come after showReason(), which compares the new state with this one; stored earlier, the
  // two would be equal and no set piece would be announced.
  last_ = ref->state;
}

void SetPieceSigns::showPrompt(const InGameState_Script& ref) {
  const bool yours = aiming(ref.state) && ref.candidateTosaqueBanda &&
                     ref.candidateTosaqueBanda->hasTag(kHomeTeamTag);
  show(prompt,
       yours ? setPiecePrompt(ref.state == InGameState::CORNER_APUNTANDO,
                              engine().input().deviceInUse())
             : std::string(),
       yours);
}

void SetPieceSigns::showReason(const InGameState_Script& ref) {
  const char* given = nullptr;
  const platform::SceneObject* taker = nullptr;
  // Any change into an aiming state counts, so a corner straight after a throw-in is announced
  // too. A goal kick is announced only when the frame before was in neither of its states.
  if (ref.state != last_ && aiming(ref.state)) {
    given = ref.state == InGameState::CORNER_APUNTANDO ? "Corner" : "Throw-in";
    taker = ref.candidateTosaqueBanda.get();
  } else if (goalKick(ref.state) && !goalKick(last_)) {
    given = "Goal kick";
    taker = ref.goalKeeper.get();
  }
  if (given) {
    show(reason, std::string(given) + " \u2014 " + (isHome(taker) ? homeName() : awayName), true);
    // A new set piece gets the full time even if the last line was still up; the countdown starts
    // with the next frame.
    reasonLeft_ = kReasonSeconds;
    return;
  }
  // A goal, or play going on, takes the line away.
  reasonLeft_ -= engine().time().frameTime();
  if (reasonLeft_ < 0.0f || ref.state == InGameState::GOAL) show(reason, std::string(), false);
}

// Uses the same index as the kit and flag, with team 1 when there is no manager; a list too short
// for it gives an empty name.
std::string SetPieceSigns::homeName() const {
  const GameManager* manager = GameManager::Instance(engine());
  const auto index =
      static_cast<std::size_t>(GamePlayUI::teamIndex(manager ? manager->selectedTeam : 1));
  return index < homeNames.size() ? homeNames[index] : std::string();
}

}  // namespace game
