#pragma once

// A reusable sound slot of interaction behaviours and animal tap reactions: picks from its
// play list without repeating the last half of its picks, plays looped or once, flat or at
// the owner, and may damp the music while its sound plays.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/collections/DropOutStack.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioInstance.h"

namespace tolvan {

class AudioDamper;

namespace engine {
class Component;
}

class AudioPlayerField {
public:
    bool PlayAs3dSound = false;
    bool Loop = false;
    bool FadeOutSceneMusic = false;
    std::vector<AudioEventPtr> RandomPlayList;

    void Play(engine::Component* sourceBehaviour);
    void Stop();
    bool IsPlaying() const;
    // Seconds; 0 while nothing was chosen.
    float GetCurrentAudioClipLength() const;

    static void RegisterType();

    std::shared_ptr<DropOutStack<AudioEvent*>> lastPlayedAudioEvents;
    std::vector<AudioEventPtr> randomizeBuffer;
    AudioEventPtr chosenAudioEvent;
    AudioInstancePtr playingAudioInstance;
    std::int64_t playingAudioInstanceId = -1;
    engine::Handle<AudioDamper> audioDamper;
    engine::RoutineHandle dampingRoutine;

private:
    AudioEventPtr Pick();
};

}  // namespace tolvan
