/*
 * Chooses a sound at random, has the audio manager play it and remembers the instance together
 * with its id. Stop and IsPlaying compare that id first, because a pooled instance may by then
 * serve another sound. When the scene music is to fade, Play also runs a damper ramp on the
 * calling component, and the ramp polls IsPlaying to end its hold early.
 */
#include "services/audio/AudioPlayerField.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "services/audio/AudioDamper.h"
#include "services/audio/AudioManager.h"
#include "services/audio/DamperRamp.h"

namespace tolvan {

// Needs a list that is not empty, which Play checks. Half the list size, rounded down, is
// remembered: with 5 different entries the last 2 picks are barred and 3 remain, and 2 entries
// alternate. When that half changes, the memory starts afresh.
AudioEventPtr AudioPlayerField::Pick() {
    if (RandomPlayList.size() == 1) return RandomPlayList.front();
    const int capacity = static_cast<int>(RandomPlayList.size() / 2);
    if (!lastPlayedAudioEvents || lastPlayedAudioEvents->Capacity() != capacity) {
        lastPlayedAudioEvents = std::make_shared<DropOutStack<AudioEvent*>>(capacity);
    }
    randomizeBuffer = RandomPlayList;
    std::erase_if(randomizeBuffer,
                  [this](const AudioEventPtr& event) { return lastPlayedAudioEvents->Contains(event.get()); });
    // Only a list with repeated entries can leave nothing: then any entry may play.
    if (randomizeBuffer.empty()) randomizeBuffer = RandomPlayList;
    const int index = engine::Random::Range(0, static_cast<int>(randomizeBuffer.size()));
    AudioEventPtr pick = randomizeBuffer[static_cast<std::size_t>(index)];
    lastPlayedAudioEvents->Push(pick.get());
    return pick;
}

void AudioPlayerField::Play(engine::Component* sourceBehaviour) {
    if (RandomPlayList.empty()) return;
    chosenAudioEvent = Pick();
    AudioManager* audio = Game::AUDIO();
    if (audio == nullptr) return;
    engine::GameObject* owner = sourceBehaviour != nullptr ? sourceBehaviour->gameObject() : nullptr;
    playingAudioInstance =
        audio->Play(chosenAudioEvent, Loop ? AudioLoopMode::ForceLooped : AudioLoopMode::ForcePlayOnce,
                    PlayAs3dSound ? owner : nullptr);
    if (!playingAudioInstance) return;
    playingAudioInstanceId = playingAudioInstance->GetId();
    if (!FadeOutSceneMusic || sourceBehaviour == nullptr) return;
    // Two ramps would both write the factor each frame. The new one starts from whatever factor
    // the stopped one left.
    if (dampingRoutine) sourceBehaviour->StopCoroutine(dampingRoutine);
    auto* damper = owner->GetComponent<AudioDamper>();
    if (damper == nullptr) {
        damper = owner->AddComponent<AudioDamper>();
        // A damper added here starts fully damped, so even a sound shorter than two fades, for
        // which the ramp skips its fall, begins with the factor at 0.
        damper->FixedDampingFactor = 0.0f;
    }
    audioDamper = engine::Handle<AudioDamper>(damper);
    // The callback captures this, so the field must outlive the routine.
    dampingRoutine = sourceBehaviour->StartCoroutine(
        RunDamperRamp(audioDamper, GetCurrentAudioClipLength(), 1.0f, [this] { return IsPlaying(); }));
}

void AudioPlayerField::Stop() {
    if (playingAudioInstance && playingAudioInstance->HasId(playingAudioInstanceId)) playingAudioInstance->Stop();
}

bool AudioPlayerField::IsPlaying() const {
    if (!playingAudioInstance || !playingAudioInstance->HasId(playingAudioInstanceId)) return false;
    // The source can be destroyed while the instance is still held, hence the null check below.
    const engine::AudioSource* source = playingAudioInstance->AudioSource.Get();
    return source != nullptr && source->isPlaying();
}

float AudioPlayerField::GetCurrentAudioClipLength() const {
    return chosenAudioEvent ? chosenAudioEvent->ClipLength() : 0.0f;
}

void AudioPlayerField::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<AudioPlayerField>("Tolvan.AudioPlayerField")
            .Field("PlayAs3dSound", &AudioPlayerField::PlayAs3dSound)
            .Field("Loop", &AudioPlayerField::Loop)
            .Field("FadeOutSceneMusic", &AudioPlayerField::FadeOutSceneMusic)
            .FieldWith("RandomPlayList", AudioEventListField(&AudioPlayerField::RandomPlayList));
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
