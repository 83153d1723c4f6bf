/*
 * Hands out, plays, pools and destroys copies of sound assets, and controls the mixer's music and
 * effects volumes. A copy comes from the pool or from its template, stands in the active list
 * while it plays, and returns to the pool when it is stopped or found silent in Update. Each
 * hand-out gets a new id, so earlier holders can tell that the copy is no longer theirs. One
 * manager is current at a time; it is created on demand from the audio assets and outlives scene
 * changes.
 */
#include "services/audio/AudioManager.h"

#include <exception>
#include <stdexcept>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/GameSettings.h"
#include "engine/animation/TweenManager.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/CameraBehaviourManager.h"
#include "world/visual/AudioAssets.h"
#include "services/audio/AudioDamper.h"
#include "services/audio/KeptAudioAssets.h"
#include "world/frontend/FrontEnd.h"
#include "world/scene/LevelController.h"

namespace tolvan {

namespace {

// A handle instead of a raw pointer, so a destroyed manager reads as none.
engine::Handle<AudioManager>& Current() {
    static engine::Handle<AudioManager> current;
    return current;
}

AudioManager* CreateFromAudioAssets() {
    auto assets = FrontEnd::Instance()->VisualDB().AudioAssets();
    if (!assets || assets->AudioManager.empty()) {
        throw std::runtime_error("the audio assets hold no audio manager template");
    }
    engine::GameObject* object = assets->AudioManager.Instantiate();
    if (object == nullptr) throw std::runtime_error("the audio manager template could not be instantiated");
    engine::Object::DontDestroyOnLoad(object);
    auto* manager = object->GetComponent<AudioManager>();
    if (manager == nullptr) {
        // The object was already set to survive scene loads, so it has to be removed before giving
        // up.
        engine::Object::Destroy(object);
        throw std::runtime_error("the audio manager template carries no audio manager");
    }
    Current() = manager;
    return manager;
}

}  // namespace

AudioManager* AudioManager::Existing() { return Current().Get(); }

// Returns the current manager or creates one once the front end exists. Creation errors are logged
// and end in nullptr, so callers must expect none.
AudioManager* AudioManager::Instance() {
    if (AudioManager* manager = Existing()) return manager;
    if (!FrontEnd::IsInstantiated()) return nullptr;
    try {
        return CreateFromAudioAssets();
    } catch (const std::exception& error) {
        engine::Debug::LogError(
            std::string("AudioManager could not be created. Check the asset bundle assignment of the audio assets "
                        "(\"audio/audio-general\"): ") +
            error.what());
        return nullptr;
    }
}

// Prefers a waiting copy over a new one. The result is null for a null event or for a template
// without an audio source.
AudioInstancePtr AudioManager::GetAudio(const AudioEventPtr& audioEvent, bool poolAudio) {
    if (!audioEvent) return nullptr;
    if (AudioInstanceLists::List* pooled = audioPool.Find(audioEvent.get())) {
        // A pooled copy may have lost its object while waiting; such entries go first, so the one
        // taken below has a live source.
        std::erase_if(*pooled, [](const AudioInstancePtr& instance) { return !instance->AudioSource; });
        if (!pooled->empty()) {
            AudioInstancePtr instance = pooled->front();
            pooled->erase(pooled->begin());
            // Remove destroys the list that pooled points to, so pooled must not be touched after
            // this.
            if (pooled->empty()) audioPool.Remove(audioEvent.get());
            instance->AudioSource->gameObject()->SetActive(true);
            activeAudio.GetOrAdd(audioEvent).push_back(instance);
            instance->SetId(AudioInstance::NextId());
            return instance;
        }
        audioPool.Remove(audioEvent.get());
    }
    engine::GameObject* object = audioEvent->AudioSource.Instantiate(transform());
    auto* source = object != nullptr ? object->GetComponent<engine::AudioSource>() : nullptr;
    if (source == nullptr) {
        engine::Debug::LogError("AudioManager: the template of " + audioEvent->name + " carries no audio source");
        if (object != nullptr) engine::Object::Destroy(object);
        return nullptr;
    }
    object->SetActive(true);
    AudioInstancePtr instance = AudioInstance::Create(audioEvent, source);
    AudioInstanceLists::List& active = activeAudio.GetOrAdd(audioEvent);
    // An unlisted copy is never seen by PoolEndedSounds; PlayAndDestroy disposes of it by a
    // delayed destroy instead.
    if (poolAudio) active.push_back(instance);
    instance->SetId(AudioInstance::NextId());
    return instance;
}

// Checks the request, obtains a copy, sets its loop flag and place, then starts it from the
// beginning. Null means that nothing was played.
AudioInstancePtr AudioManager::Play(const AudioEventPtr& audioEvent, AudioLoopMode loopMode,
                                    engine::GameObject* sourceObject3D, bool assertEventOnlyPlayedOnceAtATime,
                                    bool fadeOutAmbientMusicWhilePlaying) {
    if (!audioEvent) {
        engine::Debug::LogWarning("AudioManager: AudioEvent not defined");
        return nullptr;
    }
    if (assertEventOnlyPlayedOnceAtATime) {
        const AudioInstanceLists::List* active = activeAudio.Find(audioEvent.get());
        // A copy counts as active until it is pooled, so one that has just ended still blocks
        // until the next PoolEndedSounds.
        if (active != nullptr && !active->empty()) return nullptr;
    }
    if (fadeOutAmbientMusicWhilePlaying) {
        // Only one music fade may run: a newer sound replaces the routine of the previous one.
        if (runningGlobalAudioDamperTweenRoutine) StopCoroutine(runningGlobalAudioDamperTweenRoutine);
        runningGlobalAudioDamperTweenRoutine = StartCoroutine(FadeAmbientMusicOutIn(audioEvent->ClipLength(), 1.0f));
    }
    AudioInstancePtr instance = GetAudio(audioEvent, true);
    if (!instance) return nullptr;
    engine::AudioSource* source = instance->AudioSource.Get();
    // Decided from LoopedInSource, not from the source's own flag, which may still hold the choice
    // of an earlier use. ForcePlayOnce gives false in either case.
    source->loop = loopMode == AudioLoopMode::ForceLooped ||
                   (loopMode == AudioLoopMode::PlayAsMarkedInSource && instance->LoopedInSource);
    engine::Transform* sourceTransform = source->transform();
    if (sourceObject3D != nullptr) {
        // The source becomes a child at the object's origin and moves with it. It is also
        // destroyed with it, which OnAudioSourceDestroyed then handles.
        sourceTransform->SetParent(sourceObject3D->transform(), false);
        sourceTransform->SetLocalPosition(engine::Vector3::zero);
        source->spatialBlend = 1.0f;
        source->maxDistance = 9.9f;
        source->spread = 180.0f;
        source->rolloffMode = engine::AudioRolloffMode::Linear;
    } else {
        // A reused copy may still hang on the object of an earlier 3D sound, so it is brought back
        // here.
        sourceTransform->SetParent(transform(), false);
        sourceTransform->SetLocalPosition(engine::Vector3::zero);
        source->spatialBlend = 0.0f;
    }
    instance->Play(false);
    return instance;
}

void AudioManager::PlayAndDestroy(const AudioEventPtr& audioEvent) {
    if (AudioInstancePtr instance = GetAudio(audioEvent, false)) instance->PlayAndDestroy();
}

void AudioManager::Stop(const AudioInstancePtr& audioInstance) {
    if (audioInstance) audioInstance->Stop();
}

// Moves a copy from the active list to the pool. The argument must not refer to an element of the
// active list itself, because the erase would change it while it is still needed; callers pass
// their own pointer.
void AudioManager::DisableAndPoolAudio(const AudioInstancePtr& instance) {
    if (!instance) return;
    if (!instance->AudioEvent) {
        engine::Debug::LogWarning("AudioManager: AudioEvent is null");
        return;
    }
    engine::AudioSource* source = instance->AudioSource.Get();
    if (source == nullptr) {
        engine::Debug::LogWarning("AudioManager: AudioSource is null");
        return;
    }
    // This copy is about to be destroyed and must not be handed out again.
    if (instance->markedForDestruction) return;
    if (AudioInstanceLists::List* active = activeAudio.Find(instance->AudioEvent.get())) {
        std::erase(*active, instance);
    }
    // Kept for a later Play that continues where the sound stopped.
    instance->timeAtLastStop = source->time();
    source->gameObject()->SetActive(false);
    // Added at the back while GetAudio takes from the front, so the copy that has waited longest
    // is reused first.
    audioPool.GetOrAdd(instance->AudioEvent).push_back(instance);
}

// Searches the active lists, then the pool, and drops the first match, destroying its object if
// the source is still there. An unlisted instance changes nothing.
void AudioManager::RemoveAudioInstance(const AudioInstancePtr& audioInstance) {
    for (AudioInstanceLists* lists : {&activeAudio, &audioPool}) {
        for (auto& [event, list] : lists->Entries()) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (*it != audioInstance) continue;
                if (engine::AudioSource* source = audioInstance->AudioSource.Get()) {
                    engine::Object::Destroy(source->gameObject());
                }
                // Converts the reverse iterator to a forward one on the same element: at the last
                // of three, next(it).base() points to index 2. The erase invalidates the
                // iterators, so the walk ends here.
                list.erase(std::next(it).base());
                return;
            }
        }
    }
}

