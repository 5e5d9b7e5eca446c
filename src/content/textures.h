// The game's images, painted from code when first drawn: no image files are needed.
#pragma once

#include <memory>

#include "platform/math.h"
#include "platform/render/texture.h"

namespace content {

using TexturePtr = std::shared_ptr<const platform::Texture>;

TexturePtr solidTexture(const char* name, platform::Vec4 colour);
// A shirt: its colour with two stripes of the trim colour down it.
TexturePtr kitTexture(platform::Vec3 shirt, platform::Vec3 trim);
// A flag of three upright stripes.
TexturePtr flagTexture(const platform::Vec3 (&stripes)[3]);
// Half the width of the pitch's painted lines, which are centred on the pitch's edges.
inline constexpr float kLineHalfWidth = 0.12f;

// Mown stripes across the long axis and the white markings of a pitch, with a plain
// grass margin around it.
TexturePtr pitchTexture(float length, float width, float margin);
TexturePtr ballTexture();
// A square mesh of white cord, repeated once a unit, for the goal nets.
TexturePtr netTexture();
// A soft dark blob, for the ball's shadow.
TexturePtr shadowTexture();
// A ring with a notch that points forward (+z) on a flat ground mesh: the selection marker.
TexturePtr markerTexture();
// The joystick's round pad, and the knob that moves on it.
TexturePtr joystickPadTexture();
TexturePtr joystickKnobTexture();
// A rounded button face with a symbol: 0 = pass (arrow), 1 = shoot (ball).
TexturePtr buttonTexture(int symbol);
// A white five-pointed star, point up, for an image's colour to tint.
TexturePtr starTexture();

}  // namespace content
