// One picture of the match as the screen showed it: what a person watching could tell of
// the ball, the footballers and keepers, the selection marker, the signs and the buttons.
// Only what lay inside the camera's view is in it. Fixed in size, so that a history of
// pictures is allocated once.
#pragma once

#include <array>
#include <cstdint>

#include "platform/math.h"
#include "platform/rect.h"

namespace automation {

enum class Kit : std::uint8_t { Home, Away };

struct SeenFigure {
  platform::Vec3 at{0.0f};      // his feet, in world units
  platform::Vec3 facing{0.0f};  // across the ground, unit length
  Kit kit = Kit::Home;
  bool keeper = false;
};

// The set-piece prompt, which shows only while the user's own side aims one.
enum class Prompt : std::uint8_t { None, ThrowIn, Corner };

struct SeenButton {
  bool shown = false;
  platform::Rect rect;  // pixels from the bottom-left, as fingers are given
};

// The pitch's lines as drawn on the grass: they never move, and a person knows them after a
// glance. The user's side attacks the goal at the far end of z.
struct PitchLines {
  float touchlineX[2] = {-32.0f, 32.0f};
  float goalLineZ[2] = {-50.0f, 50.0f};
  float goalWidth = 7.32f;
};

struct Picture {
  static constexpr int kMostFigures = 24;

  double time = 0.0;     // the watcher's own clock (real seconds) when it was shown
  bool covered = false;  // an advert covered the match
  bool ballSeen = false;
  platform::Vec3 ball{0.0f};  // its centre; y is its height
  std::array<SeenFigure, kMostFigures> figures{};
  int figureCount = 0;
  bool markerSeen = false;
  platform::Vec3 marker{0.0f};
  // Where the camera's right and forward lead, for turning a way across the ground into a
  // push of the stick (the game steers by the same two axes).
  platform::Vec3 viewRight{1.0f, 0.0f, 0.0f};
  platform::Vec3 viewForward{0.0f, 0.0f, 1.0f};
  Prompt prompt = Prompt::None;
  bool goalBanner = false;
  int homeScore = -1;  // -1: not shown
  int awayScore = -1;
  int clockSeconds = -1;
  SeenButton pass;
  SeenButton shoot;
  SeenButton stick;  // the joystick's pad, where the knob rests

  void clear() { *this = Picture(); }
  // For a picture taken while the match is on screen.
  void addFigure(const SeenFigure& figure) {
    if (figureCount < kMostFigures) figures[static_cast<std::size_t>(figureCount++)] = figure;
  }
};

}  // namespace automation
