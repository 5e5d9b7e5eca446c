/*
 * Fills the bar in two seconds of frame time from empty, then requests the next scene by index;
 * the early return prevents a second request.
 */
#include "shell/screens/splash.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"

namespace game {

void Splash::onFrame() {
  platform::Image* bar = loadingBar.get();
  if (!bar || bar->fillAmount >= 1.0f) return;
  bar->fillAmount = std::min(1.0f, bar->fillAmount + engine().time().frameTime() * 0.5f);
  if (bar->fillAmount >= 1.0f) engine().scenes().requestLoad(engine().scenes().currentIndex() + 1);
}

}  // namespace game
