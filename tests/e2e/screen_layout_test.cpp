// Every screen of the game, visited by one scripted run at each of four window sizes and
// checked through the state report's rectangles: nothing off the screen, and nothing drawn
// across something it should not cross. The runs are headless, which lay screens out as a
// window would; one window run, photographed, shows that they do.
//
// The rule, for two visible elements whose rectangles overlap, the later drawn over the
// earlier. The state report says which element each belongs to (the nearest one above it
// in the scene); an element that belongs to none belongs to its screen.
// - fine when the later one lies wholly inside the earlier and belongs to it (a button's
//   own label, a panel's lines), or the earlier is an image that belongs where the later
//   one does or above it (a screen's backdrop under its buttons, a star on its slot);
// - fine when an image at least 90 % opaque covers the earlier one wholly: that one is
//   hidden (a panel over the panel it opened), and counts no more; a shade over the whole
//   screen hides all that is under it (a dialog's);
// - anything else is a fault: two buttons, a label crossing a button or a panel's edge, a
//   see-through panel over text.
// Empty labels draw nothing and do not count. The bars the match draws over footballers'
// heads move with the play and are left out, except that they must not show at all over
// the pause and end screens.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e/run_process.h"
#include "e2e/short_level.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
};

struct Element {
  std::string name, kind, text;
  Box box;
  double alpha = 1.0;
  int parent = -1;
};

constexpr double kSlack = 0.5;  // pixels: edges that meet are no overlap

bool inside(const Box& inner, const Box& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

bool overlap(const Box& a, const Box& b) {
  return std::min(a.right(), b.right()) - std::max(a.x, b.x) > kSlack &&
         std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y) > kSlack;
}

bool movesWithThePlay(const Element& e) {
  return e.name == "gui" && e.kind == "image";
}

std::vector<Element> elementsOf(const json& state) {
  std::vector<Element> list;
  for (const json& e : state.at("elements")) {
    const json& r = e.at("rect");
    list.push_back({e.at("name"), e.at("kind"), e.at("text"),
                    Box{r.at("x"), r.at("y"), r.at("width"), r.at("height")}, e.at("alpha"),
                    e.at("parent")});
  }
  return list;
}

bool partOf(const std::vector<Element>& list, int part, int whole) {
  for (int at = list[static_cast<std::size_t>(part)].parent; at >= 0;
       at = list[static_cast<std::size_t>(at)].parent) {
    if (at == whole) return true;
  }
  return false;
}

std::string describe(const Element& e) {
  std::string text = e.text.substr(0, e.text.find('\n'));
  return e.kind + " \"" + e.name + "\"" + (text.empty() ? "" : " (" + text + ")");
}

// What breaks the rule on one screen, a line each.
std::vector<std::string> layoutFaults(const json& state) {
  const std::vector<Element> list = elementsOf(state);
  const Box screen{0, 0, state.at("screenSize").at("width"), state.at("screenSize").at("height")};
  std::vector<bool> counts(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Element& e = list[i];
    counts[i] = !movesWithThePlay(e) && e.box.width > 0 && e.box.height > 0 &&
                !(e.kind == "text" && e.text.empty());
  }
  // Hidden under an opaque image drawn later, or a shade over the whole screen.
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::size_t j = i + 1; j < list.size() && counts[i]; ++j) {
      const Element& cover = list[j];
      const bool shade = inside(screen, cover.box);
      if (counts[j] && cover.kind == "image" && (cover.alpha >= 0.9 || shade) &&
          inside(list[i].box, cover.box))
        counts[i] = false;
    }
  }
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (counts[i] && !inside(list[i].box, screen))
      faults.push_back(describe(list[i]) + " is not wholly on the screen");
  }
  for (std::size_t b = 0; b < list.size(); ++b) {
    for (std::size_t a = 0; a < b; ++a) {
      if (!counts[a] || !counts[b] || !overlap(list[a].box, list[b].box)) continue;
      const int owner = list[a].parent;
      const bool backdrop =
          list[a].kind == "image" && (owner < 0 || partOf(list, static_cast<int>(b), owner));
      const bool sitsOn = inside(list[b].box, list[a].box) &&
                          (backdrop || partOf(list, static_cast<int>(b), static_cast<int>(a)));
      if (!sitsOn) faults.push_back(describe(list[b]) + " crosses " + describe(list[a]));
    }
  }
  return faults;
}

const Element* findElement(const std::vector<Element>& list, const std::string& name,
                           const std::string& text) {
  for (const Element& e : list) {
    if (e.name == name && e.text == text) return &e;
  }
  return nullptr;
}

