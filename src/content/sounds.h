// The game's sounds, synthesised at start-up: no audio files are needed.
#pragma once

#include <memory>

#include "platform/audio/audio.h"

namespace content {

using SoundPtr = std::shared_ptr<const platform::AudioClip>;

// A crowd's roar swelling and fading, over a referee's whistle.
SoundPtr goalSound();
// A short wooden click for buttons.
SoundPtr clickSound();
// The referee's whistle.
SoundPtr whistleSound();
// The thump of a boot on the ball.
SoundPtr kickSound();
// The menus' music: a cheerful loop of four chords, eight seconds long.
SoundPtr musicTrack();

}  // namespace content
