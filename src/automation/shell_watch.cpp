/*
 * Compares the scene, game status, screen and advert count with what the previous call remembered,
 * and emits an event for a difference, so a change made and undone between two calls goes
 * unreported.
 */
#include "automation/shell_watch.h"

#include "platform/ads/advert_display.h"
#include "platform/engine.h"
#include "platform/events.h"
#include "platform/scenes.h"
#include "shell/game_manager.h"
#include "shell/ui_manager.h"

namespace automation {

void ShellWatch::afterFrame(platform::Engine& engine) {
  platform::EventLog& events = engine.events();
  const int scene = engine.scenes().currentIndex();
  if (scene != scene_) {
    scene_ = scene;
    // A negative index is remembered without an event, so coming back to the same scene afterwards
    // is reported again.
    if (scene >= 0) events.emit("scene", {{"name", engine.scenes().name(scene)}});
  }
  if (const game::GameManager* manager = game::GameManager::Instance(engine)) {
    const int status = static_cast<int>(manager->gameStatus);
    if (status != status_) {
      status_ = status;
      events.emit("status", {{"gameStatus", game::toString(manager->gameStatus)}});
    }
  }
  // A scene just loaded (or reloaded) shows its first screen in its first frame, not before.
  game::UIManager* ui = game::screens(engine);
  // A new manager is only remembered in this call. Clearing the screen makes the next call report
  // its screen, even if the old manager showed the same one.
  if (ui != screens_.get()) {
    screens_ = ui;
    screen_.reset();
  } else if (ui) {
    const int screen = static_cast<int>(ui->CurrentScreen());
    if (screen != screen_) {
      screen_ = screen;
      events.emit("screen", {{"screen", game::toString(ui->CurrentScreen())}});
    }
  }
  const platform::AdvertDisplay& adverts = engine.adverts();
  // If the count rose by two since the last call, one event goes out, for the current advert.
  if (adverts.shownCount() != advertsShown_) {
    advertsShown_ = adverts.shownCount();
    const platform::AdvertDisplay::Advert& advert = adverts.current();
    events.emit("advert",
                {{"network", advert.network}, {"kind", advert.kind}, {"unit", advert.unit}});
  }
}

}  // namespace automation