// The how-to-play page shows over a shade while the loading strip waits beneath it; the
// shade leaves the strip readable, so the page must keep clear of its text.
bool instructionsCutTheLoadingText(const json& state) {
  const std::vector<Element> list = elementsOf(state);
  const Element* page = findElement(list, "Page", "");
  const Element* loading = findElement(list, "Text", "Loading the match...");
  return page && loading && overlap(page->box, loading->box);
}

bool showsBarsOverHeads(const json& state) {
  for (const Element& e : elementsOf(state)) {
    if (movesWithThePlay(e)) return true;
  }
  return false;
}

struct Stop {
  const char* name;
  const char* way;     // the script's commands from the stop before
  const char* screen;  // where that leads: the screen shown, or the scene
};

// Splash to the extras' last panel, with a level of 10 s for the clock's endings. Clicks in
// the extras send a coin flying for a second: each waits for it to land.
const Stop kTour[] = {
    {"splash", "frames 2\n", "/scene == Splash"},
    {"main-menu", "wait 2.5\n", "/screen == MAIN_MENU"},
    {"team-selection", "click \"Play\"\nframes 3\n", "/screen == SELECTION_MENU"},
    {"team-locked", "click \">\"\nframes 3\n", "/screen == SELECTION_MENU"},
    {"not-enough-score", "click \"Buy\"\nframes 3\n", "/screen == SELECTION_MENU"},
    {"team-locked-notice", "click \"OK\"\nframes 3\nclick \"Play\"\nframes 3\n",
     "/screen == SELECTION_MENU"},
    {"level-selection", "click \"OK\"\nframes 3\nclick \"<\"\nframes 3\nclick \"Play\"\nframes 3\n",
     "/screen == LEVEL_SELECTION"},
    {"settings",
     "click \"Back\"\nframes 3\nclick \"Back\"\nframes 3\nclick \"Settings\"\nframes 3\n",
     "/screen == SETTINGS"},
    {"instructions",
     "click \"Back\"\nframes 3\nclick \"Play\"\nframes 3\nclick \"Play\"\nframes 3\n"
     "click \"1\"\nframes 3\n",
     "/screen == LOADING"},
    {"loading", "click \"OK\"\nwait 1\n", "/screen == LOADING"},
    {"kick-off", "wait 1.5\n", "/screen == GAME_PLAY"},
    {"throw-in", "click \"Tap to kick off\"\nframes 2\nball 31 0.5 -5 10 0 0\nwait 2.5\n",
     "/referee/state == SAQUE_BANDA_APUNTANDO"},
    {"pause", "click \"II\"\nframes 3\n", "/screen == PAUSE"},
    {"goal", "click \"Resume\"\nframes 2\nball 2.5 1.2 50.1 0 0 5\nwait 1\n",
     "/referee/state == GOAL"},
    {"goal-replay", "wait 1.5\n", "/replay/playing == true"},
    {"match",
     "key down Space\nframes 1\nkey up Space\nframes 2\nexpect /replay/playing == false\nwait 3\n",
     "/screen == GAME_PLAY"},

    {"times-up-ahead", "wait 3.5\n", "/clock/remaining == 0"},
    {"level-complete", "wait 3.5\n", "/screen == LEVEL_COMPLETE"},
    // Shoot pressed with the ball dropping out of everybody's reach.
    {"shoot-hint",
     "click \"Retry\"\nframes 3\nclick \"OK\"\nwait 2.5\nclick \"Tap to kick off\"\nwait 2.5\n"
     "ball 0 6 0 0 0 0\nframes 1\nkey down Ctrl\nframes 1\nkey up Ctrl\nframes 1\n",
     "\"/elements/Shoot Hint/text\" == \"Shoot needs the ball: get to it first\""},
    {"times-up", "wait 7.4\n", "/clock/remaining == 0"},
    {"game-over", "click \"No thanks\"\nframes 3\n", "/screen == GAME_OVER"},
    {"extras", "click \"Menu\"\nframes 3\nclick \"Extras\"\nwait 0.7\n", "/scene == Extras"},
    {"extras-settings", "click \"Settings\"\nwait 0.7\n", "/scene == Extras"},
    {"extras-audio", "click \"Audio\"\nwait 0.7\n", "/scene == Extras"},
    {"extras-game", "click \"Close\"\nwait 0.7\nclick \"Game\"\nwait 0.7\n", "/scene == Extras"},
    {"extras-save", "click \"Close\"\nwait 0.7\nclick \"Save\"\nwait 0.7\n", "/scene == Extras"},
    {"extras-mini-game",
     "click \"Yes\"\nwait 0.7\nclick \"Close\"\nwait 0.7\nclick \"Mini Game\"\nwait 0.7\n",
     "/scene == Extras"},
    {"extras-skies", "click \"Close\"\nwait 0.7\nclick \"Toggle buttons\"\nwait 0.7\n",
     "/scene == Extras"},
};

