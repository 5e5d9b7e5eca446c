#include "front/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/ads/advert_display.h"
#include "platform/engine.h"
#include "platform/gui/immediate_gui.h"
#include "platform/gui/screen_texture.h"
#include "platform/ui/screen_ui.h"
#include "platform/world.h"

namespace front {

namespace {

using platform::Vec2;
using platform::Vec4;

// Glyphs are rasterised at this size and scaled when drawn, so large captions stay sharp.
constexpr float kFontBakeSize = 48.0f;

// Channels are clamped and then rounded to the nearest step: 0.5 becomes 127.5, and with the added
// half it is cut to 128. Values above 1 stay at 255 instead of spilling into the next channel.
ImU32 colourOf(Vec4 c) {
  auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// The GL name itself travels as the texture id. It is widened to the width of a pointer first,
// since the two types differ in size on 64-bit platforms.
ImTextureID idOf(GLuint texture) {
  return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture));
}

// Engine screens count y up from the bottom; ImGui counts it down from the top.
ImVec2 toImGui(Vec2 point, float screenHeight) {
  return ImVec2(point.x, screenHeight - point.y);
}

Vec2 mix(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}

void paintText(ImDrawList& draw, const std::string& text, float size, ImVec2 min, ImVec2 max,
               platform::Text::Align align, ImU32 colour) {
  ImFont* font = ImGui::GetFont();
  // No width limit and no wrapping: the text is measured at its natural size. An empty string has
  // no width, so the divisions below use at least 1.
  ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str());
  // Text never spills out of its rectangle: too long a line is drawn smaller.
  const float fit = std::min((max.x - min.x) / std::max(extent.x, 1.0f),
                             (max.y - min.y) / std::max(extent.y, 1.0f));
  if (fit < 1.0f) {
    size *= fit;
    extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str());
  }
  float x = min.x;
  if (align == platform::Text::Align::Center) x = (min.x + max.x - extent.x) * 0.5f;
  if (align == platform::Text::Align::Right) x = max.x - extent.x;
  // Whatever the horizontal alignment, the text is centred vertically.
  const float y = (min.y + max.y - extent.y) * 0.5f;
  draw.AddText(font, size, ImVec2(x, y), colour, text.c_str());
}

}  // namespace

// Call this before ImGui builds its font atlas. The glyph ranges are static because ImGui keeps
// the pointer and reads them only at that time. The bold face is tried first, and a file that
// exists but fails to load passes the turn to the next.
void loadInterfaceFont() {
  ImGuiIO& io = ImGui::GetIO();
  // Latin-1 and the dashes and quotes of General Punctuation ("Corner — ...").
  static const ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0};
  for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
    if (std::filesystem::exists(path) &&
        io.Fonts->AddFontFromFileTTF(path, kFontBakeSize, nullptr, kGlyphs)) {
      // Text that ImGui lays out itself comes out at 18 pixels, 0.375 of the baked size.
      // paintText() passes an explicit size and is not affected.
      io.FontGlobalScale = 18.0f / kFontBakeSize;
      return;
    }
  }
  io.Fonts->AddFontDefault();
}

void UiPainter::paint(platform::Engine& engine) {
  ImDrawList& draw = *ImGui::GetBackgroundDrawList();
  // What the game draws in the world's place (the bars over heads) goes under the screens.
  paintScreenTextures(engine, draw);
  paintImmediateGui(engine, draw);
  paintScreenUi(engine, draw);
  // ImGui draws the foreground list after its own windows and the background list before them, so
  // the advert covers those too.
  paintAdvert(engine, *ImGui::GetForegroundDrawList());
}

