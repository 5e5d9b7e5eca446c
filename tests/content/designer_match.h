// The real match as built for a level, a team and the player's controls and difficulty,
// with the designers' data files at hand to read the numbers a test expects.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <ostream>
#include <string>

#include "content/game_fixture.h"
#include "match/in_game_state_script.h"

namespace testing_support {

inline nlohmann::json dataFile(const std::string& path) {
  std::ifstream in(std::string(PP_ASSET_DIR) + "/" + path);
  return nlohmann::json::parse(in);
}

inline float number(const nlohmann::json& value) {
  return static_cast<float>(value.get<double>());
}

struct MatchChoice {
  int level;
  int controls;  // 1 Easy, 2 Normal, 3 Hard
  int difficulty;
  int team;  // of the team selection, 1 to 4
};
inline void PrintTo(const MatchChoice& c, std::ostream* out) {
  *out << "level " << c.level << ", controls " << c.controls << ", difficulty " << c.difficulty
       << ", team " << c.team;
}

// Every team, levels from the first to the last, each controls choice and difficulty.
inline const MatchChoice kDesignerChoices[] = {
    {1, 1, 1, 1}, {5, 2, 3, 2}, {10, 3, 2, 3}, {7, 1, 2, 4}, {2, 3, 1, 2},
};

class DesignerMatch : public GameFixture, public ::testing::WithParamInterface<MatchChoice> {
 protected:
  DesignerMatch() : GameFixture(3) {}

  // The match of the chosen level, with the choices as the settings screen leaves them.
  void playTheMatch() { playTheMatch(GetParam().team); }
  void playTheMatch(int team) {
    const MatchChoice c = GetParam();
    content::startAt(engine(), "match", {c.level, team});
    manager().controls = c.controls;
    manager().mode = c.difficulty;
    for (int frame = 0; frame < 60 * 10 && !inPlay(); ++frame)
      step();
    ASSERT_TRUE(inPlay()) << "no open play";
  }
  bool inPlay() {
    const game::InGameState_Script* ref = game::referee(engine());
    return screen() == game::SCREEN_NAME::GAME_PLAY && ref &&
           ref->state == game::InGameState::PLAYING;
  }

  // The chosen entries of the data files.
  const nlohmann::json& controlsChosen() const { return choice("controls", GetParam().controls); }
  const nlohmann::json& skillChosen() const { return choice("difficulty", GetParam().difficulty); }
  const nlohmann::json& levelChosen() const { return shell.at("levels").at(GetParam().level - 1); }
  const nlohmann::json& team(int number) const { return shell.at("teams").at(number - 1); }

  const nlohmann::json match = dataFile("match/match.json");
  const nlohmann::json play = dataFile("shell/play.json");
  const nlohmann::json shell = dataFile("shell/shell.json");

 private:
  const nlohmann::json& choice(const char* what, int chosen) const {
    static const char* const kNames[] = {"Easy", "Normal", "Hard"};
    return play.at(what).at(kNames[chosen - 1]);
  }
};

}  // namespace testing_support
