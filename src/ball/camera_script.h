// The match camera: trails its target with a fixed offset in open play and during goal
// kicks, easing 5 % of the gap a frame; stands behind the taker during a corner. Four
// views: the opening one, which looks ahead of the ball towards the goal nearer it, then
// the three of the offset's x. In a window narrower than tall it pulls back and looks
// between the ball and the user's footballer, and keeps both in the picture.
#pragma once

#include <array>
#include <span>

#include "ball/camera_framing.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class Camera;
}

namespace game {

class Camera_Script : public platform::Component {
 public:
  bool isTriggering = false;
  float distanceAdder = 0.0f;
  float distanceAdder2 = 0.0f;
  bool isExit = false;
  platform::ObjectRef target;
  platform::Vec3 targetOffsetPos{20.0f, 14.0f, 0.0f};
  platform::Vec3 oldPos{0.0f};
  // Where the camera looks, from the target, with the ball in the away half: ahead of the
  // home attack. In the home half it points the other way, at the goal under threat.
  // Only the opening view has one.
  platform::Vec3 lookAhead{0.0f};
  // How far either side of halfway the look-ahead turns from one goal to the other, and
  // how much of the way across to the goals' line it moves the look (see lookAheadOf).
  float lookAheadTurn = 20.0f;
  float lookAcross = 0.0f;
  platform::Vec3 centreSpot{0.0f};
  // The view a match opens with, which follows the highest of the three.
  platform::Vec3 openingOffset{20.0f, 14.0f, 0.0f};
  platform::Vec3 openingLookAhead{0.0f};
  // The lens's own; an upright window widens it for a moment when the play outruns it.
  float fieldOfView = 50.0f;
  UprightFraming upright;

  // Cycles the views by the offset's x: 20 → 35 → 45 (higher) → the opening view → 20; any
  // other x goes to 20. The offset's z stays.
  void ChangeCamView();
  // Takes up the opening view, then `changes` further ones.
  void showView(int changes);
  // How many changes from the opening view the current one is: 0 to 3.
  int viewIndex() const;

 protected:
  void onLateFrame() override;

 private:
  platform::Vec3 lookedAtInLandscape(platform::Vec3 ball) const;
  void followUpright(platform::Vec3 ball, platform::Camera& lens);
  // The ball and the user's footballer, feet and head: what an upright window must show.
  std::span<const platform::Vec3> mustSee(platform::Vec3 ball);

  // The user's footballer as the camera aims at him, eased so that a change of footballer
  // swings the view instead of cutting it.
  platform::Vec3 playerSeen_{0.0f};
  bool seenPlayer_ = false;
  std::array<platform::Vec3, 3> mustSee_{};
};

}  // namespace game
