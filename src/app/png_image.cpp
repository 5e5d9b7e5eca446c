#include "app/png_image.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace app {

namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void appendChunk(std::string& out, const char* type, const std::string& data) {
  appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::string body(type, 4);
  body += data;
  out += body;
  appendBigEndian(out,
                  static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                   static_cast<uInt>(body.size()))));
}

}  // namespace

std::string encodePng(int width, int height, const unsigned char* bottomUpRgba) {
  if (width <= 0 || height <= 0 || !bottomUpRgba) return {};
  const std::size_t pixels = static_cast<std::size_t>(width);
  const std::size_t stride = pixels * 3;
  // Rows top first, each after its filter byte: "sub", each byte less the pixel before it,
  // which is quick and leaves the flat areas of a game screen as runs of zeros. What the
  // window shows is opaque, whatever alpha the drawing left behind: the alpha is dropped.
  std::vector<Bytef> rows(static_cast<std::size_t>(height) * (stride + 1));
  for (int y = 0; y < height; ++y) {
    const unsigned char* in = bottomUpRgba + static_cast<std::size_t>(height - 1 - y) * pixels * 4;
    Bytef* out = &rows[static_cast<std::size_t>(y) * (stride + 1)];
    out[0] = 1;
    for (std::size_t x = 0; x < pixels; ++x) {
      for (std::size_t c = 0; c < 3; ++c) {
        const unsigned char before = x > 0 ? in[(x - 1) * 4 + c] : 0;
        out[1 + x * 3 + c] = static_cast<Bytef>(in[x * 4 + c] - before);
      }
    }
  }
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, rows.data(),
                static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK)
    return {};
  packed.resize(packedSize);

  std::string header;
  appendBigEndian(header, static_cast<std::uint32_t>(width));
  appendBigEndian(header, static_cast<std::uint32_t>(height));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits a channel, RGB, no interlace
  std::string png("\x89PNG\r\n\x1a\n", 8);
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", {});
  return png;
}

}  // namespace app
