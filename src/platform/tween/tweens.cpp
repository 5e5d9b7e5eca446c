/*
 * Animates scene objects, images and canvas groups over time. A tween is stored under an id and
 * adjusted through a TweenHandle, which looks it up by that id on each call. advance drives the
 * tweens: it uses up the delay, reads the start value on the first step, applies the eased value
 * and counts passes. Tweens that end, are cancelled or lose their target are first marked
 * finished, and advance removes them after its loop, so callbacks may add or cancel tweens
 * meanwhile.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace platform {

enum class TweenKind { Move, Rotate, RotateAround, Scale, Colour, Alpha };
enum class TweenLoop { Once, PingPong, Clamp };

// What from and to hold depends on the kind: a position, Euler angles, a scale, a colour, or an
// alpha in x alone. RotateAround works from axis and degrees instead.
struct Tween {
  std::uint64_t id = 0;
  TweenKind kind = TweenKind::Move;
  ObjectRef object;
  Ref<Image> image;
  Ref<CanvasGroup> group;
  Vec4 from{0.0f};
  Vec4 to{0.0f};
  Vec3 axis{0.0f, 1.0f, 0.0f};
  float degrees = 0.0f;
  float turned = 0.0f;  // of `degrees`, how much this pass has applied
  float duration = 0.0f;
  float delay = 0.0f;
  float elapsed = 0.0f;
  Ease curve = Ease::Linear;
  TweenLoop loop = TweenLoop::Once;
  int loops = 1;
  int loopsDone = 0;
  bool forward = true;
  bool fromGiven = false;
  bool started = false;
  bool finished = false;
  std::function<void()> onStart;
  std::function<void()> onComplete;

  // Must be true before current or apply is called, since both follow this same reference without
  // a check.
  bool targetAlive() const {
    if (kind == TweenKind::Colour) return static_cast<bool>(image);
    if (kind == TweenKind::Alpha) return static_cast<bool>(group);
    return static_cast<bool>(object);
  }

  Vec4 current() const {
    switch (kind) {
      case TweenKind::Move: return Vec4(object->transform().position(), 0.0f);
      case TweenKind::Rotate: return Vec4(object->transform().eulerAngles(), 0.0f);
      case TweenKind::Scale: return Vec4(object->transform().localScale(), 0.0f);
      case TweenKind::Colour: return image->color;
      case TweenKind::Alpha: return Vec4(group->alpha, 0.0f, 0.0f, 0.0f);
      case TweenKind::RotateAround: return Vec4(0.0f);
    }
    return Vec4(0.0f);
  }

  // Where the tween starts: as given, or the target's value now (angles the short way).
  Vec4 start() const {
    if (fromGiven) return from;
    Vec4 value = current();
    // From 10 to 350 degrees, remainder(-340, 360) is 20, so the start becomes 370 and the turn is
    // 20 degrees, not 340.
    if (kind == TweenKind::Rotate) {
      for (int axis = 0; axis < 3; ++axis)
        value[axis] = to[axis] + std::remainder(value[axis] - to[axis], 360.0f);
    }
    return value;
  }

  void apply(float eased) {
    const Vec4 value = from + (to - from) * eased;
    switch (kind) {
      case TweenKind::Move: object->transform().setPosition(Vec3(value)); break;
      case TweenKind::Rotate: object->transform().setEulerAngles(Vec3(value)); break;
      case TweenKind::Scale: object->transform().setLocalScale(Vec3(value)); break;
      case TweenKind::Colour: image->color = value; break;
      case TweenKind::Alpha: group->alpha = value.x; break;
      case TweenKind::RotateAround: {
        // Only the part not yet applied is turned: going from 0.25 to 0.5 of 90 degrees adds 22.5.
        // Turns made by other code in between are kept.
        const float angle = degrees * eased;
        object->transform().rotate(axis, angle - turned, Space::Self);
        turned = angle;
        break;
      }
    }
  }

  // Ends a pass; true when the whole tween is done.
  bool passEnded() {
    elapsed = 0.0f;
    turned = 0.0f;
    if (loop == TweenLoop::Once) return true;
    if (loop == TweenLoop::PingPong) {
      forward = !forward;
      if (!forward) return false;  // on the way back
    }
    // A PingPong loop is two passes, so 2 loops make four. The count is checked after a loop, so 0
    // still plays one, and a negative number never ends.
    ++loopsDone;
    return loops >= 0 && loopsDone >= loops;
  }
};

// Defined here, where Tween is complete, as destroying the unique_ptr list needs the full type.
Tweens::Tweens() = default;
Tweens::~Tweens() = default;

bool TweenHandle::valid() const {
  return find() != nullptr;
}

// Null for a default handle and for a tween that has finished, which makes the setters do nothing.
// The Tweens object must outlive its handles.
Tween* TweenHandle::find() const {
  return owner_ ? owner_->find(id_) : nullptr;
}

// A delay set on a tween already running pauses it, and it then goes on from where it was.
TweenHandle& TweenHandle::setDelay(float seconds) {
  if (Tween* tween = find()) tween->delay = std::max(0.0f, seconds);
  return *this;
}

TweenHandle& TweenHandle::setEase(Ease curve) {
  if (Tween* tween = find()) tween->curve = curve;
  return *this;
}

TweenHandle& TweenHandle::setOnePass() {
  if (Tween* tween = find()) {
    tween->loop = TweenLoop::Once;
    tween->loops = 1;
  }
  return *this;
}

TweenHandle& TweenHandle::setLoopPingPong(int loops) {
  if (Tween* tween = find()) {
    tween->loop = TweenLoop::PingPong;
    tween->loops = loops;
  }
  return *this;
}

TweenHandle& TweenHandle::setLoopClamp(int loops) {
  if (Tween* tween = find()) {
    tween->loop = TweenLoop::Clamp;
    tween->loops = loops;
  }
  return *this;
}

TweenHandle& TweenHandle::setRepeat(int passes) {
  return setLoopClamp(passes);
}

TweenHandle& TweenHandle::setOnComplete(std::function<void()> call) {
  if (Tween* tween = find()) tween->onComplete = std::move(call);
  return *this;
}

TweenHandle& TweenHandle::setOnStart(std::function<void()> call) {
  if (Tween* tween = find()) tween->onStart = std::move(call);
  return *this;
}

TweenHandle& TweenHandle::setFromAngles(Vec3 euler) {
  if (Tween* tween = find(); tween && tween->kind == TweenKind::Rotate) {
    tween->from = Vec4(euler, 0.0f);
    tween->fromGiven = true;
  }
  return *this;
}

// Ids count up from 1 and aren't reused, so an old handle finds nothing instead of a newer tween.
TweenHandle Tweens::add(std::unique_ptr<Tween> tween) {
  tween->id = nextId_++;
  const std::uint64_t id = tween->id;
  tweens_.push_back(std::move(tween));
  return TweenHandle(this, id);
}

Tween* Tweens::find(std::uint64_t id) const {
  for (const auto& tween : tweens_) {
    if (tween->id == id && !tween->finished) return tween.get();
  }
  return nullptr;
}

namespace {
std::unique_ptr<Tween> makeTween(TweenKind kind, SceneObject& object, Vec4 to, float seconds) {
  auto tween = std::make_unique<Tween>();
  tween->kind = kind;
  // Set for colour and alpha tweens as well, since cancel and isTweening match on the object.
  tween->object = &object;
  tween->to = to;
  tween->duration = std::max(0.0f, seconds);
  return tween;
}
}  // namespace

TweenHandle Tweens::move(SceneObject& object, Vec3 to, float seconds) {
  return add(makeTween(TweenKind::Move, object, Vec4(to, 0.0f), seconds));
}

TweenHandle Tweens::rotate(SceneObject& object, Vec3 eulerTo, float seconds) {
  return add(makeTween(TweenKind::Rotate, object, Vec4(eulerTo, 0.0f), seconds));
}

TweenHandle Tweens::rotateAround(SceneObject& object, Vec3 localAxis, float degrees,
                                 float seconds) {
  auto tween = makeTween(TweenKind::RotateAround, object, Vec4(0.0f), seconds);
  tween->axis = localAxis;
  tween->degrees = degrees;
  return add(std::move(tween));
}

TweenHandle Tweens::scale(SceneObject& object, Vec3 to, float seconds) {
  return add(makeTween(TweenKind::Scale, object, Vec4(to, 0.0f), seconds));
}

TweenHandle Tweens::colour(Image& image, Vec4 to, float seconds) {
  auto tween = makeTween(TweenKind::Colour, image.object(), to, seconds);
  tween->image = &image;
  return add(std::move(tween));
}

TweenHandle Tweens::alpha(CanvasGroup& group, float to, float seconds) {
  auto tween = makeTween(TweenKind::Alpha, group.object(), Vec4(to, 0.0f, 0.0f, 0.0f), seconds);
  tween->group = &group;
  return add(std::move(tween));
}

void Tweens::cancel(SceneObject& object) {
  for (auto& tween : tweens_) {
    // Marked, not erased, as this may run inside a callback while advance walks the list.
    if (tween->object == &object) tween->finished = true;
  }
}

bool Tweens::isTweening(const SceneObject& object) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& tween) {
    return !tween->finished && tween->object.get() == &object;
  });
}

std::size_t Tweens::count() const {
  return static_cast<std::size_t>(std::count_if(
      tweens_.begin(), tweens_.end(), [](const auto& tween) { return !tween->finished; }));
}

void Tweens::advance(float realSeconds) {
  // Tweens made by callbacks during this step wait for the next one.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The reference holds even if a callback grows the vector, because each Tween has its own
    // allocation.
    Tween& tween = *tweens_[i];
    if (tween.finished) continue;
    if (!tween.targetAlive()) {
      tween.finished = true;
      continue;
    }
    float step = realSeconds;
    if (tween.delay > 0.0f) {
      tween.delay -= step;
      if (tween.delay > 0.0f) continue;
      // The time left over after the delay goes to the tween: 0.1 s of delay and a 0.25 s step
      // leave 0.15 s.
      step = -tween.delay;
      tween.delay = 0.0f;
    }
    if (!tween.started) {
      tween.started = true;
      if (tween.onStart) tween.onStart();
      // The callback may have cancelled the tween or destroyed its target.
      if (tween.finished || !tween.targetAlive()) continue;
      // Read now, not when the tween was made, so changes during the delay or by onStart count.
      tween.from = tween.start();
    }
    tween.elapsed += step;
    const float t = tween.duration > 0.0f ? std::min(tween.elapsed / tween.duration, 1.0f) : 1.0f;
    // The way back runs the same curve in reverse, so its slow and fast stretches stay at the same
    // ends.
    tween.apply(ease(tween.curve, tween.forward ? t : 1.0f - t));
    if (t < 1.0f || !tween.passEnded()) continue;
    // Set before the callback, so that isTweening and the handle already see the tween as over.
    tween.finished = true;
    if (auto done = std::move(tween.onComplete)) done();
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->finished; });
}

}  // namespace platform
