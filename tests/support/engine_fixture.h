// The test fixture: an engine with a capture log, a few-line way to build objects, and
// frame stepping at the headless frame time with keys, axes and touches injected.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/world.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
 protected:
  static constexpr double kFrameTime = 1.0 / 60.0;

  EngineFixture();
  explicit EngineFixture(platform::EngineConfig config);

  platform::Engine& engine() { return engine_; }
  platform::World& world() { return engine_.world(); }
  platform::Input& input() { return engine_.input(); }

  platform::SceneObject& spawn(std::string name, std::string tag = "",
                               platform::SceneObject* parent = nullptr);
  // Builds inside one build scope: creation hooks run once `build` has returned.
  template <class F>
  void build(F&& builder) {
    platform::World::BuildScope scope(world());
    std::forward<F>(builder)();
  }

  void step(int frames = 1);
  void stepSeconds(double seconds);
  // Holds the key for one frame, then lets go (the release shows the next frame).
  void tapKey(platform::Key key);

  platform::CaptureSink log;

 private:
  platform::Engine engine_;
};

}  // namespace testing_support
