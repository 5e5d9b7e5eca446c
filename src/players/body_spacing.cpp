/*
 * Gathers both teams and keepers once by tag, then in each late frame of open play moves those
 * standing too close. Bodies are parted from each other first and from an owned ball second, so
 * the ball's gap has the last word. Positions are set directly and only across the ground, leaving
 * heights alone, and players taking a throw-in or corner are not moved.
 */
#include "players/body_spacing.h"

#include "ball/sphere.h"
#include "match/in_game_state_script.h"
#include "platform/engine.h"
#include "platform/world.h"
#include "players/footballer_types.h"
#include "players/player_script.h"

namespace game {

using platform::Vec3;

namespace {
// A set piece's taker stands where the referee put him.
bool placedByReferee(const platform::SceneObject& body) {
  const Player_Script* player = body.getComponent<Player_Script>();
  return player && (player->state == Player_State::SAQUE_BANDA ||
                    player->state == Player_State::SAQUE_CORNER);
}
}  // namespace

void BodySpacing::onFirstFrame() {
  for (std::string_view tag : {kHomeTeamTag, kAwayTeamTag, kHomeKeeperTag, kAwayKeeperTag}) {
    for (const platform::ObjectRef& member : engine().world().referencesWithTag(tag))
      bodies_.push_back(member);
  }
}

void BodySpacing::onLateFrame() {
  const InGameState_Script* ref = referee(engine());
  if (!ref || ref->state != InGameState::PLAYING) return;
  if (minGap > 0.0f) keepBodiesApart();
  if (ballGap > 0.0f) keepOffTheBall();
}

void BodySpacing::keepOffTheBall() {
  const InGameState_Script* ref = referee(engine());
  const Sphere* ball = ref ? ref->sphere.get() : nullptr;
  const platform::SceneObject* owner = ball ? ball->owner.get() : nullptr;
  if (!owner) return;
  const Vec3 at = ball->transform().position();
  for (const platform::ObjectRef& member : bodies_) {
    platform::SceneObject* body = member.get();
    if (!body || body == owner) continue;
    const Vec3 p = body->transform().position();
    Vec3 away(p.x - at.x, 0.0f, p.z - at.z);
    const float gap = platform::length(away);
    // With a ballGap of 0.8 and a body 0.5 away, he is moved 0.3 straight outwards, to exactly
    // 0.8.
    if (gap >= ballGap || placedByReferee(*body)) continue;
    away = gap > 1e-4f ? away / gap : Vec3(1.0f, 0.0f, 0.0f);
    body->transform().setPosition(p + away * (ballGap - gap));
  }
}

void BodySpacing::keepBodiesApart() {
  // Looked up once: nobody is removed while bodies are pushed apart.
  present_.clear();
  for (const platform::ObjectRef& member : bodies_) {
    if (platform::SceneObject* body = member.get()) present_.push_back(body);
  }
  // Squared distances spare a square root for the many pairs that are far apart.
  const float reach = minGap * minGap;
  for (std::size_t i = 0; i < present_.size(); ++i) {
    platform::SceneObject* a = present_[i];
    for (std::size_t j = i + 1; j < present_.size(); ++j) {
      platform::SceneObject* b = present_[j];
      // Read again for each pair, since an earlier pair may have moved either body.
      const Vec3 pa = a->transform().position();
      const Vec3 pb = b->transform().position();
      Vec3 apart(pa.x - pb.x, 0.0f, pa.z - pb.z);
      if (glm::dot(apart, apart) >= reach) continue;
      const float gap = platform::length(apart);
      if (gap >= minGap) continue;

      // Two on the very same spot part across the pitch, the same way every run.
      apart = gap > 1e-4f ? apart / gap : Vec3(1.0f, 0.0f, 0.0f);
      const bool holdA = placedByReferee(*a);
      const bool holdB = placedByReferee(*b);
      if (holdA && holdB) continue;
      const float overlap = minGap - gap;
      // With a minGap of 1.0 and a gap of 0.6, the overlap is 0.4: each moves 0.2, or the free one
      // moves all 0.4 when the other is held.
      const float shareA = holdA ? 0.0f : (holdB ? 1.0f : 0.5f);
      a->transform().setPosition(pa + apart * (overlap * shareA));
      b->transform().setPosition(pb - apart * (overlap * (1.0f - shareA)));
    }
  }
}

}  // namespace game
