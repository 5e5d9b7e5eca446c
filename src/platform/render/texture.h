// An image the window can draw: a name, a size, and RGBA pixels (row 0 at the top).
// Headless runs keep the same data and draw nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width × height × 4 bytes, or empty for a plain colour
};

}  // namespace platform
