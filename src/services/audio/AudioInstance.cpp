/*
 * Runs one copy of a sound through playing, fading, stopping and destruction. Stop hands the copy
 * to the audio manager for reuse, while the destroying paths set markedForDestruction first, which
 * keeps it out of the pool. Fades are tweens created on the manager's object, with at most one
 * tracked per instance, and their callbacks reach the source through a handle because it may
 * vanish before they end.
 */
#include "services/audio/AudioInstance.h"

#include "core/Flag.h"
#include "core/Game.h"
#include "engine/animation/TweenManager.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioSourceDestroyGuard.h"

namespace tolvan {

std::shared_ptr<AudioInstance> AudioInstance::Create(AudioEventPtr audioEvent, engine::AudioSource* source) {
    auto instance = std::make_shared<AudioInstance>();
    instance->AudioEvent = std::move(audioEvent);
    instance->AudioSource = engine::Handle<engine::AudioSource>(source);
    if (source != nullptr) {
        auto* guard = source->gameObject()->GetComponent<tolvan::AudioSourceDestroyGuard>();
        if (guard == nullptr) guard = source->gameObject()->AddComponent<tolvan::AudioSourceDestroyGuard>();
        guard->listener = instance;
        instance->AudioSourceDestroyGuard = engine::Handle<tolvan::AudioSourceDestroyGuard>(guard);
        // Volume and loop flag are recorded while they still hold the template's values: fades
        // later change the one and AudioManager::Play the other.
        instance->InitialVolume = source->volume();
        instance->LoopedInSource = source->loop;
    }
    return instance;
}

std::int64_t AudioInstance::NextId() {
    // Starts at 0, so no hand-out gets the -1 of a fresh instance.
    static std::int64_t next = 0;
    return next++;
}

void AudioInstance::Play(bool continueWhereStoppedLastTime) {
    engine::AudioSource* source = AudioSource.Get();
    if (source == nullptr) return;
    source->Play();
    // timeAtLastStop is saved when the manager pools the copy, and is 0 before that.
    source->SetTime(continueWhereStoppedLastTime ? timeAtLastStop : 0.0f);
}

void AudioInstance::CancelFade() {
    if (runningFadeId != -1) engine::TweenManager::Cancel(runningFadeId);
    runningFadeId = -1;
}

void AudioInstance::PlayWithFadeIn(float fadeInTime, bool continueWhereStoppedLastTime) {
    Play(continueWhereStoppedLastTime);
    CancelFade();
    engine::AudioSource* source = AudioSource.Get();
    AudioManager* manager = AudioManager::Existing();
    if (source == nullptr || manager == nullptr) return;
    engine::Handle<engine::AudioSource> target = AudioSource;
    // The fade starts from the current volume, not from silence: a sound caught at 0.2 during a
    // fade-out rises from 0.2 to InitialVolume.
    runningFadeId = engine::TweenManager::Value(manager->gameObject(), source->volume(), InitialVolume, fadeInTime,
                                                [target](float volume) {
                                                    if (engine::AudioSource* s = target.Get()) s->SetVolume(volume);
                                                })
                        .id();
}

void AudioInstance::PlayAndDestroy() {
    // Set before the object goes, so that OnAudioSourceDestroyed treats the loss as expected and
    // does not warn.
    markedForDestruction = true;
    Play(false);
    if (engine::AudioSource* source = AudioSource.Get()) {
        // The delay lets the clip finish: a 2.5 second clip keeps its object for 2.5 seconds. An
        // unknown length counts as 0.
        engine::Object::Destroy(source->gameObject(), AudioEvent ? AudioEvent->ClipLength() : 0.0f);
    }
}

void AudioInstance::Stop() {
    // shared_from_this needs an instance owned by a shared pointer, as Create returns.
    if (AudioManager* manager = AudioManager::Existing()) manager->DisableAndPoolAudio(shared_from_this());
}

void AudioInstance::FadeOut(float time, FadeOutAction fadeOutAction) {
    // Marked at the start of the fade, not its end, so a sound that runs out halfway is not pooled
    // and handed out while its destruction is pending.
    if (fadeOutAction == FadeOutAction::Destroy) markedForDestruction = true;
    CancelFade();
    engine::AudioSource* source = AudioSource.Get();
    AudioManager* manager = AudioManager::Existing();
    if (source == nullptr || manager == nullptr) return;
    engine::Handle<engine::AudioSource> target = AudioSource;
    // The weak pointer keeps the tween from prolonging the instance's life. Destruction works even
    // when the instance is gone, since it needs only the source handle.
    std::weak_ptr<AudioInstance> self = weak_from_this();
    runningFadeId = engine::TweenManager::Value(manager->gameObject(), source->volume(), 0.0f, time,
                                                [target](float volume) {
                                                    if (engine::AudioSource* s = target.Get()) s->SetVolume(volume);
                                                })
                        .SetOnComplete([self, target, fadeOutAction] {
                            auto instance = self.lock();
                            // The tween is over, so its id is dropped before Stop and a later
                            // CancelFade has nothing stale to cancel.
                            if (instance) instance->runningFadeId = -1;
                            if (fadeOutAction == FadeOutAction::Stop) {
                                if (instance) instance->Stop();
                                return;
                            }
                            if (engine::AudioSource* s = target.Get()) engine::Object::Destroy(s->gameObject());
                        })
                        .id();
}

void AudioInstance::ResetVolume() {
    if (engine::AudioSource* source = AudioSource.Get()) source->SetVolume(InitialVolume);
}

void AudioInstance::OnAudioSourceDestroyed() {
    // Warns only about surprises: losses while a loading screen is up, or of marked instances, are
    // expected.
    if (Game::IsLoadingScreenDestroyed().IsTrue() && !markedForDestruction) {
        engine::Debug::LogWarning("AudioSource for " + (AudioEvent ? AudioEvent->name : std::string()) +
                                  " was destroyed. This may happen for attached 3D sounds. If you read this too "
                                  "often for an object try to save its source before destruction.");
    }
    markedForDestruction = true;
    if (AudioManager* manager = AudioManager::Existing()) manager->RemoveAudioInstance(shared_from_this());
}

}  // namespace tolvan