// The stand-in networks' adverts: a card over the dimmed game, with its countdown.
void UiPainter::paintAdvert(platform::Engine& engine, ImDrawList& draw) {
  const platform::AdvertDisplay& display = engine.adverts();
  if (!display.showing()) return;
  const auto& advert = display.current();
  const float w = static_cast<float>(engine.screen().width);
  const float h = static_cast<float>(engine.screen().height);
  draw.AddRectFilled(ImVec2(0, 0), ImVec2(w, h), IM_COL32(0, 0, 0, 200));
  // A card of 640 by 360 pixels around the middle of the screen. Its size is fixed; only its
  // position follows the window.
  const ImVec2 min(w * 0.5f - 320.0f, h * 0.5f - 180.0f);
  const ImVec2 max(w * 0.5f + 320.0f, h * 0.5f + 180.0f);
  draw.AddRectFilled(min, max, IM_COL32(245, 245, 240, 255), 12.0f);
  const ImU32 ink = IM_COL32(30, 30, 40, 255);
  paintText(draw, "ADVERT", 56.0f, ImVec2(min.x, min.y + 20.0f), ImVec2(max.x, min.y + 100.0f),
            platform::Text::Align::Center, ink);
  paintText(draw, platform::AdvertDisplay::caption(advert.kind), 26.0f,
            ImVec2(min.x, min.y + 130.0f), ImVec2(max.x, min.y + 170.0f),
            platform::Text::Align::Center, ink);

  // Rounding up keeps a started second on show: with 5 seconds in all and 3.2 gone, 1.8 are left
  // and the card says 2.
  const int left = static_cast<int>(std::ceil(advert.seconds - display.elapsed()));
  const std::string footer = display.elapsed() >= advert.closableAfter
                                 ? "Tap to close  (" + std::to_string(left) + ")"
                                 : std::to_string(left);
  paintText(draw, footer, 26.0f, ImVec2(min.x, max.y - 80.0f), ImVec2(max.x, max.y - 30.0f),
            platform::Text::Align::Center, ink);
  // The lower limit on the length avoids dividing by zero for an advert of no duration. The full
  // bar is 600 pixels, the card less 20 on either side, so halfway through it is 300 long.
  const float progress =
      std::clamp(display.elapsed() / std::max(advert.seconds, 0.01f), 0.0f, 1.0f);
  draw.AddRectFilled(ImVec2(min.x + 20.0f, max.y - 18.0f),
                     ImVec2(min.x + 20.0f + (max.x - min.x - 40.0f) * progress, max.y - 10.0f),
                     IM_COL32(40, 120, 220, 255));
}

void UiPainter::paintScreenTextures(platform::Engine& engine, ImDrawList& draw) {
  // The member vector is passed in to be filled, so its storage can be used again next frame.
  platform::gatherScreenTexturesInDrawOrder(engine.world(), screenTextures_);
  const float height = static_cast<float>(engine.screen().height);
  for (const auto& [z, sequence, element] : screenTextures_) {
    const platform::Rect r = element->screenRect();
    // The engine's rectangle starts at its lower left, but ImGui wants the upper left and lower
    // right corners. On a screen 720 high, y 100 with height 50 runs from 570 down to 620.
    draw.AddImage(idOf(textures_.get(element->texture)), toImGui({r.x, r.y + r.height}, height),
                  toImGui({r.x + r.width, r.y}, height), ImVec2(0, 0), ImVec2(1, 1),
                  colourOf(element->color));
  }
}

