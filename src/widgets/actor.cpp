/*
 * Animates an object's scale, rotation, position or colour between the From and To values in
 * ActorData. PerformActing and PerformReverseActing pick a routine by Type; it builds tweens
 * through timed, which adds the shared delay and ease, and hangs callbacks on them that raise
 * OnStop or keep IsActing up to date. Callbacks hold a Ref to the actor, since a tween may outlast
 * it. Disabling cancels the object's tweens, and enabling can start the acting again.
 */
#include "widgets/actor.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "widgets/widget_tween.h"

namespace Orvix::Actor {

using platform::Vec3;

namespace {
void stop(Actor& actor) {
  actor.OnStop.invoke();
}
void actingEnds(Actor& actor) {
  actor.ActorData.IsActing = false;
}
void stopAndEnd(Actor& actor) {
  actor.OnStop.invoke();
  actor.ActorData.IsActing = false;
}
void actingBegins(Actor& actor) {
  actor.ActorData.IsActing = true;
}
Vec3 xyz(platform::Vec4 v) {
  return Vec3(v);
}
}  // namespace

// The callback checks its Ref when it runs and does nothing if the actor is gone. The action is a
// plain function pointer, so a lambda passed here cannot capture.
std::function<void()> Actor::guarded(void (*action)(Actor&)) {
  platform::Ref<Actor> self(*this);
  return [self, action] {
    if (Actor* actor = self.get()) action(*actor);
  };
}

platform::CanvasGroup* Actor::groupToFade() {
  platform::CanvasGroup* group = object().getComponent<platform::CanvasGroup>();
  if (!group)
    engine().log().warning("Actor on " + object().name() +
                           " fades a canvas group it does not have");
  return group;
}

platform::TweenHandle Actor::timed(platform::TweenHandle handle) const {
  return handle.setDelay(ActorData.DelayTime).setEase(ActorData.TweenType);
}

void Actor::onFirstFrame() {
  if (ActorData.IsAutoPlay) PerformActing();
}

void Actor::onEnabled() {
  // While _onFirstRun is set, starting is left to onFirstFrame, so the acting is not begun twice;
  // PerformActing clears it, and later enabling plays again.
  if (!_onFirstRun && ActorData.IsAutoPlay) PerformActing();
}

void Actor::onDisabled() {
  engine().tweens().cancel(object());
}

void Actor::PerformActing() {
  if (!ActorData.IsActive) return;
  switch (Type) {
    case ActingType::Scale: DoScaleActing(); break;
    case ActingType::Rotation: DoRotationActing(); break;
    case ActingType::Position: DoPositionActing(); break;
    case ActingType::Color: DoColorActing(); break;
  }
  _onFirstRun = false;
}

void Actor::PerformReverseActing() {
  if (!ActorData.IsActive) return;
  switch (Type) {
    case ActingType::Scale: DoReverseScaleActing(); break;
    case ActingType::Rotation: DoReverseRotationActing(); break;
    case ActingType::Position: DoReversePositionActing(); break;
    case ActingType::Color: DoReverseColorActing(); break;
  }
}

// Works from its arguments, not ActorData, and takes From and To as they are, without the onScreen
// conversion that DoPositionActing applies.
void Actor::DoPositionTween(Vec3 From, Vec3 To, float Time, float Delay, platform::Ease Type) {
  transform().setPosition(From);
  engine()
      .tweens()
      .move(object(), To, Time)
      .setDelay(Delay)
      .setEase(Type)
      .setOnePass()
      .setOnComplete(guarded(stop));
}

// ---- scale ------------------------------------------------------------------------------

void Actor::scaleActing(Vec3 start, Vec3 end, void (*onLoopEnd)(Actor&)) {
  platform::TweenHandle tween = timed(engine().tweens().scale(object(), end, ActorData.Time));
  // Looping here is simply the absence of IsOnce; the choice does not ask IsLoop, as rotation and
  // colour do.
  const bool looping = !ActorData.IsOnce;
  const platform::Ref<Actor> self(*this);
  tween.setOnStart([self, start, looping] {
    if (!self) return;
    self->transform().setLocalScale(start);
    if (looping) self->ActorData.IsActing = true;
  });
  if (looping) {
    tween.setLoopPingPong(loops()).setOnComplete(guarded(onLoopEnd));
  } else {
    tween.setOnePass().setOnComplete(guarded(stop));
  }
}

void Actor::DoScaleActing() {
  OnStart.invoke();
  scaleActing(xyz(ActorData.From), xyz(ActorData.To), stopAndEnd);
}

// Swaps the ends and raises no OnStart. A looping reverse only clears IsActing when it ends, while
// a single pass still raises OnStop through scaleActing.
void Actor::DoReverseScaleActing() {
  scaleActing(xyz(ActorData.To), xyz(ActorData.From), actingEnds);
}

// ---- rotation ---------------------------------------------------------------------------

namespace {
// Puts the object at its first angles when the tween starts; acting is true for the loops, so a
// once-only turn leaves IsActing untouched.
std::function<void()> turnTo(platform::Ref<Actor> self, Vec3 euler, bool acting) {
  return [self, euler, acting] {
    if (!self) return;
    self->transform().setEulerAngles(euler);
    if (acting) self->ActorData.IsActing = true;
  };
}
}  // namespace

void Actor::DoRotationActing() {
  OnStart.invoke();
  platform::Tweens& tweens = engine().tweens();
  const platform::Ref<Actor> self(*this);
  const Vec3 from = xyz(ActorData.From), to = xyz(ActorData.To);
  if (ActorData.IsLoop && ActorData.LoopType == LoopType::StartOver) {
    // From.z counts turns in this branch: 2 gives -720 degrees about z in each pass, and To plays
    // no part.
    timed(tweens.rotateAround(object(), {0.0f, 0.0f, 1.0f}, -360.0f * ActorData.From.z,
                              ActorData.Time))
        .setRepeat(-1)
        .setOnStart(turnTo(self, from, true))
        .setOnComplete(guarded(stopAndEnd));
  } else if (ActorData.IsLoop) {
    timed(tweens.rotate(object(), to, ActorData.Time))
        .setFromAngles(from)
        .setLoopPingPong(-1)
        .setOnStart(turnTo(self, from, true))
        .setOnComplete(guarded(stopAndEnd));
  } else if (ActorData.IsOnce) {
    // IsLoop was tested first, so it wins when both flags are set; with neither, OnStart is raised
    // and nothing turns.
    timed(tweens.rotate(object(), to, ActorData.Time))
        .setFromAngles(from)
        .setLoopClamp(ActorData.TweenCount)
        .setOnStart(turnTo(self, from, false))
        .setOnComplete(guarded(stop));
  }
}

void Actor::DoReverseRotationActing() {
  if (!ActorData.IsOnce || ActorData.IsLoop) return;
  timed(engine().tweens().rotate(object(), xyz(ActorData.From), ActorData.Time))
      .setFromAngles(xyz(ActorData.To))
      .setLoopClamp(ActorData.TweenCount)
      .setOnStart(turnTo(platform::Ref<Actor>(*this), xyz(ActorData.To), false))
      .setOnComplete(guarded(stop));
}

// ---- position ---------------------------------------------------------------------------

void Actor::DoPositionActing() {
  OnStart.invoke();
  const Vec3 start = Widget::onScreen(object(), xyz(ActorData.From));
  const Vec3 target = Widget::onScreen(object(), xyz(ActorData.To));
  // Placed at once rather than in a start callback, so the object waits out any delay at its
  // starting point; _pos keeps that point for the reverse.
  transform().setPosition(start);
  _pos = start;
  platform::TweenHandle tween = timed(engine().tweens().move(object(), target, ActorData.Time));
  if (ActorData.IsOnce) {
    tween.setOnePass().setOnComplete(guarded(stop));
  } else if (ActorData.LoopType == LoopType::PingPong) {
    tween.setLoopPingPong(loops())
        .setOnStart(guarded(actingBegins))
        .setOnComplete(guarded(stopAndEnd));
  } else {
    // Starting over means the whole acting again, start callback and jump back included.
    tween.setOnePass().setOnComplete(guarded([](Actor& actor) { actor.DoPositionActing(); }));
  }
}

void Actor::DoReversePositionActing() {
  platform::Tweens& tweens = engine().tweens();
  if (ActorData.IsOnce) {
    // Runs from wherever the object now stands back to _pos, so DoPositionActing has to have set
    // it first. With no completion callback, OnStop is not raised.
    timed(tweens.move(object(), _pos, ActorData.Time)).setOnePass();
    return;
  }
  const Vec3 target = Widget::onScreen(object(), xyz(ActorData.To));
  timed(tweens.move(object(), target, ActorData.Time))
      .setLoopPingPong(loops())
      .setOnStart(guarded(actingBegins))
      .setOnComplete(guarded(actingEnds));
}

// ---- colour -----------------------------------------------------------------------------

namespace {
bool rgbDiffers(platform::Vec4 a, platform::Vec4 b) {
  return a.x != b.x || a.y != b.y || a.z != b.z;
}
}  // namespace

// Colour and fade are separate tweens: rgb goes to the Image, w to the CanvasGroup's alpha. From
// (1, 1, 1, 0) to (1, 1, 1, 1) leaves the image alone and fades the group from 0 to 1.
void Actor::colourTweens(bool endless) {
  platform::Tweens& tweens = engine().tweens();
  const auto passes = [&](platform::TweenHandle handle) {
    timed(handle).setOnComplete(guarded(stopAndEnd));
    if (endless) {
      handle.setLoopPingPong(-1);
    } else {
      handle.setOnePass();
    }
  };
  platform::Image* image = object().getComponent<platform::Image>();
  if (image && rgbDiffers(ActorData.To, ActorData.From)) {
    image->color = ActorData.From;
    passes(tweens.colour(*image, ActorData.To, ActorData.Time));
  }
  platform::CanvasGroup* group = groupToFade();
  if (!group) return;
  // Set even when both alphas match, so the group still takes From.w without a tween.
  group->alpha = ActorData.From.w;
  if (ActorData.To.w != ActorData.From.w)
    passes(tweens.alpha(*group, ActorData.To.w, ActorData.Time));
}

void Actor::DoColorActing() {
  OnStart.invoke();
  if (ActorData.IsLoop) {
    colourTweens(true);
  } else if (ActorData.IsOnce) {
    colourTweens(false);
  }
}

void Actor::DoReverseColorActing() {
  if (!ActorData.IsOnce || ActorData.IsLoop) return;
  platform::Tweens& tweens = engine().tweens();
  platform::Image* image = object().getComponent<platform::Image>();
  if (image && rgbDiffers(ActorData.To, ActorData.From)) {
    image->color = ActorData.To;
    timed(tweens.colour(*image, ActorData.From, ActorData.Time))
        .setOnePass()
        .setOnComplete(guarded(actingEnds));
  }
  // Tested before groupToFade, so an actor with no fade and no group draws no warning.
  if (ActorData.To.w == ActorData.From.w) return;
  platform::CanvasGroup* group = groupToFade();
  if (!group) return;
  // The fade starts from the group's present alpha; unlike the image's colour, it is not first set
  // to the To value.
  timed(tweens.alpha(*group, ActorData.From.w, ActorData.Time))
      .setOnePass()
      .setOnComplete(guarded(actingEnds));
}

}  // namespace Orvix::Actor
