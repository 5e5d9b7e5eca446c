// A typewriter: the label blinks a cursor, then types its message a letter at a time, waits
// five seconds and starts over.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Text;
}

namespace game {

class AutoType : public platform::Component {
 public:
  float letterPause = 0.1f;
  std::string message;
  platform::Ref<platform::Text> Typer;
  bool AutoPlay = false;

  void StartTyping();
  void StopTyping();

 protected:
  void onFirstFrame() override;

 private:
  platform::Routine typeText();
  void setLabel(const std::string& text);
};

}  // namespace game
