#pragma once

// Plays one of its sounds once, `StartDelay` seconds of real time after it was created,
// avoiding the sounds that any instance of it played recently; by default it then removes
// itself.

#include <string>
#include <vector>

#include "core/collections/DropOutStack.h"
#include "engine/scene/Component.h"
#include "services/audio/AudioEvent.h"

namespace tolvan {

class PlayAudioClipSimple : public engine::Component {
public:
    std::string _comment;
    AudioEventPtr AudioEventToPlay;
    std::vector<AudioEventPtr> AltAudioEventsToPlay;
    float StartDelay = 0.0f;
    bool DeleteComponentWhenDone = true;
    float startTime = 0.0f;
    bool hasPlayed = false;
    bool Is3DSound = false;

    // The recent picks of every instance of the component.
    static DropOutStack<AudioEvent*>& lastPlayedEvents();

    void Awake() override;
    void Update() override;

    static void RegisterType();

private:
    AudioEventPtr PickRandomEvent();
};

}  // namespace tolvan
