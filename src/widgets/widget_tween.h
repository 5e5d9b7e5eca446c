// A widget's show and hide animations: a move (x, y in fractions of the screen), a scale
// and a rotation, each switched on or off, all with one ease.
#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/tween/tweens.h"

namespace platform {
class SceneObject;
}

namespace Orvix::Widget {

struct Vec3Tween {
  float Time = 0.0f;
  platform::Vec3 To{0.0f};
  platform::Vec3 From{0.0f};
};

class Tweens {
 public:
  using Callback = std::function<void()>;

  Vec3Tween sPosition;
  Vec3Tween sRotation;
  Vec3Tween sScale;
  platform::Vec3 ePosition{0.0f};
  platform::Vec3 eRotation{0.0f};
  platform::Vec3 eScale{0.0f};
  bool IsPosition = false;
  bool IsScale = false;
  bool IsRotation = false;
  platform::Ease TweenType = platform::Ease::OutBounce;

  void PerformOnShowTweens(platform::SceneObject& obj);
  // `callBack` (may be empty) completes each hide animation started.
  void PerformOnHideTweens(platform::SceneObject& obj, const Callback& callBack);
  // The last hide animation started; invalid when none has been.
  platform::TweenHandle GetTweenHandler() const { return m_handler; }

  // The steps one by one; `OnTweenEnd`, when given, completes the animation.
  void DoPositionTween(platform::SceneObject& obj, Callback OnTweenEnd = {},
                       const Callback& OnTweenStart = {});
  void DoScaleTween(platform::SceneObject& obj, Callback OnTweenEnd = {},
                    const Callback& OnTweenStart = {});
  void DoRotationTween(platform::SceneObject& obj, Callback OnTweenEnd = {},
                       const Callback& OnTweenStart = {});
  void EndDoPositionTween(platform::SceneObject& obj, Callback OnTweenEnd = {},
                          const Callback& OnTweenStart = {});
  void EndDoScaleTween(platform::SceneObject& obj, Callback OnTweenEnd = {},
                       const Callback& OnTweenStart = {});
  void EndDoRotationTween(platform::SceneObject& obj, Callback OnTweenEnd = {},
                          const Callback& OnTweenStart = {});

 private:
  platform::TweenHandle finish(platform::TweenHandle handle, Callback OnTweenEnd);

  platform::TweenHandle m_handler;
};

class WidgetTween : public platform::Component {
 public:
  Tweens TweenData;
};

// A point given as fractions of the screen in x and y (z as it is), in screen pixels.
platform::Vec3 onScreen(const platform::SceneObject& obj, platform::Vec3 fractions);

}  // namespace Orvix::Widget
