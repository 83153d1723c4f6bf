/*
 * Passes the destruction of its object on to the sound instance through a weak pointer, which does
 * not keep the instance alive and yields nothing once it is gone.
 */
#include "services/audio/AudioSourceDestroyGuard.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "services/audio/AudioInstance.h"

namespace tolvan {

void AudioSourceDestroyGuard::OnDestroy() {
    if (auto instance = listener.lock()) instance->OnAudioSourceDestroyed();
}

void AudioSourceDestroyGuard::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<AudioSourceDestroyGuard>("Tolvan.AudioSourceDestroyGuard")
            .Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
