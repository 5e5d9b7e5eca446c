/*
 * Turns the frame's input into pointer state and records what the controls draw. beginFrame comes
 * first: it empties the draw list and flips touches and mouse to a top-left origin. beginPass then
 * sets the pass, and only in Repaint do the controls append commands and answer clicks. Those
 * clicks are read from releases_, which joins fingers lifted this frame with points queued through
 * clickAt since the last beginFrame.
 */
#include "platform/gui/immediate_gui.h"

#include "platform/engine.h"
#include "platform/input.h"

namespace platform {

bool ImmediateGui::recording() const {
  return pass_ == GuiPass::Repaint;
}

void ImmediateGui::drawTexture(const Rect& rect, std::shared_ptr<const Texture> texture) {
  if (recording())
    drawList_.push_back({GuiDrawCommand::Kind::Texture, rect, color, std::move(texture), {}});
}

void ImmediateGui::label(const Rect& rect, const std::string& text) {
  if (recording()) drawList_.push_back({GuiDrawCommand::Kind::Label, rect, color, nullptr, text});
}

bool ImmediateGui::clicked(const Rect& rect) const {
  for (const Release& release : releases_) {
    // Both ends must lie inside, so a finger that slides onto or off the control before lifting
    // does not click it.
    if (rect.contains(release.down) && rect.contains(release.up)) return true;
  }
  return false;
}

bool ImmediateGui::held(const Rect& rect) const {
  for (const Vec2& at : heldAt_) {
    if (rect.contains(at)) return true;
  }
  return false;
}

bool ImmediateGui::hovered(const Rect& rect) const {
  return mouseAt_ && rect.contains(*mouseAt_);
}

bool ImmediateGui::button(const Rect& rect, const std::string& text) {
  if (!recording()) return false;
  drawList_.push_back(
      {GuiDrawCommand::Kind::Button, rect, color, nullptr, text, false, held(rect), hovered(rect)});
  return clicked(rect);
}

bool ImmediateGui::toggle(const Rect& rect, bool value, const std::string& text) {
  if (!recording()) return value;
  // The command below carries the flipped value, so the new state is drawn in the frame of the
  // click.
  const bool after = clicked(rect) ? !value : value;
  drawList_.push_back(
      {GuiDrawCommand::Kind::Toggle, rect, color, nullptr, text, after, held(rect), hovered(rect)});
  return after;
}

void ImmediateGui::beginFrame(const Input& input, int screenHeight) {
  drawList_.clear();
  releases_ = std::move(keyClicks_);
  // A moved-from vector has unspecified contents, so it is emptied before new clicks are queued.
  keyClicks_.clear();
  heldAt_.clear();
  color = Vec4(1.0f);
  const float height = static_cast<float>(screenHeight);
  mouseAt_.reset();
  if (input.mouseInWindow())
    mouseAt_ = Vec2(input.mousePosition().x, height - input.mousePosition().y);
  for (const Touch& touch : input.touches()) {
    // With a height of 720, a touch at y 700 lands at 20.
    const Vec2 at(touch.position.x, height - touch.position.y);
    if (touch.phase == TouchPhase::Began) downAt_[touch.fingerId] = at;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      const auto down = downAt_.find(touch.fingerId);
      if (down != downAt_.end() && touch.phase == TouchPhase::Ended)
        releases_.push_back({down->second, at});
      // A canceled finger is forgotten too, but leaves no release and so clicks nothing.
      if (down != downAt_.end()) downAt_.erase(down);
    } else {
      heldAt_.push_back(at);
    }
  }
}

void ImmediateGui::beginPass(GuiPass pass) {
  pass_ = pass;
  color = Vec4(1.0f);
}

}  // namespace platform
