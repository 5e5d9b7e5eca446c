// The level selection: the locks and stars of the ten levels.
#pragma once

#include <vector>

#include "platform/ref.h"
#include "platform/routine.h"
#include "shell/ui_manager.h"

namespace platform {
class Text;
}

namespace game {

class LevelSelection : public UIScreen {
 public:
  // One button a level: its lock icon is child 2, its star icons the children of "Stars".
  std::vector<platform::ObjectRef> locks;
  platform::Ref<platform::Text> totalStarsText;
  platform::ObjectRef UnlockNewWorld;
  int totalStars = 0;
  platform::Ref<platform::Text> totalScoreText;
  // Says why a locked level does not start, for a moment after it is tapped.
  platform::Ref<platform::Text> lockedMessage;

  void OnLevelButton(int level);
  void OnBackButton();

 protected:
  void onEnabled() override;

 private:
  void showTotals();
  platform::Routine sayLocked(int level);
  int messagesShown_ = 0;  // the newest message's number, so an older one's wait hides nothing
};

}  // namespace game
