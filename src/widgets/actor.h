// A designer-set animation of one screen element: it scales, turns, moves or recolours the
// element forward or back, once or in loops, and tells its listeners when it starts and
// stops. Turning it off stops its tweens where they are.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/tween/tweens.h"
#include "platform/ui/event.h"

namespace platform {
class CanvasGroup;
}

namespace Orvix::Actor {

enum class ActingType { Scale = 0, Rotation = 1, Position = 2, Color = 3 };
enum class LoopType { PingPong = 0, StartOver = 1 };

using ActorEvent = platform::Event<>;

struct ActorData {
  bool IsActive = false;
  bool IsActing = false;
  float Time = 0.0f;
  float DelayTime = 0.0f;
  int TweenCount = 0;
  bool IsAutoPlay = false;
  bool IsLoop = false;
  bool IsOnce = false;
  platform::Ease TweenType = platform::Ease::Linear;
  Orvix::Actor::LoopType LoopType = LoopType::PingPong;
  // Scale xyz, Euler angles xyz, position (x, y as fractions of the screen, z as it is) or
  // colour rgba, by the acting type.
  platform::Vec4 From{0.0f};
  platform::Vec4 To{0.0f};
};

class Actor : public platform::Component {
 public:
  ActingType Type = ActingType::Scale;
  Orvix::Actor::ActorData ActorData;
  ActorEvent OnStart;
  ActorEvent OnStop;

  void PerformActing();
  void PerformReverseActing();
  // From `From` (a world position) to `To`, one pass; tells OnStop at the end.
  void DoPositionTween(platform::Vec3 From, platform::Vec3 To, float Time, float Delay,
                       platform::Ease Type);

  void DoScaleActing();
  void DoRotationActing();
  void DoPositionActing();
  void DoColorActing();
  void DoReverseScaleActing();
  void DoReverseRotationActing();
  void DoReversePositionActing();
  void DoReverseColorActing();

  bool onFirstRun() const { return _onFirstRun; }
  platform::Vec3 startPosition() const { return _pos; }

 protected:
  void onFirstFrame() override;
  void onEnabled() override;
  void onDisabled() override;

 private:
  // The actor's timing and ease on a new tween.
  platform::TweenHandle timed(platform::TweenHandle handle) const;
  // The endless ping-pong count when looping, else the designer's count.
  int loops() const { return ActorData.IsLoop ? -1 : ActorData.TweenCount; }
  // Calls `action` on this actor if it is still there when the tween calls back.
  std::function<void()> guarded(void (*action)(Actor&));
  // The canvas group a colour acting fades, or null (reported).
  platform::CanvasGroup* groupToFade();
  void colourTweens(bool endless);
  // From `start` to `end`, once or ping-ponging; a loop's completion calls `onLoopEnd`.
  void scaleActing(platform::Vec3 start, platform::Vec3 end, void (*onLoopEnd)(Actor&));

  bool _onFirstRun = true;
  platform::Vec3 _pos{0.0f};
};

}  // namespace Orvix::Actor
