// An animation clip as data: keyframed local poses of named bones. A track with an empty
// bone name moves the animated object itself.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

template <class T>
struct Keyframe {
  float time;
  T value;
};

struct BoneTrack {
  std::string bone;
  std::vector<Keyframe<Quat>> rotations;
  std::vector<Keyframe<Vec3>> positions;
  std::vector<Keyframe<Vec3>> scales;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds at speed 1
  bool loop = false;
  std::vector<BoneTrack> tracks;
};

// Values between keys are blended linearly (rotations by slerp); before the first key
// and after the last the end keys hold. Tracks must have at least one key to be sampled.
Quat sampleRotation(const std::vector<Keyframe<Quat>>& keys, float time);
Vec3 sampleVector(const std::vector<Keyframe<Vec3>>& keys, float time);

}  // namespace platform
