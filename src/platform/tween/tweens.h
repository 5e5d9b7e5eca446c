// The tweening service: moves, turns, scales and recolours objects from where they are to
// a target over a time, with an ease, a start delay, loops and callbacks on start and on
// completion. It steps in real time, once a frame, so menus animate with the game paused.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"
#include "platform/tween/ease.h"

namespace platform {

class CanvasGroup;
class Image;
class SceneObject;
class Tweens;
struct Tween;

class TweenHandle {
 public:
  TweenHandle() = default;
  bool valid() const;
  std::uint64_t id() const { return id_; }
  friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.id_ == b.id_; }

  TweenHandle& setDelay(float seconds);
  TweenHandle& setEase(Ease curve);
  TweenHandle& setOnePass();
  // There and back counts as one loop; -1 loops without end.
  TweenHandle& setLoopPingPong(int loops);
  // Starts again from the beginning each pass; -1 without end.
  TweenHandle& setLoopClamp(int loops);
  TweenHandle& setRepeat(int passes);
  // One completion per tween: setting it again replaces it.
  TweenHandle& setOnComplete(std::function<void()> call);
  TweenHandle& setOnStart(std::function<void()> call);
  // Starts from these Euler angles as written (-30 to 30 turns 60 degrees), where a
  // rotation read back would name the same pose by other angles.
  TweenHandle& setFromAngles(Vec3 euler);

 private:
  friend class Tweens;
  TweenHandle(Tweens* owner, std::uint64_t id) : owner_(owner), id_(id) {}
  Tween* find() const;
  Tweens* owner_ = nullptr;
  std::uint64_t id_ = 0;
};

class Tweens {
 public:
  Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;
  ~Tweens();

  // World position (for screen elements, screen pixels).
  TweenHandle move(SceneObject& object, Vec3 to, float seconds);
  // World rotation, by Euler angles: from the object's rotation the short way round each
  // axis, or from the angles given by setFromAngles.
  TweenHandle rotate(SceneObject& object, Vec3 eulerTo, float seconds);
  // Turns about an axis of the object's own by `degrees` over the time.
  TweenHandle rotateAround(SceneObject& object, Vec3 localAxis, float degrees, float seconds);
  // Local scale.
  TweenHandle scale(SceneObject& object, Vec3 to, float seconds);
  TweenHandle colour(Image& image, Vec4 to, float seconds);
  TweenHandle alpha(CanvasGroup& group, float to, float seconds);

  // Stops every tween of the object, without calling their completions.
  void cancel(SceneObject& object);
  bool isTweening(const SceneObject& object) const;
  std::size_t count() const;

  // Engine use.
  void advance(float realSeconds);

 private:
  friend class TweenHandle;
  TweenHandle add(std::unique_ptr<Tween> tween);
  Tween* find(std::uint64_t id) const;

  std::vector<std::unique_ptr<Tween>> tweens_;
  std::uint64_t nextId_ = 1;
};

}  // namespace platform
