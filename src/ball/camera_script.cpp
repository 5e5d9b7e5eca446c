#include "ball/camera_script.h"

#include "match/in_game_state_script.h"
#include "platform/engine.h"

namespace game {

using platform::Vec3;

void Camera_Script::onLateFrame() {
  const InGameState_Script* ref = object().getComponent<InGameState_Script>();
  platform::SceneObject* followed = target.get();
  if (!ref || !followed) return;
  const InGameState state = ref->state;
  platform::Transform& camera = transform();
  if (state == InGameState::PLAYING || state == InGameState::SAQUE_PUERTA_CARRERILLA ||
      state == InGameState::SAQUE_PUERTA_SACANDO) {
    oldPos = camera.position();
    const Vec3 desired = followed->transform().position() + targetOffsetPos;
    camera.setPosition(platform::lerp(oldPos, desired, 0.05f));
    camera.lookAt(followed->transform().position());
  } else if ((state == InGameState::CORNER_APUNTANDO || state == InGameState::CORNER_SACANDO) &&
             ref->candidateTosaqueBanda) {
    const platform::Transform& taker = ref->candidateTosaqueBanda->transform();
    camera.setPosition(taker.position() - taker.forward() * 15.0f + taker.up() * 3.0f);
    camera.lookAt(followed->transform().position());
  }
}

void Camera_Script::ChangeCamView() {
  if (targetOffsetPos.x == 20.0f) {
    targetOffsetPos.x = 35.0f;
  } else if (targetOffsetPos.x == 35.0f) {
    targetOffsetPos.x = 45.0f;
    targetOffsetPos.y = 61.0f;
  } else {
    targetOffsetPos.x = 20.0f;
    targetOffsetPos.y = 14.0f;
  }
}

}  // namespace game
