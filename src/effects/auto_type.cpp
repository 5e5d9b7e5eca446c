/*
 * Runs the typewriter as one routine that ends by calling StartTyping again, so it loops until
 * StopTyping ends it and hides the label.
 */
#include "effects/auto_type.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui/graphic.h"

namespace game {

void AutoType::setLabel(const std::string& text) {
  if (Typer) Typer->text = text;
}

// The label's own text replaces `message`, and must be read before the label is blanked or it
// would be lost.
void AutoType::onFirstFrame() {
  if (Typer) message = Typer->text;
  setLabel("");
  if (AutoPlay) StartTyping();
}

void AutoType::StartTyping() {
  if (Typer) Typer->object().setActive(true);
  setLabel("");
  // Started again, the text starts again rather than being typed twice over.
  stopAllRoutines();
  startRoutine(typeText());
}

void AutoType::StopTyping() {
  stopAllRoutines();
  if (Typer) Typer->object().setActive(false);
}

platform::Routine AutoType::typeText() {
  constexpr int kBlinkSteps = 9;  // five cursors, four blanks
  // Even steps show the cursor, so nine steps of 0.2 seconds delay the first letter by 1.8
  // seconds.
  for (int step = 0; step < kBlinkSteps; ++step) {
    setLabel(step % 2 == 0 ? "_" : "");
    co_await platform::waitSeconds(0.2);
  }
  setLabel("");
  for (const char letter : message) {
    if (Typer) Typer->text += letter;
    co_await platform::nextFrame();
    co_await platform::waitSeconds(letterPause);
  }
  co_await platform::waitSeconds(5.0);
  StartTyping();
}

}  // namespace game
