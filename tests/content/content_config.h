// An engine configuration that reads the real assets tree.
#pragma once

#include <cstdint>

#include "platform/engine.h"

namespace testing_support {

inline platform::EngineConfig withAssets(std::uint32_t seed) {
  platform::EngineConfig config;
  config.assetRoot = PP_ASSET_DIR;
  config.seed = seed;
  return config;
}

}  // namespace testing_support