void UiPainter::paintScreenUi(platform::Engine& engine, ImDrawList& draw) {
  const float height = static_cast<float>(engine.screen().height);
  for (const platform::UiDrawCommand& command : engine.screenUi().drawList()) {
    // The order of the corners is lower left, upper left, upper right, lower right; the fills
    // below rely on it.
    const auto& [ll, ul, ur, lr] = command.corners;
    const ImU32 colour = colourOf(command.color);
    if (command.kind == platform::UiDrawCommand::Kind::Text) {
      // Two opposite corners are enough for the text's rectangle. They are sorted by coordinate
      // because a flipped element would otherwise give a negative width or height.
      const ImVec2 a = toImGui(ul, height);
      const ImVec2 b = toImGui(lr, height);
      paintText(draw, command.text, command.fontSize,
                ImVec2(std::min(a.x, b.x), std::min(a.y, b.y)),
                ImVec2(std::max(a.x, b.x), std::max(a.y, b.y)), command.align, colour);
      continue;
    }
    const ImTextureID texture = idOf(textures_.get(command.texture));
    const float f = command.fillAmount;
    using Fill = platform::Image::Fill;
    // A full pie has no missing slice, so from 1 upwards the command falls through to the ordinary
    // quad.
    if (command.fill == Fill::Radial && f < 1.0f) {
      // A pie from the top, clockwise, drawn as a fan of thin triangles.
      const Vec2 centre = (ll + ur) * 0.5f;
      // Half the width and height, taken from two opposite corners, so the pie follows an upright
      // rectangle and becomes an ellipse if that is not square.
      const Vec2 half = (ur - ll) * 0.5f;
      // A full turn would have 64 slices, so a quarter has 16. At least one is kept, so a very
      // small fill still shows as a sliver.
      const int segments = std::max(1, static_cast<int>(f * 64.0f));
      draw.PushTextureID(texture);
      for (int s = 0; s < segments; ++s) {
        const float a0 = 6.2831853f * f * static_cast<float>(s) / static_cast<float>(segments);
        const float a1 = 6.2831853f * f * static_cast<float>(s + 1) / static_cast<float>(segments);
        // Sine for x and cosine for y put angle 0 at the top and turn clockwise while y points up.
        // With a quarter filled, the last angle is about 1.571 and the point lies at the right
        // edge. A slice ends at the angle where the next begins, so the fan has no gaps.
        const Vec2 p0 = centre + half * Vec2(std::sin(a0), std::cos(a0));
        const Vec2 p1 = centre + half * Vec2(std::sin(a1), std::cos(a1));
        draw.AddTriangleFilled(toImGui(centre, height), toImGui(p0, height), toImGui(p1, height),
                               colour);
      }
      draw.PopTextureID();
      continue;
    }
    Vec2 q[4] = {ll, ul, ur, lr};
    // These pair up with the corners in q. The image's first row is its top, so v is 1 at the
    // bottom and 0 at the top.
    ImVec2 uv[4] = {ImVec2(0, 1), ImVec2(0, 0), ImVec2(1, 0), ImVec2(1, 1)};
    // The right edge moves left and the texture coordinate moves with it, so the picture is cut
    // off, not squeezed: 0.25 shows its left quarter.
    if (command.fill == Fill::Horizontal) {
      q[2] = mix(ul, ur, f);
      q[3] = mix(ll, lr, f);
      uv[2].x = uv[3].x = f;
    } else if (command.fill == Fill::Vertical) {
      // The same from the bottom up: at 0.25 the top edge drops to a quarter of the height and v
      // runs from 1 to 0.75, the lowest quarter of the image.
      q[1] = mix(ll, ul, f);
      q[2] = mix(lr, ur, f);
      uv[1].y = uv[2].y = 1.0f - f;
    }
    draw.AddImageQuad(texture, toImGui(q[0], height), toImGui(q[1], height), toImGui(q[2], height),
                      toImGui(q[3], height), uv[0], uv[1], uv[2], uv[3], colour);
  }
}

void UiPainter::paintImmediateGui(platform::Engine& engine, ImDrawList& draw) {
  using Kind = platform::GuiDrawCommand::Kind;
  constexpr float kGuiTextSize = 18.0f;
  // These rectangles already count y from the top, as ImGui does, so they are not flipped.
  for (const platform::GuiDrawCommand& command : engine.gui().drawList()) {
    const ImVec2 min(command.rect.x, command.rect.y);
    const ImVec2 max(command.rect.x + command.rect.width, command.rect.y + command.rect.height);
    const ImU32 colour = colourOf(command.color);
    switch (command.kind) {
      case Kind::Texture:
        draw.AddImage(idOf(textures_.get(command.texture)), min, max, ImVec2(0, 0), ImVec2(1, 1),
                      colour);
        break;
      case Kind::Label:
        paintText(draw, command.text, kGuiTextSize, min, max, platform::Text::Align::Left, colour);
        break;
      case Kind::Button: {
        // The face has fixed greys, and the command's colour goes to the caption alone. Pressed is
        // tested before hovered, as both can hold at once.
        ImU32 face = IM_COL32(70, 70, 70, 200);
        if (command.pressed) {
          face = IM_COL32(40, 40, 40, 220);
        } else if (command.hovered) {
          face = IM_COL32(105, 105, 105, 220);
        }
        draw.AddRectFilled(min, max, face, 4.0f);
        paintText(draw, command.text, kGuiTextSize, min, max, platform::Text::Align::Center,
                  colour);
        break;
      }
      case Kind::Toggle: {
        // The tick box is a square at the left, as wide as the row is high, and the caption starts
        // 6 pixels after it.
        const ImVec2 boxMax(min.x + command.rect.height, max.y);
        if (command.hovered || command.pressed)
          draw.AddRectFilled(min, boxMax, IM_COL32(255, 255, 255, command.pressed ? 90 : 50), 2.0f);
        draw.AddRect(min, boxMax, colour, 2.0f, 0, 2.0f);
        // The mark is inset by 5 pixels on each side, so a row 20 high gets a mark of 10 by 10.
        if (command.on)
          draw.AddRectFilled(ImVec2(min.x + 5, min.y + 5), ImVec2(boxMax.x - 5, boxMax.y - 5),
                             colour, 2.0f);
        paintText(draw, command.text, kGuiTextSize, ImVec2(boxMax.x + 6, min.y), max,
                  platform::Text::Align::Left, colour);
        break;
      }
    }
  }
}

}  // namespace front
