#include "automation/reading.h"

#include <cmath>

#include "automation/ground.h"

namespace automation {

namespace {

using platform::Vec3;

// A dribbled ball rides two thirds of a unit in front of its carrier, a fifth above his
// feet; a loose ball there looks the same, and a person calls it his too.
constexpr float kFeetAhead = 0.67f;
constexpr float kFeetReach = 0.5f;
constexpr float kFeetHeight = 0.5f;
// Held in a keeper's hands or over a thrower's head.
constexpr float kHandsReach = 1.3f;
constexpr float kHandsHeight = 0.8f;
// The marker lies under its footballer.
constexpr float kMarkerReach = 1.0f;
// Pictures closer together than this tell no motion.
constexpr double kShortestBaseline = 0.04;

bool inHisHands(const SeenFigure& figure, Vec3 ball) {
  return groundDistance(figure.at, ball) < kHandsReach && ball.y - figure.at.y > kHandsHeight;
}

const SeenFigure* onTheMarker(const Picture& seen) {
  if (!seen.markerSeen) return nullptr;
  const SeenFigure* nearest = nullptr;
  float best = kMarkerReach;
  for (int i = 0; i < seen.figureCount; ++i) {
    const SeenFigure& figure = seen.figures[static_cast<std::size_t>(i)];
    const float d = groundDistance(figure.at, seen.marker);
    if (figure.kit == Kit::Home && !figure.keeper && d < best) {
      best = d;
      nearest = &figure;
    }
  }
  return nearest;
}

// How far the ball lies from where this figure would carry it, or a large number when it
// is off the ground.
float offHisFeet(const SeenFigure& figure, Vec3 ball) {
  if (ball.y - figure.at.y >= kFeetHeight) return 1e9f;
  return groundDistance(figure.at + figure.facing * kFeetAhead, ball);
}

}  // namespace

Reading readPicture(const Picture& seen, const Picture* before) {
  Reading reading;
  reading.me = onTheMarker(seen);
  reading.ballSeen = seen.ballSeen;
  reading.ball = seen.ball;
  if (!seen.ballSeen) return reading;
  // Of two close together, the ball is his whose feet it sits at best.
  float best = kFeetReach;
  for (int i = 0; i < seen.figureCount; ++i) {
    const SeenFigure& figure = seen.figures[static_cast<std::size_t>(i)];
    if (const float off = offHisFeet(figure, seen.ball); off < best) {
      best = off;
      reading.carrier = &figure;
    }
    if (!reading.holder && inHisHands(figure, seen.ball)) reading.holder = &figure;
  }
  const double baseline = before ? seen.time - before->time : 0.0;
  if (before && before->ballSeen && baseline >= kShortestBaseline) {
    const Vec3 moved = seen.ball - before->ball;
    reading.ballMotion = Vec3(moved.x, 0.0f, moved.z) / static_cast<float>(baseline);
    reading.motionKnown = platform::isFinite(reading.ballMotion);
    if (!reading.motionKnown) reading.ballMotion = Vec3(0.0f);
  }
  return reading;
}

}  // namespace automation
