// The real game content, headless, driven as a player drives it: buttons tapped by their
// labels, adverts left to run their course, the shown screen and the game manager read.
#pragma once

#include <gtest/gtest.h>

#include "content/content_config.h"
#include "content/game_content.h"
#include "platform/ads/advert_display.h"
#include "platform/ui/screen_ui.h"
#include "shell/game_manager.h"
#include "shell/timer.h"
#include "shell/ui_manager.h"
#include "support/engine_fixture.h"

namespace testing_support {

class GameFixture : public EngineFixture {
 protected:
  explicit GameFixture(std::uint32_t seed) : GameFixture(withAssets(seed)) {}
  explicit GameFixture(platform::EngineConfig config) : EngineFixture(std::move(config)) {
    engine().screen() = {1280, 720};
    EXPECT_TRUE(content::registerGameContent(engine()));
  }

  game::SCREEN_NAME screen() { return game::screens(engine())->CurrentScreen(); }
  game::GameManager& manager() { return *game::GameManager::Instance(engine()); }
  game::Timer& clock() { return *game::GameManager::shared(engine()).TIMER; }
  // Taps the button with this label, then lets a frame run.
  void tap(const char* label) {
    ASSERT_TRUE(engine().screenUi().tapButton(label)) << "no button \"" << label << "\"";
    step();
  }
  bool canTap(const char* label) { return engine().screenUi().findButton(label) != nullptr; }
  // Lets any advert on screen run its course.
  void waitForAdverts() {
    for (int frame = 0; frame < 60 * 10 && engine().adverts().showing(); ++frame)
      step();
  }
};

}  // namespace testing_support