void AudioManager::FadeOutAndDestroyAllAudioInstances() {
    // Pooled copies are inactive and silent, so they go without a fade.
    for (auto& [event, list] : audioPool.Entries()) {
        for (const AudioInstancePtr& instance : list) {
            if (engine::AudioSource* source = instance->AudioSource.Get())
                engine::Object::Destroy(source->gameObject());
        }
    }
    // Copied: a fade may complete at once and touch the lists.
    std::vector<AudioInstancePtr> fading;
    for (auto& [event, list] : activeAudio.Entries()) fading.insert(fading.end(), list.begin(), list.end());
    // Both lists are emptied before the fades begin, so nothing fading can be handed out or
    // pooled; the local vector keeps the instances alive meanwhile.
    activeAudio.Clear();
    audioPool.Clear();
    for (const AudioInstancePtr& instance : fading) {
        if (instance->AudioSource) instance->FadeOutAndDestroy(SceneChangeFadeOutSeconds);
    }
}

void AudioManager::PoolEndedSounds() {
    // Pooling edits the list being walked; walk copies, last to first.
    for (std::size_t e = 0; e < activeAudio.Entries().size(); ++e) {
        const AudioInstanceLists::List list = activeAudio.Entries()[e].second;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            engine::AudioSource* source = (*it)->AudioSource.Get();
            // Any source that is not playing counts as ended, whatever stopped it.
            if (source != nullptr && !source->isPlaying()) DisableAndPoolAudio(*it);
        }
    }
}

