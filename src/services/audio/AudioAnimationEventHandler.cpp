/*
 * Turns the integer carried by an animation event into a sound from a list set on the component.
 * An index outside the list, or an entry with no sound, is logged with the object's name and
 * nothing plays.
 */
#include "services/audio/AudioAnimationEventHandler.h"

#include <string>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "services/audio/AudioManager.h"

namespace tolvan {

void AudioAnimationEventHandler::OnAudioAnimationEvent(int eventIndex) {
    // The sign is tested before the cast to an unsigned type, where -1 would become a huge index.
    if (eventIndex < 0 || eventIndex >= static_cast<int>(audioEvents.size()) ||
        !audioEvents[static_cast<std::size_t>(eventIndex)]) {
        engine::Debug::LogError("Couldn't trigger audio event index " + std::to_string(eventIndex) + " on object " +
                                gameObject()->name());
        return;
    }
    if (AudioManager* audio = Game::AUDIO()) {
        // With an object the manager attaches the source to it and plays in 3D; with null it plays
        // flat from the manager's own object.
        audio->Play(audioEvents[static_cast<std::size_t>(eventIndex)], AudioLoopMode::PlayAsMarkedInSource,
                    playAs3DSound ? gameObject() : nullptr);
    }
}

void AudioAnimationEventHandler::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<AudioAnimationEventHandler>("Tolvan.AudioAnimationEventHandler")
            .Base<engine::Component>()
            .Field("playAs3DSound", &AudioAnimationEventHandler::playAs3DSound)
            .FieldWith("audioEvents", AudioEventListField(&AudioAnimationEventHandler::audioEvents))
            .Method("OnAudioAnimationEvent", &AudioAnimationEventHandler::OnAudioAnimationEvent);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
