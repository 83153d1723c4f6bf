#pragma once

// The fishing jingles of the interface's sound table, played flat; nothing without an audio
// manager or when the table lacks the sound.

#include "services/audio/UiSounds.h"

namespace tolvan {

class FishingSounds {
public:
    static void Play(AudioEventPtr UiSounds::*sound);
};

}  // namespace tolvan
