#pragma once

// A scene's music: tracks in play order. The position lives in the asset for the whole run,
// so a scene entered again continues the list.

#include <string>
#include <vector>

#include "services/audio/AudioEvent.h"

namespace tolvan {

class TrackList {
public:
    std::vector<AudioEventPtr> MusicEvents;
    int CurrentPlayedClipIx = -1;
    std::string name;

    // A random first track, then the following ones in cyclic order; none (warned) when empty.
    AudioEventPtr NextTrack();
    // The current track (the first one when none was chosen yet); none (error) when the
    // index lies beyond a shortened list.
    AudioEventPtr CurrentTrack();
    bool IsEmpty() const { return MusicEvents.empty(); }

    static void RegisterType();
};

}  // namespace tolvan
