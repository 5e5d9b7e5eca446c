/*
 * On its first frame the controller reads the manager's status and either opens the menu or
 * switches on one level and sets its clock going. Opponents and home side take their figures when
 * their own components are enabled: authored values times factors from the play tuning, picked by
 * the player's choices. The finish trigger turns the status to SUCCESS. That status ties the steps
 * together, since level setup and finish both act only in GAME_PLAY.
 */
#include "shell/level_flow.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "players/goalkeeper_script.h"
#include "players/player_script.h"
#include "players/team_help.h"
#include "shell/game_manager.h"
#include "shell/play_tuning.h"
#include "shell/player_settings.h"
#include "shell/timer.h"
#include "shell/ui_manager.h"

namespace game {

namespace {
struct Choices {
  int mode = kDefaultDifficulty;
  int controls = kDefaultControls;
  int selectedTeam = 1;
};
// The player's choices, or the defaults when there is no game manager.
Choices choices(platform::Engine& engine) {
  const GameManager* manager = GameManager::Instance(engine);
  if (!manager) return {};
  return {manager->mode, manager->controls, manager->selectedTeam};
}
}  // namespace

void LevelOpponents::onEnabled() {
  const OpponentSkill& skill = playTuning(engine()).skill(choices(engine()).mode);
  // Speed and Strong are worked out from the authored figures kept here, not from the player's
  // present ones, so enabling twice does not compound: an authored 5 at a factor of 1.2 is 6 each
  // time.
  for (const Tuning& tuning : opponents) {
    if (Player_Script* player = tuning.player.get()) {
      player->Speed = tuning.Speed * skill.speed;
      player->Strong = tuning.Strong * skill.tackling;
      player->Reaction = skill.reaction;
      player->ShotRange = skill.shotRange;
      player->KickPower = skill.shotPower;
      player->AimAssist = skill.aim;
    }
  }
  if (GoalKeeper_Script* goalie = keeper.get()) goalie->skill = keeperSkill * skill.keeper;
}

void HomeTeam::onEnabled() {
  const Choices chosen = choices(engine());
  const PlayTuning& tuning = playTuning(engine());
  const ControlHelp& help = tuning.help(chosen.controls);
  for (const Member& member : members) {
    if (Player_Script* player = member.player.get()) {
      player->Speed = member.Speed * tuning.speedOf(chosen.selectedTeam);
      // Member has no authored kick power, so the team's multiplier is itself the value.
      player->KickPower = tuning.kickPowerOf(chosen.selectedTeam);
      player->AimAssist = help.aimAssist;
      player->PassReach = help.passReach;
      player->tackleWindow = help.tackleWindow;
      player->actionBuffer = help.actionBuffer;
      player->shotBuffer = help.shotBuffer;
      player->passCone = help.passCone;
      player->meetPass = help.meetPass;
    }
  }
  // The local variable help hides the member of the same name, hence this->.
  if (TeamHelp* mates = this->help.get()) mates->helpRange = help.helpRange;
}

void GameController::onFirstFrame() {
  GameManager* manager = GameManager::Instance(engine());
  if (!manager) return;
  // Cleared before the status is looked at, so the last level's stars are gone whichever way the
  // scene opens.
  manager->levelStars = 0;
  UIManager* ui = screens(engine());
  if (manager->gameStatus == GAME_STATUS::BEGIN) {
    if (ui) ui->Show(SCREEN_NAME::MAIN_MENU);
    return;
  }
  if (manager->gameStatus != GAME_STATUS::GAME_PLAY) return;
  // Levels count from 1 and the vector from 0. With ten levels, a currentLevel of 11 gives index
  // 10, which is out of range and leaves chosen null, as an empty reference does.
  const int index = manager->currentLevel - 1;
  Level* chosen = index >= 0 && index < static_cast<int>(levels.size())
                      ? levels[static_cast<std::size_t>(index)].get()
                      : nullptr;
  if (!chosen) {
    // After the last level there is none to set up: back to the menus, which run (the
    // match screen, which stops time, is never shown).
    engine().log().warning("There is no level " + std::to_string(manager->currentLevel) +
                           "; back to the menu");
    manager->gameStatus = GAME_STATUS::BEGIN;
    // Pulls the number back to the last level, 11 to 10 when there are ten; an empty list gives 0.
    manager->currentLevel = static_cast<int>(levels.size());
    if (ui) ui->Show(SCREEN_NAME::MAIN_MENU);
    return;
  }
  if (ui) ui->Show(SCREEN_NAME::GAME_PLAY);
  // Every level goes off before the chosen one comes on, so no other level in the list stays
  // active.
  for (const platform::Ref<Level>& level : levels) {
    if (Level* entry = level.get()) entry->object().setActive(false);
  }
  chosen->object().setActive(true);
  if (Timer* clock = GameManager::shared(engine()).TIMER.get()) {
    clock->RemainingTime = chosen->LevelTime;
    clock->runOn(*this);
  }
  // Comes after the level and the clock, so the loading wait begins with both already set up.
  if (ui) ui->Show(SCREEN_NAME::LOADING);
}

void levelComplete::onTriggerEnter(platform::Collider& other) {
  GameManager* manager = GameManager::Instance(engine());
  // The status test also makes the finish count once: after SUCCESS a second touch is ignored.
  if (!manager || !other.object().hasTag("Player") || manager->gameStatus != GAME_STATUS::GAME_PLAY)
    return;
  manager->gameStatus = GAME_STATUS::SUCCESS;
  if (UIManager* ui = screens(engine())) ui->Show(SCREEN_NAME::LEVEL_COMPLETE);
}

void Player::onEnabled() {
  GameManager::shared(engine()).player = this;
  FollowdObject = object().findChild("FollowedObject");
}

void Player::ChangeCameraView() {
  if (platform::SceneObject* followed = FollowdObject.get()) {
    // Turns the follow point a quarter round about y and sets its other two angles to 0: a y of 30
    // becomes 120, and four calls come back to the same direction.
    const platform::Vec3 angles = followed->transform().localEulerAngles();
    followed->transform().setLocalEulerAngles({0.0f, angles.y + 90.0f, 0.0f});
  }
}

}  // namespace game
