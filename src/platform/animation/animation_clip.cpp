/*
 * Samples keyframe tracks: both samplers ask locate for a key and a blend, then mix that key with
 * the next. The search is binary, so keys must be sorted by rising time.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

namespace platform {

namespace {
// Index of the last key at or before `time` and the blend toward the next one.
template <class T>
std::pair<std::size_t, float> locate(const std::vector<Keyframe<T>>& keys, float time) {
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Keyframe<T>& key) { return t < key.time; });
  if (after == keys.begin()) return {0, 0.0f};
  // With keys at 0, 1 and 3 and time 2, the search lands on the key at 3, so index is 1 and blend
  // is 0.5.
  const std::size_t index = static_cast<std::size_t>(after - keys.begin()) - 1;
  if (index + 1 >= keys.size()) return {index, 0.0f};
  const float span = keys[index + 1].time - keys[index].time;
  const float blend = span > 0.0f ? (time - keys[index].time) / span : 0.0f;
  return {index, std::clamp(blend, 0.0f, 1.0f)};
}
}  // namespace

Quat sampleRotation(const std::vector<Keyframe<Quat>>& keys, float time) {
  if (keys.empty()) return identityRotation();
  const auto [index, blend] = locate(keys, time);
  // The last key also comes back with blend 0, so index + 1 is not read past the end.
  if (blend <= 0.0f) return keys[index].value;
  return glm::slerp(keys[index].value, keys[index + 1].value, blend);
}

Vec3 sampleVector(const std::vector<Keyframe<Vec3>>& keys, float time) {
  if (keys.empty()) return Vec3(0.0f);
  const auto [index, blend] = locate(keys, time);
  if (blend <= 0.0f) return keys[index].value;
  return lerp(keys[index].value, keys[index + 1].value, blend);
}

}  // namespace platform
