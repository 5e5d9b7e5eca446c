/*
 * Sets up an engine whose log the tests can read, and drives it in fixed frames, with each timed
 * step turned into a frame count.
 */
#include "support/engine_fixture.h"

#include <cmath>

namespace testing_support {

namespace {
platform::EngineConfig withSink(platform::EngineConfig config, platform::LogSink& sink) {
  config.logSinks.push_back(&sink);
  return config;
}
}  // namespace

EngineFixture::EngineFixture() : EngineFixture(platform::EngineConfig{}) {}

// The header declares `log` before `engine_`, so the sink exists before the engine takes its
// address and outlives it.
EngineFixture::EngineFixture(platform::EngineConfig config)
    : engine_(withSink(std::move(config), log)) {}

platform::SceneObject& EngineFixture::spawn(std::string name, std::string tag,
                                            platform::SceneObject* parent) {
  platform::SceneObject& object = world().create(std::move(name), parent);
  object.setTag(std::move(tag));
  return object;
}

void EngineFixture::step(int frames) {
  for (int i = 0; i < frames; ++i)
    engine_.runFrame(kFrameTime);
}

void EngineFixture::stepSeconds(double seconds) {
  // Rounds, as cutting off could lose a frame.
  step(static_cast<int>(std::lround(seconds / kFrameTime)));
}

void EngineFixture::tapKey(platform::Key key) {
  input().pressKey(key);
  step();
  input().releaseKey(key);
}

}  // namespace testing_support
