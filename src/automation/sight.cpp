/*
 * Builds a picture of the match from what the camera and the screen's graphics show. look first
 * refreshes the references to the camera, ball, marker, stick pad and footballers, then projects
 * the world objects through the camera, and last reads texts and buttons from the screen UI. The
 * references and the pitch lines last from one call to the next, while the picture belongs to the
 * caller and is filled in only where something was seen.
 */
#include "automation/sight.h"

#include <cmath>
#include <string_view>

#include "automation/ground.h"
#include "match/pitch_geometry.h"
#include "platform/ads/advert_display.h"
#include "platform/engine.h"
#include "platform/gui/screen_texture.h"
#include "platform/render/camera.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_ui.h"
#include "platform/world.h"
#include "players/footballer_types.h"

namespace automation {

namespace {

using platform::Vec3;

// A scene just loaded is looked over again this often until its match is found.
constexpr float kSecondsBetweenSceneLooks = 0.25f;
// A footballer is seen when the middle of his body is on screen.
constexpr float kBodyMiddle = 0.9f;

bool onScreen(const platform::Camera& camera, const platform::Screen& screen, Vec3 world) {
  // Refused before projecting, as a position that is not finite has no place on screen.
  if (!platform::isFinite(world)) return false;
  const Vec3 at = camera.worldToScreenPoint(world);
  // Depth is tested as well as x and y, because a point behind the camera can still project inside
  // the screen's bounds. The edges themselves count as on screen.
  return std::isfinite(at.x) && std::isfinite(at.y) && at.z > camera.nearPlane && at.x >= 0.0f &&
         at.y >= 0.0f && at.x <= static_cast<float>(screen.width) &&
         at.y <= static_cast<float>(screen.height);
}

// A whole number as a label shows it ("3"), or -1.
int numberIn(std::string_view text) {
  // Three digits at most, so the value stays within 999 and cannot overflow; an empty label is no
  // number either.
  if (text.empty() || text.size() > 3) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// "04:51" as seconds, or -1.
int clockIn(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return -1;
  const int minutes = numberIn(text.substr(0, colon));
  const int seconds = numberIn(text.substr(colon + 1));
  // "04:51" gives 4 * 60 + 51 = 291. Either half failing spoils the whole, and so does a second
  // colon, since it ends up in the seconds part. Seconds above 59 are not refused: "1:75" gives
  // 135.
  return minutes < 0 || seconds < 0 ? -1 : minutes * 60 + seconds;
}

float shownAlpha(const platform::Graphic& graphic) {
  // The graphic's own alpha times that of its groups, so either one at zero hides it.
  return graphic.color.a * platform::groupEffectOn(graphic.object()).alpha;
}

// Prompts and the goal banner are known by how their text begins, the scores and the clock by the
// object's name. A score or clock that cannot be read is stored as -1.
void readSign(std::string_view name, std::string_view text, Picture& picture) {
  if (text.starts_with("Your throw-in")) picture.prompt = Prompt::ThrowIn;
  if (text.starts_with("Your corner")) picture.prompt = Prompt::Corner;
  if (text.starts_with("GOAL")) picture.goalBanner = true;
  if (name == "PlayerScore") picture.homeScore = numberIn(text);
  if (name == "OpponentScore") picture.awayScore = numberIn(text);
  if (name == "Time") picture.clockSeconds = clockIn(text);
}

}  // namespace

void Sight::look(platform::Engine& engine, Picture& picture) {
  // Done even while an advert covers the screen, so the timer and the search for the match carry
  // on behind it.
  lookAround(engine);
  if (engine.adverts().showing()) {
    picture.covered = true;
    return;
  }
  // Without an active camera the ball, marker and footballers stay unseen, but the signs are still
  // read.
  if (const platform::Camera* camera = camera_.get(); camera && camera->isActiveAndEnabled())
    seeTheMatch(engine, *camera, picture);
  seeTheSigns(engine, picture);
}

void Sight::lookAround(platform::Engine& engine) {
  sinceLook_ += engine.time().unscaledFrameTime();
  // Once both camera and ball are found the search rests until one of the two references is empty.
  // The timer keeps growing meanwhile, so after 90 seconds of play a lost ball is looked for at
  // once. It also starts above the interval, which lets the very first call search.
  if ((camera_ && ball_) || sinceLook_ < kSecondsBetweenSceneLooks) return;
  sinceLook_ = 0.0f;
  camera_ = platform::mainCamera(engine);
  ball_ = engine.world().findWithTag(game::kBallTag);
  marker_ = engine.world().findWithTag(game::kSelectionMarkerTag);
  stickPad_.reset();
  engine.world().forEachComponent<platform::ScreenTexture>([this](platform::ScreenTexture& t) {
    if (t.object().name() == "Joystick Pad") stickPad_ = &t;
  });
  // Emptied before refilling, or each repeated search would add the same footballers again. A
  // footballer who appears after the last search is not watched until the next one.
  figures_.clear();
  watchTeam(engine, game::kHomeTeamTag, Kit::Home, false);
  watchTeam(engine, game::kAwayTeamTag, Kit::Away, false);
  watchTeam(engine, game::kHomeKeeperTag, Kit::Home, true);
  watchTeam(engine, game::kAwayKeeperTag, Kit::Away, true);
  // A scene without this component leaves the earlier pitch lines in place.
  if (const auto* geometry = engine.world().findComponent<game::PitchGeometry>()) {
    pitch_.touchlineX[0] = geometry->touchlineX[0];
    pitch_.touchlineX[1] = geometry->touchlineX[1];
    pitch_.goalLineZ[0] = geometry->goalLineZ[0];
    pitch_.goalLineZ[1] = geometry->goalLineZ[1];
    pitch_.goalWidth = geometry->goalWidth;
  }
}

void Sight::watchTeam(platform::Engine& engine, std::string_view tag, Kit kit, bool keeper) {
  for (const platform::ObjectRef& member : engine.world().referencesWithTag(tag))
    figures_.push_back({member, kit, keeper});
}

void Sight::seeTheMatch(platform::Engine& engine, const platform::Camera& camera,
                        Picture& picture) {
  const platform::Screen& screen = engine.screen();
  for (const Watched& watched : figures_) {
    const platform::SceneObject* figure = watched.object.get();
    // The reference may outlive its object, so it is checked for null before use.
    if (!figure || !figure->activeInHierarchy()) continue;
    const Vec3 at = figure->transform().position();
    // Tests a point 0.9 above the object's position but records the position itself, so a
    // footballer whose feet are below the screen's edge can still be seen.
    if (!onScreen(camera, screen, at + Vec3(0.0f, kBodyMiddle, 0.0f))) continue;
    picture.addFigure(
        {at, acrossGround(figure->transform().forward()), watched.kit, watched.keeper});
  }
  if (const platform::SceneObject* ball = ball_.get(); ball && ball->activeInHierarchy()) {
    const Vec3 at = ball->transform().position();
    picture.ballSeen = onScreen(camera, screen, at);
    // The position is written only when seen; otherwise the picture keeps what the caller put
    // there. The marker below follows the same rule.
    if (picture.ballSeen) picture.ball = at;
  }
  if (const platform::SceneObject* marker = marker_.get(); marker && marker->activeInHierarchy()) {
    const Vec3 at = marker->transform().position();
    picture.markerSeen = onScreen(camera, screen, at);
    if (picture.markerSeen) picture.marker = at;
  }
  picture.viewRight = camera.transform().right();
  picture.viewForward = camera.transform().forward();
}

void Sight::seeTheSigns(platform::Engine& engine, Picture& picture) {
  for (platform::Graphic* graphic : engine.screenUi().graphicsOnScreen()) {
    if (shownAlpha(*graphic) <= 0.0f) continue;
    const std::string& name = graphic->object().name();
    // Texts are taken first, so a text object named "Pass" or "Shoot" is read as a sign and never
    // as a button.
    if (const auto* text = dynamic_cast<const platform::Text*>(graphic)) {
      readSign(name, text->text, picture);
    } else if (const platform::RectTransform* rect = graphic->rectTransform();
               rect && (name == "Pass" || name == "Shoot")) {
      // Not `(a ? b : c) = {...}`: GCC 12 assigns that to `b` whatever the condition.
      SeenButton& button = name == "Pass" ? picture.pass : picture.shoot;
      // Should two visible graphics share the name, the later one in the list wins.
      button = {true, rect->screenBounds()};
    }
  }
  // Uses the pad found by the last search, which is null in a scene without one.
  if (const platform::ScreenTexture* pad = stickPad_.get();
      pad && pad->object().activeInHierarchy() && pad->color.a > 0.0f)
    picture.stick = {true, pad->screenRect()};
}

}  // namespace automation
