// Touching the ball (taking it, or tackling for it), the head that follows the ball, and
// the shot-power and stamina bars, drawn and drained on every GUI pass.
#include <algorithm>

#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "match/match_on.h"
#include "match/match_statistics.h"
#include "platform/engine.h"
#include "platform/gui/immediate_gui.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "players/clip_names.h"
#include "players/player_script.h"

namespace game {

using platform::Vec3;

void Player_Script::onContactStay(const platform::Contact& contact) {
  if (!contact.otherObject.hasTag(kBallTag) || temporallyUnselectable) return;
  Sphere* ball = sphere.get();
  if (!ball) return;
  // A held ball (in a keeper's hands, or a taker's) is nobody else's to touch.
  if (const platform::RigidBody* body = ball->body(); body && body->isKinematic()) return;
  InGameState_Script* ref = inGame.get();
  if (ref) ref->lastTouched = &object();
  // Out of play it may still roll into him, but it is nobody's to take or dribble.
  if (ref && ref->ballIsDead()) return;

  Player_Script* owner = footballer(ball->owner);

  if (owner && owner->object().tag() != object().tag()) {
    touchOpponentsBall(*owner);
    return;
  }
  if (transform().inverseTransformPoint(ball->transform().position()).y < controlHeight) {
    if (platform::RigidBody* body = ball->body()) body->setRotation(platform::identityRotation());
    ball->owner = &object();
    if (object().hasTag(kAwayTeamTag)) state = Player_State::OPONENT_ATTACK;
  }
}

void Player_Script::touchOpponentsBall(Player_Script& owner) {
  if (mayTackle(*sphere) && !owner.shielded()) tackle(owner);
}

void Player_Script::reachForBall() {
  Sphere* ball = sphere.get();
  if (tackleReach <= 0.0f || !ball || temporallyUnselectable) return;
  if (state != Player_State::STOLE_BALL && state != Player_State::CONTROLLING) return;
  Player_Script* owner = footballer(ball->owner);
  if (!owner || owner->object().tag() == object().tag()) return;
  const Vec3 feet = transform().position();
  const Vec3 at = ball->transform().position();
  if (platform::length(Vec3(at.x - feet.x, 0.0f, at.z - feet.z)) > tackleReach) return;
  if (!mayTackle(*ball) || owner->shielded()) return;
  if (InGameState_Script* ref = inGame.get()) ref->lastTouched = &object();
  tackle(*owner);
}

// The pass button doubles as the tackle button for the user's team: held, or, where the
// controls ask for timing, pressed just before the touch (once a press). The computer's
// footballers go in on every touch, or once in a while.
bool Player_Script::mayTackle(const Sphere& ball) const {
  // A team-mate helping the user defends as the computer's chaser does.
  const bool helping = isHome() && state == Player_State::STOLE_BALL;
  if (isHome() && !helping)
    return tackleWindow > 0.0f ? ball.freshPassPress(tackleWindow) : ball.bPassButton;
  return sinceTackle_ >= tackleCooldown;
}

void Player_Script::tackle(Player_Script& owner) {
  platform::Random& random = engine().random();
  const float r1 = random.unit();
  const float r2 = random.unit();
  sinceTackle_ = 0.0f;
  if (isHome() && tackleWindow > 0.0f) sphere->takePassPress();
  // An owner with his back to the tackler shields the ball.
  const bool fromBehind = owner.transform().inverseTransformPoint(transform().position()).z < 0.0f;
  const float shield = fromBehind ? owner.behindBonus : 0.0f;
  const bool won = !(Strong + r1 < owner.Strong + r2 + shield);
  if (InGameState_Script* ref = inGame.get()) {
    if (auto* statistics = ref->object().getComponent<MatchStatistics>())
      statistics->recordTackle(*this, owner, won);
  }
  if (!won) {
    play(clips::kBackOff);
    state = Player_State::ONE_STEP_BACK;
    timeToBeSelectable = 0.5f * Reaction;
    temporallyUnselectable = true;
    return;
  }
  owner.state = Player_State::ONE_STEP_BACK;
  owner.timeToBeSelectable = 2.0f * owner.Reaction;
  owner.temporallyUnselectable = true;
  sphere->owner = &object();
  state = Player_State::PICK_BALL;
  play(clips::kTackle);
}

void Player_Script::onLateFrame() {
  // Only to be seen: no rule reads where a head looks.
  if (engine().watched()) trackHead();
}

void Player_Script::trackHead() {
  platform::SceneObject* head = headTransform.get();
  if (!head || !sphere) return;
  const Vec3 ball = ballPosition();
  if (transform().inverseTransformPoint(ball).z <= 0.0f) return;
  const Vec3 toBall = ball + Vec3(0.0f, 1.0f, 0.0f) - head->transform().position();
  platform::Transform& bone = head->transform();
  bone.setRotation(platform::lookRotation(toBall, platform::kWorldUp, bone.rotation()) *
                   initialRotation);
  const Vec3 angles = bone.eulerAngles();
  bone.setEulerAngles({angles.x, angles.y, -90.0f});
}

void Player_Script::onGui() {
  drawBars();
}

void Player_Script::drawBars() {
  Sphere* ball = sphere.get();
  if (!ball) return;
  platform::SceneObject* head = headTransform.get();
  // Where a bar goes: above the head as the main camera sees it. Asked only when a bar
  // is drawn: most footballers draw none.
  auto drawBar = [&](float lift, float width, const std::shared_ptr<const platform::Texture>& bar) {
    // Once the match is over its end screen covers the pitch: the bars stay off it.
    const bool shown = head && matchStillOn(engine());
    const platform::Camera* camera = shown ? platform::mainCamera(engine()) : nullptr;
    if (!camera) return;
    const Vec3 p =
        camera->worldToScreenPoint(head->transform().position() + Vec3(0.0f, lift, 0.0f));
    const float screenHeight = static_cast<float>(engine().screen().height);
    engine().gui().drawTexture(platform::Rect{p.x - 30.0f, screenHeight - p.y, width, 10.0f}, bar);
  };

  if (ball->timeShootButtonPressed > 0.0f && ball->inputPlayer == &object()) {
    drawBar(0.8f, static_cast<float>(barPosition), barTexture);
    barPosition = std::min(static_cast<int>(ball->timeShootButtonPressed * 128.0f), 63);
  }
  if (ball->owner == &object()) {
    drawBar(1.0f, static_cast<float>(static_cast<int>(stamina)), barStaminaTexture);
    stamina -= 1.5f * engine().time().frameTime();
  }
}

}  // namespace game
