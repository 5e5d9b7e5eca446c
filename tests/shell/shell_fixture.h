// A small shell: the persistent game manager, a screen manager with plain screens for
// every name, and the ad manager over the stand-in networks.
#pragma once

#include "ads/ad_front.h"
#include "shell/game_manager.h"
#include "shell/ui_manager.h"
#include "support/engine_fixture.h"

namespace testing_support {

class ShellFixture : public EngineFixture {
 protected:
  ShellFixture() : ShellFixture(platform::EngineConfig{}) {}
  explicit ShellFixture(platform::EngineConfig config) : EngineFixture(std::move(config)) {
    build([&] {
      platform::SceneObject& holder = spawn("Game Manager");
      manager_ = &holder.addComponent<game::GameManager>();
      ui_ = &spawn("UI Manager").addComponent<game::UIManager>();
    });
  }
  // A screen of type T under `name`, registered and hidden.
  template <class T>
  T& addScreen(game::SCREEN_NAME name) {
    T* screen = nullptr;
    build([&] {
      platform::SceneObject& object = spawn(game::toString(name));
      screen = &object.addComponent<T>();
      screen->Name = name;
      ui_->UI_LIST.emplace_back(screen);
      object.setActive(false);
    });
    return *screen;
  }
  game::AdsManager& addAds() {
    game::AdsManager* ads = nullptr;
    build([&] { ads = &spawn("Ads Manager").addComponent<game::AdsManager>(); });
    return *ads;
  }

  game::GameManager& manager() { return *manager_; }
  game::UIManager& ui() { return *ui_; }

 private:
  game::GameManager* manager_ = nullptr;
  game::UIManager* ui_ = nullptr;
};

}  // namespace testing_support
