/*
 * Turns clicks on the settings panel and its sub-panels into pushes and pops on the widget stack.
 * The settings panel pushes a sub-panel over itself, and the sub-panel later pops itself by id,
 * which gives the settings panel its input back because Show makes a widget interactable. Without
 * a manager the clicks do nothing. SettingButton stands apart from the stack and drives an actor
 * from a toggle.
 */
#include "widgets/settings_widgets.h"

#include "widgets/menu_widgets.h"
#include "widgets/widget_manager.h"

namespace Orvix::Widget {

namespace {
void push(platform::Engine& engine, WidgetName id) {
  // The settings panel stays in view underneath, but takes no input.
  if (WidgetManager* manager = widgetManager(engine)) manager->Push(id, false, true, false, false);
}
// The false concerns only the panel being revealed, which appears without its show animation; the
// closing panel still plays its hide.
void pop(platform::Engine& engine, WidgetName id) {
  if (WidgetManager* manager = widgetManager(engine)) manager->Pop(id, false);
}
}  // namespace

void wSetting::Awake() {
  audio_.bind(m_audioButton.get(), [this] { OnAudioButtonClick(); });
  game_.bind(m_gameButton.get(), [this] { OnGameButtonClick(); });
  save_.bind(m_saveButton.get(), [this] { OnSaveButtonClick(); });
  close_.bind(m_closeButton.get(), [this] { OnCloseButtonClick(); });
}

void wSetting::onDestroyed() {
  audio_.unbind();
  game_.unbind();
  save_.unbind();
  close_.unbind();
}

void wSetting::OnAudioButtonClick() {
  push(engine(), WidgetName::AudioSetting);
}
void wSetting::OnGameButtonClick() {
  push(engine(), WidgetName::GameSetting);
}
void wSetting::OnSaveButtonClick() {
  push(engine(), WidgetName::SaveSetting);
}

void wSetting::OnCloseButtonClick() {
  if (WidgetManager* manager = widgetManager(engine())) manager->Pop(false);
}

// The handler calls a virtual method, so one binding serves all the subclasses. Each subclass must
// call this from its own Awake, or its close button stays dead.
void ClosingWidget::bindClose() {
  close_.bind(m_closeButton.get(), [this] { OnCloseButtonClick(); });
}

void wAudioSettings::OnCloseButtonClick() {
  pop(engine(), WidgetName::AudioSetting);
}
void wGameSettings::OnCloseButtonClick() {
  pop(engine(), Id());
}

// Pops whatever is on top rather than this widget by id, so it relies on the pop-up being the top
// entry.
void wPopUp::OnCloseButtonClick() {
  if (WidgetManager* manager = widgetManager(engine())) manager->Pop(false);
}

void wSaveChanges::Awake() {
  yes_.bind(m_yesButton.get(), [this] { OnYesButtonClick(); });
  no_.bind(m_noButton.get(), [this] { OnNoButtonClick(); });
}

void wSaveChanges::onDestroyed() {
  yes_.unbind();
  no_.unbind();
}

void wSaveChanges::OnYesButtonClick() {
  pop(engine(), WidgetName::SaveSetting);
}
void wSaveChanges::OnNoButtonClick() {
  pop(engine(), WidgetName::SaveSetting);
}

void SettingButton::OnToggleSet(bool value) {
  Orvix::Actor::Actor* actor = ToggleButtonActor.get();
  if (!actor) return;
  if (value) {
    actor->PerformActing();
  } else {
    actor->PerformReverseActing();
  }
}

}  // namespace Orvix::Widget
