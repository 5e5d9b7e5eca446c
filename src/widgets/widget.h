// A pop-up panel of the widget stack: shown and hidden with its animations (a WidgetTween
// on the same object) and made interactable through its canvas group.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui/event.h"
#include "widgets/widget_name.h"
#include "widgets/widget_tween.h"

namespace platform {
class CanvasGroup;
}

namespace Orvix::Widget {

using WidgetEvent = platform::Event<>;

class IWidget {
 public:
  virtual ~IWidget() = default;
  virtual WidgetName Id() const = 0;
  virtual void setId(WidgetName id) = 0;
  virtual bool IsActive() const = 0;
  virtual void setIsActive(bool active) = 0;
  virtual bool IsPoolOnLoad() const = 0;
  virtual void setIsPoolOnLoad(bool pooled) = 0;
  // The show and hide animations, or null.
  virtual Orvix::Widget::Tweens* Tweens() = 0;
  virtual void setTweens(WidgetTween* animations) = 0;
  virtual void Init() = 0;
  virtual void Show(bool IsPlayTween) = 0;
  virtual void Hide(bool IsPlayTween) = 0;
  virtual void UpdateWidget() = 0;
  virtual void DestroyWidget() = 0;
};

class Widget : public platform::Component, public IWidget {
 public:
  WidgetName Id() const override { return m_id; }
  void setId(WidgetName id) override { m_id = id; }
  bool IsActive() const override { return m_isActive; }
  void setIsActive(bool active) override { m_isActive = active; }
  bool IsPoolOnLoad() const override { return m_isPool; }
  void setIsPoolOnLoad(bool pooled) override { m_isPool = pooled; }
  Orvix::Widget::Tweens* Tweens() override;
  void setTweens(WidgetTween* animations) override { m_tween = animations; }

  void Init() override {}
  void Show(bool IsPlayTween) override;
  void Hide(bool IsPlayTween) override;
  void UpdateWidget() override {}
  void DestroyWidget() override;

  // The canvas group on this object, or null (reported).
  platform::CanvasGroup* CanvasGroup();

  WidgetEvent OnShow;
  WidgetEvent OnHide;

 protected:
  void onCreated() override { Awake(); }
  // The creation step; the base takes the animations of this object.
  virtual void Awake();

 private:
  void setInteractable(bool interactable);

  WidgetName m_id = WidgetName::MainMenu;
  bool m_isActive = false;
  bool m_isPool = false;
  platform::Ref<WidgetTween> m_tween;
  platform::Ref<platform::CanvasGroup> m_canvasGroup;

  friend class WidgetManager;
};

}  // namespace Orvix::Widget
