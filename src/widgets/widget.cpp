/*
 * Shows and hides a panel by switching its object on or off around optional tweens, and finds its
 * WidgetTween and canvas group on demand. Show restores input every time, which undoes what a push
 * over the panel took away; Hide leaves input alone. Listeners hear OnShow and OnHide before
 * anything changes.
 */
#include "widgets/widget.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/world.h"

namespace Orvix::Widget {

void Widget::Awake() {
  if (WidgetTween* animations = object().getComponent<WidgetTween>()) m_tween = animations;
}

// Looks again while none is held, so a subclass whose Awake skips the base still gets its
// animations. The pointer leads into the component and must not outlive it.
Orvix::Widget::Tweens* Widget::Tweens() {
  if (!m_tween) m_tween = object().getComponent<WidgetTween>();
  return m_tween ? &m_tween->TweenData : nullptr;
}

platform::CanvasGroup* Widget::CanvasGroup() {
  if (!m_canvasGroup) m_canvasGroup = object().getComponent<platform::CanvasGroup>();
  if (!m_canvasGroup)
    engine().log().debug("<color=red>Attach CanvasGroup with Widget GameObject:</color>");
  return m_canvasGroup.get();
}

void Widget::setInteractable(bool interactable) {
  if (platform::CanvasGroup* group = CanvasGroup()) group->interactable = interactable;
}

void Widget::Show(bool IsPlayTween) {
  OnShow.invoke();
  // Shown again while its hide still plays: that hide must not switch it off at its end.
  engine().tweens().cancel(object());
  object().setActive(true);
  if (IsPlayTween) {
    if (Orvix::Widget::Tweens* animations = Tweens()) animations->PerformOnShowTweens(object());
  }
  m_isActive = true;
  setInteractable(true);
}

void Widget::Hide(bool IsPlayTween) {
  OnHide.invoke();
  Orvix::Widget::Tweens* animations = IsPlayTween ? Tweens() : nullptr;
  if (animations && (animations->IsPosition || animations->IsScale || animations->IsRotation)) {
    // The callback runs after this call has returned, so it holds a reference that reads null if
    // the panel is destroyed meanwhile.
    platform::ObjectRef self(&object());
    animations->PerformOnHideTweens(object(), [self] {
      if (platform::SceneObject* panel = self.get()) panel->setActive(false);
    });
  } else {
    // Nothing to play (or not asked to): the panel goes at once rather than lingering.
    object().setActive(false);
  }
  // Cleared at once, even though the object stays switched on until a playing hide ends.
  m_isActive = false;
}

void Widget::DestroyWidget() {
  engine().world().destroy(object());
}

}  // namespace Orvix::Widget
