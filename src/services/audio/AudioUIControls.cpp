/*
 * Forwards a control's value to the audio manager through a method registered by name, so renaming
 * that string breaks whatever looks it up. Without a manager the value is dropped.
 */
#include "services/audio/AudioUIControls.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "services/audio/AudioManager.h"

namespace tolvan {

void AudioUIControls::setMusicVolume(float value) {
    if (AudioManager* audio = Game::AUDIO()) audio->SetMusicVolume(value);
}

void AudioUIControls::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<AudioUIControls>("Tolvan.AudioUIControls")
            .Base<engine::Component>()
            .Method("setMusicVolume", &AudioUIControls::setMusicVolume);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
