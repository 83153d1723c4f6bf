/*
 * Waits in Update until the start time set by Awake has passed, then picks one sound and hands it
 * to the audio manager. The pick avoids a short history of recent events that all instances of the
 * component share, so several of them in a scene tend to sound different. History entries are raw
 * pointers used for comparison.
 */
#include "services/audio/PlayAudioClipSimple.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "services/audio/AudioManager.h"

namespace tolvan {

DropOutStack<AudioEvent*>& PlayAudioClipSimple::lastPlayedEvents() {
    static DropOutStack<AudioEvent*> stack(5);
    return stack;
}

void PlayAudioClipSimple::Awake() { startTime = engine::Time::realtimeSinceStartup() + StartDelay; }

// Update calls this only with AudioEventToPlay set, so the list has at least one entry. With
// sounds A, B and C and a history holding A and B, only C is a candidate.
AudioEventPtr PlayAudioClipSimple::PickRandomEvent() {
    std::vector<AudioEventPtr> all;
    if (AudioEventToPlay) all.push_back(AudioEventToPlay);
    all.insert(all.end(), AltAudioEventsToPlay.begin(), AltAudioEventsToPlay.end());
    // Shared with every other instance of the component.
    static std::vector<AudioEventPtr> candidates;
    candidates = all;
    std::erase_if(candidates, [](const AudioEventPtr& event) { return lastPlayedEvents().Contains(event.get()); });
    // When each sound is in the history, the full list is used again, so a component with a single
    // sound still plays it.
    const std::vector<AudioEventPtr>& from = candidates.empty() ? all : candidates;
    AudioEventPtr choice = from[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
    // This must come before the push: the choice is itself in the list, so the other order would
    // reset the entry just recorded.
    for (const AudioEventPtr& event : all) lastPlayedEvents().SetToDefault(event.get());
    lastPlayedEvents().Push(choice.get());
    return choice;
}

void PlayAudioClipSimple::Update() {
    // hasPlayed matters when the component stays after playing; without it the sound would start
    // again each frame.
    if (hasPlayed || engine::Time::realtimeSinceStartup() <= startTime) return;
    // Alternatives alone are not enough: without the main event nothing plays.
    if (AudioEventToPlay) {
        AudioEventPtr choice = PickRandomEvent();
        if (AudioManager* audio = Game::AUDIO()) {
            audio->Play(choice, AudioLoopMode::PlayAsMarkedInSource, Is3DSound ? gameObject() : nullptr);
        }
        // Set even when there is no manager, so a missed sound is not tried again later.
        hasPlayed = true;
    } else {
        engine::Debug::LogError("PlayAudioClipSimple: Clip empty on " + gameObject()->name());
    }
    if (DeleteComponentWhenDone) engine::Object::Destroy(this);
}

void PlayAudioClipSimple::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<PlayAudioClipSimple>("Tolvan.PlayAudioClipSimple")
            .Base<engine::Component>()
            .Field("_comment", &PlayAudioClipSimple::_comment)
            .FieldWith("AudioEventToPlay", AudioEventField(&PlayAudioClipSimple::AudioEventToPlay))
            .FieldWith("AltAudioEventsToPlay", AudioEventListField(&PlayAudioClipSimple::AltAudioEventsToPlay))
            .Field("StartDelay", &PlayAudioClipSimple::StartDelay)
            .Field("DeleteComponentWhenDone", &PlayAudioClipSimple::DeleteComponentWhenDone)
            .Field("Is3DSound", &PlayAudioClipSimple::Is3DSound);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
