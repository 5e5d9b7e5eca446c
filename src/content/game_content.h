// Registers the game's scenes (in build order) and templates with the engine, after
// reading the designers' data files.
#pragma once

#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace content {

// False (with the broken files reported) when the data the scenes need cannot be read.
bool registerGameContent(platform::Engine& engine);

// Where a run may start: the names --start accepts.
std::vector<std::string> startPoints();
// What a match start point plays, as if chosen in the menus.
struct StartChoice {
  int level = 1;
  int team = 1;
};

// Loads the scene a start point names; false for a name that is not one.
bool startAt(platform::Engine& engine, const std::string& startPoint, StartChoice choice = {});

}  // namespace content
