/*
 * Places and aims the camera from the target's position and the match state. In open play and goal
 * kicks its position eases towards an offset from the look point; during a corner it jumps behind
 * the taker; in other states it stays put. An upright window takes its own path: gather the points
 * to show, pull back until they fit, then let keepInFrame() turn and widen the view. Changing view
 * only rewrites targetOffsetPos and lookAhead, which later frames act on.
 */
#include "ball/camera_script.h"

#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene_object.h"
#include "platform/transform.h"

namespace game {

using platform::Vec3;

namespace {

// The share of the gap the camera closes each frame.
constexpr float kFollow = 0.05f;
// Feet to the top of the head of a footballer.
constexpr float kFootballerHeight = 2.0f;
// However fast the play, an upright window's lens widens no further.
constexpr float kWidestFieldOfView = 110.0f;

bool following(InGameState state) {
  return state == InGameState::PLAYING || state == InGameState::SAQUE_PUERTA_CARRERILLA ||
         state == InGameState::SAQUE_PUERTA_SACANDO;
}

struct View {
  Vec3 offset;
  Vec3 lookAhead;
};

// The view after `current`, by its offset's x.
View nextView(View current, const View& opening) {
  Vec3& offset = current.offset;
  // The steps below set these same whole numbers, which floats hold exactly, so == is enough to
  // recognise a view.
  if (offset.x == 20.0f) {
    offset.x = 35.0f;
  } else if (offset.x == 35.0f) {
    offset.x = 45.0f;
    offset.y = 61.0f;
  } else if (offset.x == 45.0f) {
    offset.x = opening.offset.x;
    offset.y = opening.offset.y;
    return {offset, opening.lookAhead};
  } else {
    offset.x = 20.0f;
    offset.y = 14.0f;
  }
  return {offset, Vec3(0.0f)};
}

}  // namespace

void Camera_Script::onLateFrame() {
  const InGameState_Script* ref = object().getComponent<InGameState_Script>();
  platform::SceneObject* followed = target.get();
  if (!ref || !followed) return;
  const InGameState state = ref->state;
  platform::Camera* lens = object().getComponent<platform::Camera>();
  const bool uprightWindow = lens && lens->aspect() < 1.0f;
  // Also undoes any widening left over from when the window was upright.
  if (lens && !uprightWindow) lens->fieldOfView = fieldOfView;
  platform::Transform& camera = transform();
  const Vec3 ball = followed->transform().position();
  if (following(state)) {
    if (uprightWindow) {
      followUpright(ball, *lens);
      return;
    }
    oldPos = camera.position();
    const Vec3 lookedAt = lookedAtInLandscape(ball);
    // Only the position lags: a gap of 10 units is 9.5 after this frame, while the aim goes
    // straight to the look point.
    camera.setPosition(platform::lerp(oldPos, lookedAt + targetOffsetPos, kFollow));
    camera.lookAt(lookedAt);
  } else if ((state == InGameState::CORNER_APUNTANDO || state == InGameState::CORNER_SACANDO) &&
             ref->candidateTosaqueBanda) {
    const platform::Transform& taker = ref->candidateTosaqueBanda->transform();
    camera.setPosition(taker.position() - taker.forward() * 15.0f + taker.up() * 3.0f);
    camera.lookAt(ball);
    if (uprightWindow) {
      const Frame frame =
          keepInFrame(camera.position(), ball, mustSee(ball), {fieldOfView, lens->aspect()},
                      upright.edge, kWidestFieldOfView);
      camera.lookAt(frame.lookAt);
      lens->fieldOfView = frame.fieldOfView;
    }
  }
}

Vec3 Camera_Script::lookedAtInLandscape(Vec3 ball) const {
  return ball + lookAheadOf(lookAhead, ball - centreSpot, lookAheadTurn, lookAcross);
}

void Camera_Script::followUpright(Vec3 ball, platform::Camera& lens) {
  const std::span<const Vec3> seen = mustSee(ball);
  const Vec3 player = seen.size() > 1 ? seen[1] : ball;
  // The first sighting is taken whole; easing from the zero start would swing the view in from the
  // origin.
  playerSeen_ = seenPlayer_ ? platform::lerp(playerSeen_, player, kFollow) : player;
  seenPlayer_ = true;
  const Vec3 lookedAt = lookedAtInLandscape(ball) + (playerSeen_ - ball) * upright.towardsPlayer;
  const Lens own{fieldOfView, lens.aspect()};
  // With the default margins the points must fit within 72 % of each half-screen here (1 - 0.08 -
  // 0.2), but only within 92 % in keepInFrame() below.
  const float stretch = pullBackToFit(lookedAt, targetOffsetPos, seen, own,
                                      upright.edge + upright.room, upright.pullBack);
  platform::Transform& camera = transform();
  oldPos = camera.position();
  camera.setPosition(platform::lerp(oldPos, lookedAt + targetOffsetPos * stretch, kFollow));
  // The eased camera may lag a fast ball: the frame gives way rather than lose it.
  const Frame frame =
      keepInFrame(camera.position(), lookedAt, seen, own, upright.edge, kWidestFieldOfView);
  camera.lookAt(frame.lookAt);
  lens.fieldOfView = frame.fieldOfView;
}

// The span points into mustSee_, so the next call overwrites what an earlier one returned. With no
// footballer it holds the ball alone, which followUpright() tells by its size.
std::span<const Vec3> Camera_Script::mustSee(Vec3 ball) {
  mustSee_[0] = ball;
  const Sphere* sphere = target ? target->getComponent<Sphere>() : nullptr;
  const platform::SceneObject* player = sphere ? sphere->inputPlayer.get() : nullptr;
  if (!player) return {mustSee_.data(), 1};
  mustSee_[1] = player->transform().position();
  mustSee_[2] = mustSee_[1] + platform::kWorldUp * kFootballerHeight;
  return mustSee_;
}

void Camera_Script::ChangeCamView() {
  const View next = nextView({targetOffsetPos, lookAhead}, {openingOffset, openingLookAhead});
  targetOffsetPos = next.offset;
  lookAhead = next.lookAhead;
}

void Camera_Script::showView(int changes) {
  targetOffsetPos = openingOffset;
  lookAhead = openingLookAhead;
  for (int change = 0; change < changes; ++change)
    ChangeCamView();
}

// Replays the cycle from the opening view until both offset and look-ahead match; values that
// match no view count as 0.
int Camera_Script::viewIndex() const {
  const View opening{openingOffset, openingLookAhead};
  View view = opening;
  for (int index = 0; index < 4; ++index) {
    if (view.offset == targetOffsetPos && view.lookAhead == lookAhead) return index;
    view = nextView(view, opening);
  }
  return 0;
}

}  // namespace game
