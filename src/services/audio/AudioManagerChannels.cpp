// The music and ambience channels of the audio manager and the music dampers.

#include <algorithm>

#include "engine/math/Math.h"
#include "services/audio/AudioDamper.h"
#include "services/audio/AudioManager.h"
#include "services/audio/DamperRamp.h"
#include "services/audio/ICurrentSceneRecord.h"
#include "services/audio/KeptAudioAssets.h"
#include "services/audio/TrackList.h"
#include "world/records/SceneDesc.h"

namespace tolvan {

// The smallest factor among the live dampers that dampen music wins, so overlapping dampers do not
// add up. The factor picks a point between FullyDampedDb and defaultMusicVolume: with a default of
// 0 dB, factor 1 gives 0 dB, 0.5 gives -20 dB and 0 gives -40 dB. Without dampers the default
// applies.
void AudioManager::ApplyDampers() {
    float quietest = 1.0f;
    const engine::Vector3 listenerPosition = ListenerPosition();
    for (const engine::Handle<AudioDamper>& damper : audioDampers) {
        if (!damper) continue;
        const float factor = damper->CalculateDampingFactor(listenerPosition);
        if (damper->DampenMusic() && factor < quietest) quietest = factor;
    }
    // Returning before the write leaves the mixer's level alone while muted; otherwise the next
    // frame would bring the music back.
    if (isMusicMuted) return;
    const float volume = engine::Mathf::Lerp(FullyDampedDb, defaultMusicVolume, engine::Mathf::Clamp01(quietest));
    float current = 0.0f;
    // Written only when it changes: the mixer's log is what a test reads as heard.
    if (!mixer->GetFloat("MusicVolume", current) || current != volume) mixer->SetFloat("MusicVolume", volume);
}

void AudioManager::RegisterAudioDamper(AudioDamper* audioDamper) {
    if (audioDamper != nullptr) audioDampers.emplace_back(audioDamper);
}

// Handles whose damper is already gone are dropped in the same pass. Registering does not check
// for duplicates, so each entry for the damper is erased here.
void AudioManager::UnregisterAudioDamper(AudioDamper* audioDamper) {
    std::erase_if(audioDampers, [audioDamper](const engine::Handle<AudioDamper>& damper) {
        return !damper || damper.Get() == audioDamper;
    });
}

// Null without a record, a scene or a track list reference. The kept asset is the same object on
// each call, so its play position carries over.
std::shared_ptr<TrackList> AudioManager::SceneTrackList() const {
    const ICurrentSceneRecord* current = ICurrentSceneRecord::Reach("AudioManager.SceneTrackList");
    std::shared_ptr<const SceneDesc> scene = current != nullptr ? current->CurrentSceneDesc() : nullptr;
    return scene ? LoadKeptAudioAsset<TrackList>(scene->MusicTrackList) : nullptr;
}

void AudioManager::PlayMusic(const AudioEventPtr& musicEvent) { musicBox.Play(GetAudio(musicEvent, true)); }

void AudioManager::PlayAmbientSound(const AudioEventPtr& ambientSoundEvent) {
    ambientBox.Play(GetAudio(ambientSoundEvent, true));
}

// A missing list or track leaves the current music playing, whereas CrossFadeToSceneMusic fades to
// silence without a list.
void AudioManager::PlaySceneMusic() {
    auto trackList = SceneTrackList();
    if (!trackList) return;
    if (AudioEventPtr track = trackList->NextTrack()) PlayMusic(track);
}

void AudioManager::PlayOutdoorAmbientSound() {
    if (!currentOutdoorAmbientEvent) return;
    AudioInstancePtr instance = GetAudio(currentOutdoorAmbientEvent, true);
    // JukeBox::Play stops the active track even when given null, so leaving here keeps the current
    // ambience.
    if (!instance) return;
    instance->ResetVolume();
    ambientBox.Play(instance);
}

void AudioManager::CrossFadeToMusic(const AudioEventPtr& altMusic) {
    musicBox.CrossFadeToTrack(GetAudio(altMusic, true));
}

void AudioManager::CrossFadeToSceneMusic() {
    auto trackList = SceneTrackList();
    musicBox.CrossFadeToTrack(trackList ? GetAudio(trackList->CurrentTrack(), true) : nullptr);
}

void AudioManager::CrossFadeToIndoorAmbientSound(const AudioEventPtr& indoorAmbientSound) {
    ambientBox.CrossFadeToTrack(GetAudio(indoorAmbientSound, true));
}

void AudioManager::CrossFadeToOutdoorAmbientSound() {
    ambientBox.CrossFadeToTrack(GetAudio(currentOutdoorAmbientEvent, true));
}

void AudioManager::FadeOutMusic() { musicBox.CrossFadeToTrack(nullptr); }

void AudioManager::FadeOutAmbientSound() { ambientBox.CrossFadeToTrack(nullptr); }

void AudioManager::SetOutdoorAmbientSound(const AudioEventPtr& ambientEvent) {
    const AudioEventPtr previous = currentOutdoorAmbientEvent;
    currentOutdoorAmbientEvent = ambientEvent;
    // A channel playing the previous outdoor sound switches at once; an indoor sound stays, and
    // the new event waits in currentOutdoorAmbientEvent. Two nulls match as well, so an idle
    // channel without a previous event starts the new one.
    if (previous == ambientBox.ActiveEvent() && ambientEvent != previous) {
        ambientBox.CrossFadeToTrack(GetAudio(ambientEvent, true));
    }
}

engine::Routine AudioManager::FadeAmbientMusicOutIn(float totalDuration, float fadeTime) {
    return RunDamperRamp(globalAudioDamper, totalDuration, fadeTime);
}

}  // namespace tolvan
