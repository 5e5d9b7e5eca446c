// The match screen's word on restarts: while the user's side aims a throw-in or corner,
// what to do, naming the keys or buttons in his hands; and for a moment whenever a
// restart is given, what it is and whose.
#pragma once

#include <string>
#include <vector>

#include "match/in_game_state.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Text;
enum class InputDevice;
}  // namespace platform

namespace game {

class InGameState_Script;

class SetPieceSigns : public platform::Component {
 public:
  static constexpr float kReasonSeconds = 2.5f;

  platform::Ref<InGameState_Script> referee;
  // Each label shows on its parent, which is hidden while it has nothing to say.
  platform::Ref<platform::Text> prompt;
  platform::Ref<platform::Text> reason;
  // The names of the teams the player may choose, in the team selection's order, and of
  // the opponents.
  std::vector<std::string> homeNames;
  std::string awayName;

 protected:
  void onFrame() override;

 private:
  void showPrompt(const InGameState_Script& ref);
  void showReason(const InGameState_Script& ref);
  std::string homeName() const;

  InGameState last_ = InGameState::PLAYING;
  float reasonLeft_ = 0.0f;
};

// "Your throw-in: aim with the stick, A to throw", worded for the input in use.
std::string setPiecePrompt(bool corner, platform::InputDevice device);

}  // namespace game
