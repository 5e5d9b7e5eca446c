// What the match and the adverts ask of the game around them, which the shell answers: the
// game's status, whether the clock has time left, the chosen team, and the news that a
// match is decided. A match built alone (a test's) has no host and plays on.
#pragma once

#include "common/game_status.h"
#include "platform/ref.h"

namespace platform {
class Component;
class Engine;
}  // namespace platform

namespace game {

class GameHost {
 public:
  virtual ~GameHost() = default;
  virtual GAME_STATUS status() const = 0;
  // The match clock has time to play (or there is no clock).
  virtual bool timeLeft() const = 0;
  virtual int chosenTeam() const = 0;
  // The first side to three goals decided it: the status says so at once, and the end
  // screen (GAME_OVER or SUCCESS) shows when `showResult` is called.
  virtual void decided(GAME_STATUS result) = 0;
  virtual void showResult(GAME_STATUS result) = 0;
};

// This engine's host, or null; it goes with the component that is it.
GameHost* gameHost(platform::Engine& engine);
template <class Host>
void setGameHost(platform::Engine& engine, Host& host);

namespace detail {
void setGameHost(platform::Engine& engine, platform::Component& owner, GameHost& host);
}

template <class Host>
void setGameHost(platform::Engine& engine, Host& host) {
  detail::setGameHost(engine, host, host);
}

}  // namespace game
