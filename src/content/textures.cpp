#include "content/textures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace content {

using platform::Vec2;
using platform::Vec4;

namespace {

void put(std::vector<std::uint8_t>& rgba, int width, int x, int y, Vec4 c) {
  std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  for (int i = 0; i < 4; ++i)
    px[i] = static_cast<std::uint8_t>(std::clamp(c[i], 0.0f, 1.0f) * 255.0f + 0.5f);
}

// An image of `width` × `height` whose pixels `fill(rgba)` paints when it is first drawn.
template <class Fill>
TexturePtr painted(const char* name, int width, int height, Fill fill) {
  return std::make_shared<platform::Texture>(
      name, width, height, [width, height, fill](std::vector<std::uint8_t>& rgba) {
        rgba.resize(static_cast<std::size_t>(width) * height * 4);
        fill(rgba);
      });
}

// Paints every pixel with `shade(u, v)`, u and v in [0, 1] from the top-left corner.
TexturePtr paint(const char* name, int width, int height,
                 const std::function<Vec4(float, float)>& shade) {
  return painted(name, width, height, [=](std::vector<std::uint8_t>& rgba) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        put(rgba, width, x, y,
            shade((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                  (static_cast<float>(y) + 0.5f) / static_cast<float>(height)));
      }
    }
  });
}

float smoothEdge(float distance, float radius, float softness) {
  return std::clamp((radius - distance) / softness + 0.5f, 0.0f, 1.0f);
}

// How far `p` is from a closed outline of at least two distinct corners; negative inside.
float outlineDistance(Vec2 p, const std::vector<Vec2>& corners) {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Vec2 a = corners[j];
    const Vec2 edge = corners[i] - a;
    const Vec2 toP = p - a;
    const float along = std::clamp(glm::dot(toP, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::length(toP - edge * along));
    // An edge that straddles p's height has a non-zero rise, so the crossing is defined.
    if ((a.y > p.y) != (corners[i].y > p.y) && p.x < a.x + toP.y * edge.x / edge.y)
      inside = !inside;
  }
  return inside ? -nearest : nearest;
}

// How far a point of the pitch is from the middle of the nearest painted line, in metres.
float distanceToMarkings(float x, float z, float length, float width) {
  const float halfW = width * 0.5f;
  const float halfL = length * 0.5f;
  const float ax = std::abs(x);
  const float az = std::abs(z);
  // A line along one axis: off it across, or past its end along it.
  const auto along = [](float across, float beyond) { return std::max(std::abs(across), beyond); };
  const float depth = halfL - az;  // from the nearer goal line, inwards
  const auto box = [&](float boxDepth, float boxHalf) {
    return std::min(along(depth - boxDepth, ax - boxHalf),
                    along(ax - boxHalf, std::max(depth - boxDepth, -depth)));
  };
  const float centre = std::sqrt(x * x + z * z);
  return std::min({along(ax - halfW, az - halfL), along(az - halfL, ax - halfW),
                   along(z, ax - halfW), std::abs(centre - 9.15f), centre - 0.3f + kLineHalfWidth,
                   box(16.5f, 20.0f), box(5.5f, 9.0f)});
}

TexturePtr paintPitch(float length, float width, float margin) {
  // Columns run across the pitch (x), rows along it (z); the image covers the margin too.
  // Fine enough for the lines to be a few texels wide, with soft edges, so that they stay
  // smooth close up and, through the mipmaps, far away. Big, so what depends on one
  // column or one row alone is worked out once for it.
  const float fullWidth = width + 2.0f * margin;
  const float fullLength = length + 2.0f * margin;
  const int w = 1024;
  const int h = static_cast<int>(static_cast<float>(w) * fullLength / fullWidth);
  const float texel = fullWidth / static_cast<float>(w);
  return painted("pitch", w, h, [=](std::vector<std::uint8_t>& rgba) {
    std::vector<float> xs(static_cast<std::size_t>(w));
    std::vector<float> grainAcross(xs.size());
    for (int col = 0; col < w; ++col) {
      const float x = (static_cast<float>(col) + 0.5f) * texel - fullWidth * 0.5f;
      xs[static_cast<std::size_t>(col)] = x;
      grainAcross[static_cast<std::size_t>(col)] = 0.02f * std::sin(x * 7.3f);
    }
    const Vec4 white(0.95f, 0.97f, 0.95f, 1.0f);
    for (int row = 0; row < h; ++row) {
      const float z =
          ((static_cast<float>(row) + 0.5f) / static_cast<float>(h) - 0.5f) * fullLength;
      const bool darkStripe = static_cast<int>(std::floor((z + fullLength) / 6.0f)) % 2 == 0;
      const Vec4 stripe =
          darkStripe ? Vec4(0.20f, 0.52f, 0.22f, 1.0f) : Vec4(0.24f, 0.60f, 0.26f, 1.0f);
      const float grainAlong = std::cos(z * 5.1f);
      for (int col = 0; col < w; ++col) {
        const float x = xs[static_cast<std::size_t>(col)];
        const float grain = grainAcross[static_cast<std::size_t>(col)] * grainAlong;
        const Vec4 grass = stripe + Vec4(grain, grain, 0.0f, 0.0f);
        const float line =
            smoothEdge(distanceToMarkings(x, z, length, width), kLineHalfWidth, texel);
        put(rgba, w, col, row, grass + (white - grass) * line);
      }
    }
  });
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
  // Every match has the same pitch: the last one painted is kept for the next.
  struct Painted {
    float length = 0.0f, width = 0.0f, margin = 0.0f;
    TexturePtr texture;
  };
  static Painted last;
  if (!last.texture || last.length != length || last.width != width || last.margin != margin)
    last = {length, width, margin, paintPitch(length, width, margin)};
  return last.texture;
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

TexturePtr joystickPadTexture() {
  return paint("joystick pad", 128, 128, [](float u, float v) {
    const float d = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
    const float rim = smoothEdge(std::abs(d - 0.9f), 0.06f, 0.04f);
    const float fill = smoothEdge(d, 0.95f, 0.05f) * 0.25f;
    return Vec4(1.0f, 1.0f, 1.0f, std::max(rim, fill));
  });
}

TexturePtr joystickKnobTexture() {
  return paint("joystick knob", 128, 128, [](float u, float v) {
    const float d = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
    return Vec4(1.0f, 1.0f, 1.0f, smoothEdge(d, 0.45f, 0.05f) * 0.8f);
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

TexturePtr starTexture() {
  std::vector<Vec2> corners;
  for (int k = 0; k < 10; ++k) {
    const float angle = 3.14159265f * static_cast<float>(k) / 5.0f;
    const float radius = k % 2 == 0 ? 0.95f : 0.4f;
    corners.emplace_back(radius * std::sin(angle), radius * std::cos(angle));
  }
  return paint("star", 64, 64, [corners](float u, float v) {
    const float d = outlineDistance({u * 2.0f - 1.0f, 1.0f - v * 2.0f}, corners);
    return Vec4(1.0f, 1.0f, 1.0f, smoothEdge(d, 0.0f, 0.05f));
  });
}

}  // namespace content
