/*
 * Writes each source row once, widened, at its flipped place, then copies that row for the
 * remaining factorY - 1 lines. The two buffers must not overlap.
 */
#include "front/enlarge_image.h"

#include <algorithm>
#include <cstddef>

namespace front {

void enlargeUpsideDown(const std::uint32_t* image, int width, int height, int factorX, int factorY,
                       std::uint32_t* enlarged) {
  const std::size_t rowLength = static_cast<std::size_t>(width) * factorX;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* from = image + static_cast<std::size_t>(y) * width;
    // With height 3 and factorY 2, source row 0 starts at output row 4 and row 2 at output row 0.
    std::uint32_t* first =
        enlarged + static_cast<std::size_t>(height - 1 - y) * factorY * rowLength;
    std::uint32_t* to = first;
    if (factorX == 2) {
      // The usual case (half resolution), written so the compiler can vectorise it.
      for (int x = 0; x < width; ++x) {
        to[2 * x] = from[x];
        to[2 * x + 1] = from[x];
      }
    } else {
      for (int x = 0; x < width; ++x)
        to = std::fill_n(to, factorX, from[x]);
    }
    for (int copy = 1; copy < factorY; ++copy)
      std::copy_n(first, rowLength, first + copy * rowLength);
  }
}

}  // namespace front