const char* const kWithoutBars[] = {"pause", "level-complete", "game-over"};

// The tour's script: at each stop, the state report and, in a window, a photograph.
std::string tourScript(const fs::path& shots, bool photographs) {
  std::ostringstream script;
  for (const Stop& stop : kTour) {
    const fs::path at = shots / stop.name;
    script << stop.way << "expect " << stop.screen << "\nstate \"" << at.string() << ".json\"\n";
    if (photographs) script << "screenshot \"" << at.string() << ".png\"\n";
  }
  script << "frames 1\n";
  return script.str();
}

json stateAt(const fs::path& shots, const Stop& stop) {
  std::ifstream in(shots / (std::string(stop.name) + ".json"));
  return json::parse(in);
}

// Headless runs lay their screens out as a window of the size given would, so the rules are
// checked headless at every size, and one window run shows that its screens match.
e2e::ProcessResult tour(const std::string& size, const fs::path& shots, bool window) {
  fs::remove_all(shots);
  fs::create_directories(shots / "data");
  std::ofstream(shots / "tour.txt") << tourScript(shots, window);
  auto environment = e2e::windowRunEnvironment();
  environment["POCKETPITCH_ASSETS"] = e2e::assetsWithAShortLevelOne(shots / "assets", 10).string();
  std::vector<std::string> command = {PP_GAME_EXECUTABLE,
                                      "--window-size",
                                      size,
                                      "--frame-time",
                                      "0.2",
                                      "--seed",
                                      "1",
                                      "--ads",
                                      "off",
                                      "--data-dir",
                                      (shots / "data").string(),
                                      "--script",
                                      (shots / "tour.txt").string()};
  if (!window) command.insert(command.begin() + 1, {"--headless", "--replays"});
  return e2e::runProcess(command, environment);
}

// Kept after the run, for a look at what was checked.
fs::path shotsFolder(const std::string& name) {
  return fs::path(PP_LAYOUT_SHOTS_DIR) / name;
}

class ScreenLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreenLayout, EveryScreenHoldsItsLayout) {
  const std::string size = GetParam();
  const fs::path shots = shotsFolder(size);
  const auto result = tour(size, shots, false);
  ASSERT_EQ(result.exitCode, 0) << result.err;

  for (const Stop& stop : kTour) {
    const json state = stateAt(shots, stop);
    const std::string where = size + " " + stop.name + ": ";
    EXPECT_EQ(std::to_string(state["screenSize"]["width"].get<int>()) + "x" +
                  std::to_string(state["screenSize"]["height"].get<int>()),
              size);
    for (const std::string& fault : layoutFaults(state))
      ADD_FAILURE() << where << fault;
    if (stop.name == std::string("instructions")) {
      EXPECT_FALSE(instructionsCutTheLoadingText(state))
          << where << "the page cuts the loading text";
    }
    for (const char* end : kWithoutBars) {
      if (stop.name == std::string(end)) {
        EXPECT_FALSE(showsBarsOverHeads(state)) << where << "bars over heads show";
      }
    }
  }
}

TEST(ScreenLayoutInAWindow, EveryScreenOfAWindowIsLaidOutAsTheHeadlessRunLaysIt) {
  const std::string size = "800x600";
  const fs::path shots = shotsFolder("window-" + size);
  const fs::path headless = shotsFolder("headless-" + size);
  const auto result = tour(size, shots, true);
  if (result.err.find("cannot open a window") != std::string::npos)
    GTEST_SKIP() << "no offscreen OpenGL here: " << result.err;
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto headlessResult = tour(size, headless, false);
  ASSERT_EQ(headlessResult.exitCode, 0) << headlessResult.err;

  for (const Stop& stop : kTour) {
    const json seen = stateAt(shots, stop), laidOut = stateAt(headless, stop);
    EXPECT_EQ(seen["screenSize"], laidOut["screenSize"]) << stop.name;
    ASSERT_EQ(seen["elements"].size(), laidOut["elements"].size()) << stop.name;
    for (std::size_t i = 0; i < seen["elements"].size(); ++i) {
      const json& a = seen["elements"][i];
      const json& b = laidOut["elements"][i];
      EXPECT_EQ(a["name"], b["name"]) << stop.name;
      EXPECT_EQ(a["rect"], b["rect"]) << stop.name << " " << a["name"];
    }
    EXPECT_TRUE(fs::exists(shots / (std::string(stop.name) + ".png"))) << stop.name;
  }
}

INSTANTIATE_TEST_SUITE_P(FourWindows, ScreenLayout,
                         ::testing::Values("800x600", "1280x720", "1920x1080", "720x1280"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return "Window" + name;
                         });

}  // namespace
