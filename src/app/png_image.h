// PNG files of what the window drew, encoded with zlib at a speed that suits a screenshot a
// frame: a test's tour of every screen takes dozens.
#pragma once

#include <string>

namespace app {

// RGBA pixels, `width` × `height`, the bottom row first (as OpenGL reads them back); the
// bytes of an opaque RGB PNG, or empty when zlib fails.
std::string encodePng(int width, int height, const unsigned char* bottomUpRgba);

}  // namespace app
