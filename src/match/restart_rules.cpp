/*
 * Decides from the last toucher's tags, and from the place or end where the ball went out, which
 * side restarts play.
 */
#include "match/restart_rules.h"

#include "platform/scene_object.h"
#include "players/footballer_types.h"

namespace game {

namespace {
bool isHomeSide(const platform::SceneObject& toucher) {
  return toucher.hasTag(kHomeTeamTag) || toucher.hasTag(kHomeKeeperTag);
}
}  // namespace

RestartTeam throwInTeam(const platform::SceneObject* lastToucher, platform::Vec3 whereOut) {
  if (!lastToucher) return whereOut.z < 0.0f ? RestartTeam::Home : RestartTeam::Away;
  return lastToucher->hasTag(kHomeTeamTag) ? RestartTeam::Away : RestartTeam::Home;
}

GoalLineRestart goalLineRestart(bool awayKeepersEnd, const platform::SceneObject* lastToucher) {
  if (!lastToucher) return GoalLineRestart::GoalKick;
  const bool home = isHomeSide(*lastToucher);
  // At the away end, a home footballer's last touch gives a goal kick and an away defender's a
  // corner for home; the next line mirrors this.
  if (awayKeepersEnd) return home ? GoalLineRestart::GoalKick : GoalLineRestart::CornerForHome;
  return home ? GoalLineRestart::CornerForAway : GoalLineRestart::GoalKick;
}

}  // namespace game
