#include "automation/mind.h"

#include <cmath>

#include "automation/ground.h"
#include "platform/random.h"

namespace automation {

namespace {

using platform::Vec3;

// He looks at the picture again this often; between two looks his choice stands.
constexpr float kShortestGlance = 0.10f;
constexpr float kLongestGlance = 0.15f;
// A way this far off the last one chosen is a new choice (and may be a wrong one).
constexpr float kNewChoiceDegrees = 25.0f;
constexpr float kWrongTurnDegrees = 45.0f;
// About how fast a footballer runs. He runs a little ahead of a moving ball: part of the
// way to where it will be when he gets there, looking no more than a second ahead.
constexpr float kFootballerSpeed = 5.0f;
constexpr float kLongestLead = 1.0f;
constexpr float kLeadShare = 0.6f;
// His footballer off the screen, he keeps his hands as they were for a moment.
constexpr double kKeepRunningUnseen = 1.0;
constexpr float kTackleDistance = 1.5f;
// "Close in front": ahead of his facing, this deep and this far to either side.
constexpr float kInFrontDepth = 3.0f;
constexpr float kInFrontWidth = 1.5f;
constexpr float kShortestShot = 16.0f;
constexpr float kLongestShot = 20.0f;
constexpr float kShootFacingDegrees = 35.0f;
constexpr float kTouchlineMargin = 4.0f;
// A ball in a keeper's hands, or a thrower's, is waited for at a distance.
constexpr float kKeeperDistance = 7.0f;
constexpr float kThrowerDistance = 4.0f;
// After a pass or a shot he waits to see what became of it before the next.
constexpr double kRestAfterTap = 0.9;
// Now and then he presses shoot with no ball at his feet, as newcomers do.
constexpr float kIdleShotsPerSecond = 1.0f / 60.0f;

Vec3 turned(Vec3 way, float degrees) {
  return acrossGround(platform::axisRotation(platform::kWorldUp, degrees) * way);
}

bool opponentInFront(const SeenFigure& me, const Picture& seen) {
  const Vec3 side(me.facing.z, 0.0f, -me.facing.x);
  for (int i = 0; i < seen.figureCount; ++i) {
    const SeenFigure& other = seen.figures[static_cast<std::size_t>(i)];
    if (other.kit != Kit::Away) continue;
    const Vec3 to = other.at - me.at;
    const float ahead = glm::dot(to, me.facing);
    if (ahead > 0.0f && ahead < kInFrontDepth && std::abs(glm::dot(to, side)) < kInFrontWidth)
      return true;
  }
  return false;
}

}  // namespace

const Intent& Mind::think(const Picture& seen, const Picture* before, const PitchLines& pitch,
                          double clock) {
  clock_ = clock;
  if (pending_.tap != Tap::None && clock >= pending_.at) {
    tapNow(pending_.tap, pending_.hold);
    pending_ = {};
  }
  if (clock < nextGlance_) return intent_;
  nextGlance_ = clock + random_.range(kShortestGlance, kLongestGlance);
  glance(seen, readPicture(seen, before), pitch);
  return intent_;
}

void Mind::glance(const Picture& seen, const Reading& reading, const PitchLines& pitch) {
  intent_.aim = 0;
  if (seen.prompt != Prompt::None) {
    standStill();
    takeSetPiece();
    return;
  }
  setPiece_ = {};
  if (seen.covered || seen.goalBanner || !reading.me) {
    if (seen.covered || seen.goalBanner || clock_ - sawMe_ > kKeepRunningUnseen) standStill();
    dribble_.on = false;
    return;
  }
  sawMe_ = clock_;
  const SeenFigure& me = *reading.me;
  if (reading.carrier == reading.me) {
    attack(me, seen, pitch);
    return;
  }
  dribble_.on = false;
  intent_.withBall = false;
  if (reading.carrier && reading.carrier->kit == Kit::Away) {
    press(me, *reading.carrier, reading);
    return;
  }
  chase(me, reading);
}

void Mind::attack(const SeenFigure& me, const Picture& seen, const PitchLines& pitch) {
  if (!dribble_.on) dribble_ = {true, random_.range(kShortestShot, kLongestShot)};
  intent_.withBall = true;
  const float middleX = (pitch.touchlineX[0] + pitch.touchlineX[1]) * 0.5f;
  const Vec3 toGoal = Vec3(middleX, me.at.y, pitch.goalLineZ[1]) - me.at;
  const float distance = std::hypot(toGoal.x, toGoal.z);
  if (distance < dribble_.shootFrom && degreesApart(me.facing, toGoal) < kShootFacingDegrees) {
    chooseTap(Tap::Shoot);
  } else if (opponentInFront(me, seen)) {
    chooseTap(Tap::Pass);
  }
  runTowards(toGoal);
  // Even a wrong diagonal does not take him over a line.
  intent_.run = keepOnThePitch(me, intent_.run, pitch);
}

// Along a touchline he runs straight on, close to it he turns in; beside the goal, near
// its line, he cuts in towards the posts.
Vec3 Mind::keepOnThePitch(const SeenFigure& me, Vec3 way, const PitchLines& pitch) const {
  way = acrossGround(way);
  if (glm::dot(way, way) == 0.0f) return way;
  const float x = me.at.x;
  if (x > pitch.touchlineX[1] - kTouchlineMargin && way.x > 0.0f)
    way.x = x > pitch.touchlineX[1] - kTouchlineMargin * 0.5f ? -0.4f : 0.0f;
  if (x < pitch.touchlineX[0] + kTouchlineMargin && way.x < 0.0f)
    way.x = x < pitch.touchlineX[0] + kTouchlineMargin * 0.5f ? 0.4f : 0.0f;
  const float fromMiddle = x - (pitch.touchlineX[0] + pitch.touchlineX[1]) * 0.5f;
  const bool besideTheGoal = std::abs(fromMiddle) > pitch.goalWidth * 0.5f + 1.0f;
  if (besideTheGoal && me.at.z > pitch.goalLineZ[1] - kTouchlineMargin && way.z > 0.0f)
    way = Vec3(fromMiddle > 0.0f ? -1.0f : 1.0f, 0.0f, 0.2f);
  const Vec3 kept = acrossGround(way);
  return glm::dot(kept, kept) > 0.0f ? kept : Vec3(0.0f, 0.0f, 1.0f);
}

void Mind::press(const SeenFigure& me, const SeenFigure& carrier, const Reading& reading) {
  const float distance = groundDistance(me.at, carrier.at);
  runTowards(meetingPoint(me, reading) - me.at);
  if (distance >= kTackleDistance || clock_ < nextTackle_) return;
  // A tackle is a press held while he closes in, not a tap; a wrong one comes late.
  const float hold = random_.range(0.25f, 0.45f);
  nextTackle_ = clock_ + hold + random_.range(0.1f, 0.25f);
  if (misjudges()) {
    pending_ = {Tap::Pass, clock_ + random_.range(0.15f, 0.35f), hold};
  } else {
    tapNow(Tap::Pass, hold);
  }
}

void Mind::chase(const SeenFigure& me, const Reading& reading) {
  // The ball out of sight: he runs on the way he was going.
  if (!reading.ballSeen) return;
  const float distance = groundDistance(me.at, reading.ball);
  if (const SeenFigure* holder = reading.holder) {
    const float waitAt = holder->keeper ? kKeeperDistance : kThrowerDistance;
    if (holder->kit == Kit::Home || distance < waitAt) {
      standStill();
    } else {
      runTowards(reading.ball - me.at);
    }
    return;
  }
  runTowards(meetingPoint(me, reading) - me.at);
  if (clock_ >= nextTap_ &&
      random_.unit() < kIdleShotsPerSecond * (kShortestGlance + kLongestGlance) * 0.5f) {
    nextTap_ = clock_ + kRestAfterTap;
    tapNow(Tap::Shoot);
  }
}

Vec3 Mind::meetingPoint(const SeenFigure& me, const Reading& reading) const {
  const float lead =
      std::fmin(groundDistance(me.at, reading.ball) / kFootballerSpeed, kLongestLead) * kLeadShare;
  return reading.ball + reading.ballMotion * lead;
}

void Mind::takeSetPiece() {
  intent_.withBall = false;
  dribble_.on = false;
  SetPiece& piece = setPiece_;
  if (!piece.on) {
    piece.on = true;
    piece.takeAt = clock_ + random_.range(0.4f, 1.2f);
    piece.turn = random_.unit() < 0.5f ? 0 : (random_.unit() < 0.5f ? -1 : 1);
    piece.aimUntil = piece.takeAt + (piece.turn != 0 ? random_.range(0.2f, 0.6f) : 0.0f);
    piece.shootFirst = misjudges();
  }
  if (clock_ < piece.takeAt) return;
  if (clock_ < piece.aimUntil) {
    intent_.aim = piece.turn;
    return;
  }
  if (piece.shootFirst) {
    tapNow(Tap::Shoot);
    piece.shootFirst = false;
    piece.takeAt = piece.aimUntil = clock_ + random_.range(0.4f, 0.8f);
    return;
  }
  // The prompt he sees is a moment old: it may still show after his tap has worked.
  if (!piece.tapped || clock_ >= piece.retryAt) {
    tapNow(Tap::Pass);
    piece.tapped = true;
    piece.retryAt = clock_ + 1.5;
  }
}

void Mind::runTowards(Vec3 way) {
  way = acrossGround(way);
  if (glm::dot(way, way) == 0.0f) return;
  if (clock_ < wrongUntil_) return;
  const bool newChoice =
      glm::dot(chosenWay_, chosenWay_) == 0.0f || degreesApart(chosenWay_, way) > kNewChoiceDegrees;
  if (!newChoice) {
    intent_.run = way;
    return;
  }
  chosenWay_ = way;
  if (misjudges()) {
    way = turned(way, random_.unit() < 0.5f ? -kWrongTurnDegrees : kWrongTurnDegrees);
    wrongUntil_ = clock_ + random_.range(0.35f, 0.6f);
  }
  intent_.run = way;
}

void Mind::chooseTap(Tap tap) {
  if (clock_ < nextTap_) return;
  nextTap_ = clock_ + kRestAfterTap;
  if (!misjudges()) {
    tapNow(tap);
  } else if (random_.unit() < 0.5f) {
    tapNow(tap == Tap::Pass ? Tap::Shoot : Tap::Pass);
  } else {
    pending_ = {tap, clock_ + random_.range(0.15f, 0.35f), 0.0f};
  }
}

void Mind::tapNow(Tap tap, float hold) {
  intent_.tap = tap;
  intent_.hold = hold;
  ++intent_.taps;
}

bool Mind::misjudges() {
  ++choices_;
  const bool wrong = random_.unit() < mistakeChance_;
  if (wrong) ++mistakes_;
  return wrong;
}

void Mind::standStill() {
  intent_.run = Vec3(0.0f);
  chosenWay_ = Vec3(0.0f);
}

}  // namespace automation
