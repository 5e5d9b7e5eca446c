// Enlarges an image by whole factors on the processor, each pixel becoming a block of
// pixels. A software rasteriser shades every pixel of a stretching pass at several times
// the cost of this copy.
#pragma once

#include <cstdint>

namespace front {

// `image` is `width` × `height` pixels, bottom row first, as GL reads a frame back;
// `enlarged` receives `width * factorX` × `height * factorY` pixels top row first, as a
// window's memory holds them.
void enlargeUpsideDown(const std::uint32_t* image, int width, int height, int factorX, int factorY,
                       std::uint32_t* enlarged);

}  // namespace front
