#include "ball/camera_script.h"

#include "match/in_game_state_script.h"
#include "platform/engine.h"

namespace game {

using platform::Vec3;

namespace {

struct View {
  Vec3 offset;
  Vec3 lookAhead;
};

// The view after `current`, by its offset's x.
View nextView(View current, const View& opening) {
  Vec3& offset = current.offset;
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
  platform::Transform& camera = transform();
  if (state == InGameState::PLAYING || state == InGameState::SAQUE_PUERTA_CARRERILLA ||
      state == InGameState::SAQUE_PUERTA_SACANDO) {
    oldPos = camera.position();
    const Vec3 lookedAt = followed->transform().position() + lookAhead;
    camera.setPosition(platform::lerp(oldPos, lookedAt + targetOffsetPos, 0.05f));
    camera.lookAt(lookedAt);
  } else if ((state == InGameState::CORNER_APUNTANDO || state == InGameState::CORNER_SACANDO) &&
             ref->candidateTosaqueBanda) {
    const platform::Transform& taker = ref->candidateTosaqueBanda->transform();
    camera.setPosition(taker.position() - taker.forward() * 15.0f + taker.up() * 3.0f);
    camera.lookAt(followed->transform().position());
  }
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
