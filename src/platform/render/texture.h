// An image the window can draw: a name, a size, and RGBA pixels (row 0 at the top).
// Headless runs keep the same data and draw nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/made_once.h"
#include "platform/math.h"

namespace platform {

// Pixels given at once, or painted the first time they are drawn.
class Texture {
 public:
  // Fills `rgba` with width × height × 4 bytes.
  using Painter = MadeOnce<std::uint8_t>::Maker;

  std::string name;
  int width = 0;
  int height = 0;

  Texture() = default;
  Texture(std::string textureName, int w, int h, std::vector<std::uint8_t> pixels);
  Texture(std::string textureName, int w, int h, Painter painter);

  // Width × height × 4 bytes, or empty for a plain colour. Safe to ask from any thread.
  const std::vector<std::uint8_t>& rgba() const { return rgba_.get(); }

 private:
  MadeOnce<std::uint8_t> rgba_;
};

}  // namespace platform
