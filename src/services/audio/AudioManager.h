#pragma once

// The client's one sound service, reached as `Game.AUDIO`. Callers play sound assets flat
// or at a scene object and get the instance that plays them; stopped instances are pooled
// per asset and reused. It drives the mixer's "EffectsVolume" and "MusicVolume" (dB), owns
// the music and ambience channels and the music dampers.

#include <memory>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "services/audio/AudioInstance.h"
#include "services/audio/AudioInstanceLists.h"
#include "services/audio/AudioLinker.h"
#include "services/audio/JukeBox.h"

namespace tolvan {

class AudioDamper;
class TrackList;

class AudioManager : public engine::Component {
public:
    static constexpr float MutedDb = -80.0f;
    static constexpr float FullyDampedDb = -40.0f;
    static constexpr float SceneChangeFadeOutSeconds = 2.5f;

    // The manager; created on the first read once the front end exists, from the template
    // of the visual database's audio assets, and kept across scene loads. None before the
    // front end exists, and none (logged) while it cannot be created; the next read retries.
    static AudioManager* Instance();
    // The manager if one exists; never creates one.
    static AudioManager* Existing();

    std::shared_ptr<engine::AudioMixer> mixer;
    engine::Handle<engine::AudioListener> listener;
    std::shared_ptr<::tolvan::AudioLinker> AudioLinker;
    AudioInstanceLists activeAudio;
    AudioInstanceLists audioPool;
    float defaultMusicVolume = 0.0f;
    float defaultFxVolume = 0.0f;
    AudioEventPtr currentOutdoorAmbientEvent;
    JukeBox musicBox;
    JukeBox ambientBox;
    std::vector<engine::Handle<AudioDamper>> audioDampers;
    engine::Handle<AudioDamper> globalAudioDamper;
    engine::RoutineHandle runningGlobalAudioDamperTweenRoutine;
    bool isMusicMuted = false;

    AudioInstancePtr Play(const AudioEventPtr& audioEvent, AudioLoopMode loopMode = AudioLoopMode::PlayAsMarkedInSource,
                          engine::GameObject* sourceObject3D = nullptr, bool assertEventOnlyPlayedOnceAtATime = false,
                          bool fadeOutAmbientMusicWhilePlaying = false);
    void PlayAndDestroy(const AudioEventPtr& audioEvent);
    void Stop(const AudioInstancePtr& audioInstance);
    AudioInstancePtr GetAudio(const AudioEventPtr& audioEvent, bool poolAudio);
    void DisableAndPoolAudio(const AudioInstancePtr& instance);
    void RemoveAudioInstance(const AudioInstancePtr& audioInstance);
    void FadeOutAndDestroyAllAudioInstances();

    void SetMusicVolume(float volume);
    void SetMuteMusic(bool setMuted);
    void SetMuteFx(bool setMuted);
    void FadeInFx();
    // Moves the listener to the camera's focus point on the ground.
    void CenterListener();

    void RegisterAudioDamper(AudioDamper* audioDamper);
    void UnregisterAudioDamper(AudioDamper* audioDamper);
    void SetOutdoorAmbientSound(const AudioEventPtr& ambientEvent);
    void PlayMusic(const AudioEventPtr& musicEvent);
    void PlayAmbientSound(const AudioEventPtr& ambientSoundEvent);
    void PlaySceneMusic();
    void PlayOutdoorAmbientSound();
    void CrossFadeToMusic(const AudioEventPtr& altMusic);
    void CrossFadeToSceneMusic();
    void CrossFadeToIndoorAmbientSound(const AudioEventPtr& indoorAmbientSound);
    void CrossFadeToOutdoorAmbientSound();
    void FadeOutMusic();
    void FadeOutAmbientSound();
    engine::Routine FadeAmbientMusicOutIn(float totalDuration, float fadeTime);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void RegisterType();

private:
    // The music volume from the quietest damper, once a frame.
    void ApplyDampers();
    void PoolEndedSounds();
    std::shared_ptr<TrackList> SceneTrackList() const;
    engine::Vector3 ListenerPosition() const;
    void OnCameraReachedDestination();
};

}  // namespace tolvan
