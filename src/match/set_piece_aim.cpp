#include "match/set_piece_aim.h"

#include <cmath>

namespace game {

using platform::Vec3;

namespace {

Vec3 flat(Vec3 v) {
  return platform::safeNormalize(Vec3(v.x, 0.0f, v.z));
}

// A positive turn about the up axis takes a direction towards this one.
Vec3 rightOf(Vec3 direction) {
  return Vec3(direction.z, 0.0f, -direction.x);
}

}  // namespace

void SetPieceAim::start(Vec3 facing, Vec3 inward, float limitDegrees) {
  inward_ = flat(inward);
  if (glm::length(inward_) == 0.0f) inward_ = platform::kWorldForward;
  limit_ = std::abs(limitDegrees);
  const Vec3 along = flat(facing);
  const float angle =
      platform::degrees(std::atan2(glm::dot(along, rightOf(inward_)), glm::dot(along, inward_)));
  angle_ = platform::clampf(std::isfinite(angle) ? angle : 0.0f, -limit_, limit_);
  elapsed_ = 0.0f;
  turned_ = false;
}

void SetPieceAim::update(float turn, Vec3 screenRight, float seconds) {
  elapsed_ += seconds;
  if (!(std::abs(turn) > 0.05f)) return;  // a resting stick, or no number at all
  // Which way of turning moves the aim to the right as the user sees it.
  const float way = glm::dot(rightOf(facing()), screenRight) >= 0.0f ? 1.0f : -1.0f;
  const float step = platform::clampf(turn, -1.0f, 1.0f) * kDegreesPerSecond * seconds * way;
  angle_ = platform::clampf(angle_ + step, -limit_, limit_);
  turned_ = true;
}

Vec3 SetPieceAim::facing() const {
  return flat(platform::axisRotation(platform::kWorldUp, angle_) * inward_);
}

}  // namespace game
