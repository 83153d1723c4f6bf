#pragma once

// Plays the sound at an index when an animation clip's sound event fires.

#include <vector>

#include "engine/scene/Component.h"
#include "services/audio/AudioEvent.h"

namespace tolvan {

class AudioAnimationEventHandler : public engine::Component {
public:
    bool playAs3DSound = false;
    std::vector<AudioEventPtr> audioEvents;

    void OnAudioAnimationEvent(int eventIndex);

    static void RegisterType();
};

}  // namespace tolvan
