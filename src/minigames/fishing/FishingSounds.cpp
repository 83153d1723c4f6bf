/*
 * Looks the sound up through a member pointer into the sound table at each call, after checking
 * the manager and its linker.
 */
#include "minigames/fishing/FishingSounds.h"

#include "services/audio/AudioLinker.h"
#include "services/audio/AudioManager.h"

namespace tolvan {

void FishingSounds::Play(AudioEventPtr UiSounds::*sound) {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr || audio->AudioLinker == nullptr) return;
    const AudioEventPtr& event = audio->AudioLinker->Ui.*sound;
    if (event != nullptr) audio->Play(event);
}

}  // namespace tolvan
