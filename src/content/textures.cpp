#include "content/textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace content {

using platform::Vec2;
using platform::Vec4;

namespace {

// Paints every pixel with `shade(u, v)`, u and v in [0, 1] from the top-left corner.
TexturePtr paint(const char* name, int width, int height,
                 const std::function<Vec4(float, float)>& shade) {
  auto texture = std::make_shared<platform::Texture>();
  texture->name = name;
  texture->width = width;
  texture->height = height;
  texture->rgba.resize(static_cast<std::size_t>(width * height * 4));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec4 c = shade((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                           (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
      std::uint8_t* px = &texture->rgba[static_cast<std::size_t>((y * width + x) * 4)];
      for (int i = 0; i < 4; ++i)
        px[i] = static_cast<std::uint8_t>(std::clamp(c[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  }
  return texture;
}

float smoothEdge(float distance, float radius, float softness) {
  return std::clamp((radius - distance) / softness + 0.5f, 0.0f, 1.0f);
}

}  // namespace

TexturePtr solidTexture(const char* name, Vec4 colour) {
  return paint(name, 4, 4, [&](float, float) { return colour; });
}

TexturePtr kitTexture(platform::Vec3 shirt, platform::Vec3 trim) {
  return paint("kit", 32, 32, [=](float u, float) {
    const bool stripe = std::abs(u - 0.3f) < 0.06f || std::abs(u - 0.7f) < 0.06f;
    return Vec4(stripe ? trim : shirt, 1.0f);
  });
}

TexturePtr flagTexture(const platform::Vec3 (&stripes)[3]) {
  const platform::Vec3 a = stripes[0], b = stripes[1], c = stripes[2];
  return paint("flag", 48, 32, [=](float u, float) {
    return Vec4(u < 1.0f / 3.0f ? a : (u < 2.0f / 3.0f ? b : c), 1.0f);
  });
}

TexturePtr pitchTexture(float length, float width, float margin) {
  // u runs across the pitch (x), v along it (z); the image covers the margin too.
  const float fullWidth = width + 2.0f * margin;
  const float fullLength = length + 2.0f * margin;
  const int w = 384;
  const int h = static_cast<int>(static_cast<float>(w) * fullLength / fullWidth);
  return paint("pitch", w, h, [=](float u, float v) {
    const float x = (u - 0.5f) * fullWidth;
    const float z = (v - 0.5f) * fullLength;
    const float line = kLineHalfWidth;
    const float halfW = width * 0.5f;
    const float halfL = length * 0.5f;
    const bool touch = std::abs(std::abs(x) - halfW) < line && std::abs(z) <= halfL;
    const bool goalLine = std::abs(std::abs(z) - halfL) < line && std::abs(x) <= halfW;
    const bool halfway = std::abs(z) < line && std::abs(x) <= halfW;
    const bool circle = std::abs(std::hypot(x, z) - 9.15f) < line;
    const bool spot = std::hypot(x, z) < 0.3f;
    const float boxDepth = 16.5f;
    const float boxHalf = 20.0f;
    const float depth = halfL - std::abs(z);
    const bool box = (std::abs(depth - boxDepth) < line && std::abs(x) <= boxHalf) ||
                     (std::abs(std::abs(x) - boxHalf) < line && depth <= boxDepth && depth >= 0.0f);
    const bool smallBox = (std::abs(depth - 5.5f) < line && std::abs(x) <= 9.0f) ||
                          (std::abs(std::abs(x) - 9.0f) < line && depth <= 5.5f && depth >= 0.0f);
    if (touch || goalLine || halfway || circle || spot || box || smallBox)
      return Vec4(0.95f, 0.97f, 0.95f, 1.0f);
    const bool darkStripe = static_cast<int>(std::floor((z + fullLength) / 6.0f)) % 2 == 0;
    const float grain = 0.02f * std::sin(x * 7.3f) * std::cos(z * 5.1f);
    return darkStripe ? Vec4(0.20f + grain, 0.52f + grain, 0.22f, 1.0f)
                      : Vec4(0.24f + grain, 0.60f + grain, 0.26f, 1.0f);
  });
}

TexturePtr ballTexture() {
  return paint("ball", 64, 32, [](float u, float v) {
    // Dark patches scattered over the sphere's u-v map.
    const float a = std::sin(u * 6.2831853f * 5.0f) * std::sin(v * 3.14159f * 5.0f);
    return a > 0.55f ? Vec4(0.1f, 0.1f, 0.12f, 1.0f) : Vec4(0.97f, 0.97f, 0.97f, 1.0f);
  });
}

TexturePtr netTexture() {
  return paint("net", 64, 64, [](float u, float v) {
    const auto cord = [](float t) { return std::abs(t * 4.0f - std::round(t * 4.0f)) < 0.06f; };
    return (cord(u) || cord(v)) ? Vec4(1.0f, 1.0f, 1.0f, 0.85f) : Vec4(1.0f, 1.0f, 1.0f, 0.0f);
  });
}

TexturePtr shadowTexture() {
  return paint("shadow", 64, 64, [](float u, float v) {
    const float d = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
    return Vec4(0.0f, 0.0f, 0.0f, 0.55f * smoothEdge(d, 0.8f, 0.4f));
  });
}

TexturePtr markerTexture() {
  return paint("marker", 64, 64, [](float u, float v) {
    // The notch sits at the image's bottom edge, which flat ground meshes lay along +z.
    const float x = u - 0.5f;
    const float y = v - 0.5f;
    const float d = std::hypot(x, y) * 2.0f;
    const float ring = smoothEdge(std::abs(d - 0.8f), 0.08f, 0.05f);
    const bool notch = y > 0.3f && std::abs(x) < (0.5f - y) * 1.2f;
    const float alpha = std::max(ring, notch ? 1.0f : 0.0f);
    return Vec4(1.0f, 0.9f, 0.2f, alpha);
  });
}

TexturePtr joystickTexture() {
  return paint("joystick", 128, 128, [](float u, float v) {
    const float d = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
    const float rim = smoothEdge(std::abs(d - 0.9f), 0.06f, 0.04f);
    const float knob = smoothEdge(d, 0.45f, 0.05f);
    const float fill = smoothEdge(d, 0.95f, 0.05f) * 0.25f;
    const float alpha = std::max({rim, knob * 0.8f, fill});
    return Vec4(1.0f, 1.0f, 1.0f, alpha);
  });
}

TexturePtr buttonTexture(int symbol) {
  return paint(symbol == 0 ? "pass button" : "shoot button", 128, 128, [=](float u, float v) {
    const float x = u - 0.5f;
    const float y = 0.5f - v;
    const float d = std::hypot(x, y) * 2.0f;
    const float face = smoothEdge(d, 0.95f, 0.04f);
    bool mark = false;
    if (symbol == 0) {
      mark = (std::abs(y) < 0.06f && x > -0.25f && x < 0.1f) ||
             (x >= 0.1f && x < 0.3f && std::abs(y) < (0.3f - x) * 0.9f);
    } else {
      mark = std::abs(std::hypot(x, y) - 0.2f) < 0.04f || std::hypot(x, y) < 0.08f;
    }
    const Vec4 base =
        symbol == 0 ? Vec4(0.15f, 0.55f, 0.95f, 0.8f) : Vec4(0.95f, 0.35f, 0.15f, 0.8f);
    return mark ? Vec4(1.0f, 1.0f, 1.0f, face) : Vec4(base.r, base.g, base.b, base.a * face);
  });
}

}  // namespace content
