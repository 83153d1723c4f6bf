#pragma once

// One channel of music or ambience: at most one active track, cross-faded to the next.

#include "services/audio/AudioInstance.h"

namespace tolvan {

class JukeBox {
public:
    AudioInstancePtr activeTrack;
    float crossFadeTimeinSecs = 1.5f;

    // Pools the active track and plays the instance from the start at its initial volume.
    void Play(const AudioInstancePtr& audioInstance);
    // Fades the active track out (then pools it) and the instance in from where it was last
    // stopped; none leaves the channel silent. Nothing when the instance already plays here.
    void CrossFadeToTrack(const AudioInstancePtr& audioInstance);
    AudioEventPtr ActiveEvent() const { return activeTrack ? activeTrack->AudioEvent : nullptr; }
};

}  // namespace tolvan
