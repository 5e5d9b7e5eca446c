/*
 * Turns a widget's tween settings into running engine animations. Showing puts the object at its
 * start value and animates it to the target. Hiding animates from wherever the object stands to
 * the end values, and keeps the handle in m_handler. Every step gets its tween from the engine
 * that owns the object and passes it through finish, which gives all of them the same ease.
 */
#include "widgets/widget_tween.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/tween/tweens.h"

namespace Orvix::Widget {

platform::Vec3 onScreen(const platform::SceneObject& obj, platform::Vec3 fractions) {
  // Sizes are read at each call, so a position follows the screen as it is then: fractions (0.5,
  // 1) on 1920 by 1080 give (960, 1080).
  const platform::Screen& screen = obj.engine().screen();
  return {static_cast<float>(screen.width) * fractions.x,
          static_cast<float>(screen.height) * fractions.y, fractions.z};
}

namespace {
platform::Tweens& tweening(platform::SceneObject& obj) {
  return obj.engine().tweens();
}
}  // namespace

platform::TweenHandle Tweens::finish(platform::TweenHandle handle, Callback OnTweenEnd) {
  handle.setEase(TweenType);
  // An empty callback is never handed over, so the handle's completion is left alone.
  if (OnTweenEnd) handle.setOnComplete(std::move(OnTweenEnd));
  return handle;
}

void Tweens::DoPositionTween(platform::SceneObject& obj, Callback OnTweenEnd, const Callback&) {
  obj.transform().setPosition(onScreen(obj, sPosition.From));
  finish(tweening(obj).move(obj, onScreen(obj, sPosition.To), sPosition.Time),
         std::move(OnTweenEnd));
}

void Tweens::DoScaleTween(platform::SceneObject& obj, Callback OnTweenEnd, const Callback&) {
  obj.transform().setLocalScale(sScale.From);
  finish(tweening(obj).scale(obj, sScale.To, sScale.Time), std::move(OnTweenEnd));
}

void Tweens::DoRotationTween(platform::SceneObject& obj, Callback OnTweenEnd, const Callback&) {
  obj.transform().setEulerAngles(sRotation.From);
  // The tween is told its start angles outright, so it need not rely on angles read back from the
  // transform.
  finish(tweening(obj).rotate(obj, sRotation.To, sRotation.Time).setFromAngles(sRotation.From),
         std::move(OnTweenEnd));
}

void Tweens::EndDoPositionTween(platform::SceneObject& obj, Callback OnTweenEnd, const Callback&) {
  // The duration is the show move's; hiding has no time of its own.
  m_handler = finish(tweening(obj).move(obj, onScreen(obj, ePosition), sPosition.Time),
                     std::move(OnTweenEnd));
}

void Tweens::EndDoScaleTween(platform::SceneObject& obj, Callback OnTweenEnd, const Callback&) {
  m_handler = finish(tweening(obj).scale(obj, eScale, sScale.Time), std::move(OnTweenEnd));
}

void Tweens::EndDoRotationTween(platform::SceneObject& obj, Callback OnTweenEnd, const Callback&) {
  m_handler = finish(tweening(obj).rotate(obj, eRotation, sRotation.Time), std::move(OnTweenEnd));
}

void Tweens::PerformOnShowTweens(platform::SceneObject& obj) {
  if (IsPosition) DoPositionTween(obj);
  if (IsScale) DoScaleTween(obj);
  if (IsRotation) DoRotationTween(obj);
}

// The order decides which handle m_handler ends with: rotation over scale over position, among
// those switched on.
void Tweens::PerformOnHideTweens(platform::SceneObject& obj, const Callback& callBack) {
  if (IsPosition) EndDoPositionTween(obj, callBack);
  if (IsScale) EndDoScaleTween(obj, callBack);
  if (IsRotation) EndDoRotationTween(obj, callBack);
}

}  // namespace Orvix::Widget
