// How the match camera frames the play: the look-ahead that turns towards the goal nearer
// the ball, and, for an upright window (a phone held upright shows little of the pitch's
// length), how far to pull back and where to look so that the ball and the user's
// footballer stay in the picture.
#pragma once

#include <span>

#include "platform/math.h"

namespace game {

// Designer values for windows narrower than tall.
struct UprightFraming {
  // The view's offset is stretched by at least the first and at most the second.
  platform::Vec2 pullBack{1.4f, 2.6f};
  // Where the camera looks between the landscape look point (0) and the footballer (1).
  float towardsPlayer = 0.5f;
  // Parts of the half-screen kept clear: `edge` always, `edge + room` when choosing the
  // pull-back, so the eased camera has room before the frame must give way.
  float edge = 0.08f;
  float room = 0.2f;
};

struct Lens {
  float fieldOfView = 50.0f;  // vertical, degrees
  float aspect = 1.0f;        // width over height
};

// Where the camera looks and how wide, once it has made room for what must be seen.
struct Frame {
  platform::Vec3 lookAt{0.0f};
  float fieldOfView = 50.0f;
};

// Where a view with a look-ahead looks, from a ball `fromCentre` of the pitch: the
// look-ahead's z points ahead of the home attack beyond `turnDistance` into the away
// half, at the home goal as deep in the home half, and turns smoothly in between, so
// that nothing jumps as the ball crosses halfway. As it turns, the look also moves
// `across` of the way from the ball towards the goals' line down the middle, so that a
// ball by the far touchline does not leave the goal beneath the camera.
platform::Vec3 lookAheadOf(platform::Vec3 lookAhead, platform::Vec3 fromCentre, float turnDistance,
                           float across);

// True when every point lies in the frame of a camera at `eye` looking at `lookAt`,
// `keepClear` of each half-screen left at the edges. Points behind the eye do not fit.
bool fitsInFrame(platform::Vec3 eye, platform::Vec3 lookAt, std::span<const platform::Vec3> points,
                 Lens lens, float keepClear);

// How far to stretch `offset` from `lookAt` (within `pullBack`) for the points to fit:
// the least that does, or the most when none does.
float pullBackToFit(platform::Vec3 lookAt, platform::Vec3 offset,
                    std::span<const platform::Vec3> points, Lens lens, float keepClear,
                    platform::Vec2 pullBack);

// From `eye`, the look point nearest `lookAt` that frames the points, and the lens
// widened (never narrowed, at most to `widest`) when their spread is more than it shows.
Frame keepInFrame(platform::Vec3 eye, platform::Vec3 lookAt, std::span<const platform::Vec3> points,
                  Lens lens, float keepClear, float widest);

}  // namespace game
