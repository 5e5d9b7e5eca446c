// The game's sounds, synthesised from code when first played: no audio files are needed.
#pragma once

#include <memory>

#include "platform/audio/audio.h"

namespace content {

using SoundPtr = std::shared_ptr<const platform::AudioClip>;

// A crowd's roar swelling and fading, over a referee's whistle.
SoundPtr goalSound();
// The crowd's groan at a goal against, over the whistle.
SoundPtr goalAgainstSound();
// The murmur of a crowd, a loop to play under a match.
SoundPtr crowdLoop();
// The end of a match: two short blasts and a long one.
SoundPtr finalWhistleSound();
// A short wooden click for buttons.
SoundPtr clickSound();
// The referee's whistle.
SoundPtr whistleSound();
// The thump of a boot on the ball.
SoundPtr kickSound();
// The menus' music: a cheerful loop of four chords, eight seconds long.
SoundPtr musicTrack();

}  // namespace content