void AudioManager::SetMusicVolume(float volume) { mixer->SetFloat("MusicVolume", volume); }

void AudioManager::SetMuteMusic(bool setMuted) {
    isMusicMuted = setMuted;
    // Unmuting returns to the volume that Awake read from the mixer.
    mixer->SetFloat("MusicVolume", setMuted ? MutedDb : defaultMusicVolume);
}

void AudioManager::SetMuteFx(bool setMuted) { mixer->SetFloat("EffectsVolume", setMuted ? MutedDb : defaultFxVolume); }

void AudioManager::FadeInFx() {
    if (!Game::Settings().AudioFxEnabled.CurrentSetting()) return;
    // The tween holds the mixer itself, not the manager, and so does not depend on the manager's
    // lifetime.
    std::shared_ptr<engine::AudioMixer> target = mixer;
    // OutQuint makes most of the rise early: with a default of 0 dB, half the time (0.15 s)
    // already reaches about -0.9 dB.
    engine::TweenManager::Value(gameObject(), -30.0f, defaultFxVolume, 0.3f, [target](float db) {
        target->SetFloat("EffectsVolume", db);
    }).SetEase(engine::Ease::OutQuint);
}

// Prefers the manager's own listener, then the position the engine reports, then the origin.
engine::Vector3 AudioManager::ListenerPosition() const {
    if (listener) return listener->transform()->position();
    if (auto position = engine::AudioListener::Position()) return *position;
    return engine::Vector3::zero;
}

void AudioManager::CenterListener() {
    const CameraBehaviourManager* camera = ::tolvan::LevelController::CurrentCameraManager();
    if (camera == nullptr || !listener) return;
    // The listener sits at the point the camera focuses on, so distances to sounds and dampers are
    // measured from there and not from the camera.
    listener->transform()->SetPosition(camera->GetCurrentFocusPosition());
}

void AudioManager::OnCameraReachedDestination() { CenterListener(); }

void AudioManager::Awake() {
    // The first manager to wake stays current; a later one does not displace it.
    if (!Current()) Current() = this;
    // Needed before the volumes are read below, which use the mixer without a check.
    if (!mixer) mixer = engine::AudioMixer::Default();
    musicBox.crossFadeTimeinSecs = 1.5f;
    ambientBox.crossFadeTimeinSecs = 1.5f;
    audioDampers.clear();
    // Read before this manager mutes anything, because these values are what unmuting and the
    // effects fade return to.
    mixer->GetFloat("EffectsVolume", defaultFxVolume);
    mixer->GetFloat("MusicVolume", defaultMusicVolume);
    Game::EventBus().Listen<TolvanEvent::AudioListenerNeedsPositionUpdate>(this,
                                                                           &AudioManager::OnCameraReachedDestination);
}

void AudioManager::Start() {
    auto* damper = gameObject()->AddComponent<AudioDamper>();
    damper->DampingMode = AudioDampingMode::Fixed;
    // Factor 1 has no effect on the music, so this damper is neutral until its factor is lowered.
    damper->FixedDampingFactor = 1.0f;
    globalAudioDamper = engine::Handle<AudioDamper>(damper);
}

void AudioManager::Update() {
    PoolEndedSounds();
    ApplyDampers();
}

void AudioManager::LateUpdate() {
    if (Game::LevelController()) CenterListener();
}

void AudioManager::OnDestroy() {
    Game::EventBus().Unlisten<TolvanEvent::AudioListenerNeedsPositionUpdate>(this,
                                                                             &AudioManager::OnCameraReachedDestination);
    // A manager that is not the current one must not clear the handle.
    if (Current().Get() == this) Current().Reset();
}

void AudioManager::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<AudioManager>("Tolvan.AudioManager")
            .Base<engine::Component>()
            .Field("listener", &AudioManager::listener)
            .FieldWith("AudioLinker",
                       [](AudioManager& manager, const nlohmann::json& json, engine::ReadContext& context) {
                           engine::AssetRef ref;
                           try {
                               ref = json.get<engine::AssetRef>();
                           } catch (const nlohmann::json::exception& error) {
                               // A malformed reference is reported and leaves AudioLinker
                               // unchanged, so users test it before reading a table, as
                               // AudioDirector does.
                               context.Error(std::string("expected a reference to the sound tables: ") + error.what());
                               return;
                           }
                           manager.AudioLinker = LoadKeptAudioAsset<::tolvan::AudioLinker>(ref);
                       });
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
