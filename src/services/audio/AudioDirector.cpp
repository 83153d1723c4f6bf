/*
 * Listens to client events and settings and turns them into calls on the audio manager. A loading
 * screen's creation fades out all sounds, a synchronised scene starts the music with effects
 * muted, and the loading screen's fade-out or the intro's end brings the effects back. Setting
 * handlers are bound through the flag for the first asset stage, separately from the event
 * handlers. Each handler that needs the manager does nothing when there is none.
 */
#include "services/audio/AudioDirector.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/GameSettings.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "services/audio/AudioManager.h"
#include "world/assets/AssetManager.h"

namespace tolvan {

namespace {

bool FxEnabled() { return Game::Settings().AudioFxEnabled.CurrentSetting(); }

}  // namespace

void AudioDirector::Awake() {
    Game::AudioDirector() = this;
    EventBus& bus = Game::EventBus();
    bus.Listen<TolvanEvent::SceneSynced>(this, &AudioDirector::OnSceneSynced);
    bus.Listen<TolvanEvent::LoadingScreenCreated>(this, &AudioDirector::OnLoadingScreenCreated);
    bus.Listen<TolvanEvent::LoadingScreenFadeOutStart>(this, &AudioDirector::OnFadeInFx);
    bus.Listen<TolvanEvent::IntroScreenDestroyed>(this, &AudioDirector::OnFadeInFx);
    bus.Listen<TolvanEvent::OnFinishedQuestRemoval>(this, &AudioDirector::OnFinishedQuestRemoval);
    AssetManager::Instance().IsFirstAssetStageLoaded.AddHandler(Flag::Handler(this, &AudioDirector::BindSettings));
}

// Mirrors Awake: each Listen there has an Unlisten here with the same event and method, so a new
// subscription needs a line in both.
void AudioDirector::OnDestroy() {
    EventBus& bus = Game::EventBus();
    bus.Unlisten<TolvanEvent::SceneSynced>(this, &AudioDirector::OnSceneSynced);
    bus.Unlisten<TolvanEvent::LoadingScreenCreated>(this, &AudioDirector::OnLoadingScreenCreated);
    bus.Unlisten<TolvanEvent::LoadingScreenFadeOutStart>(this, &AudioDirector::OnFadeInFx);
    bus.Unlisten<TolvanEvent::IntroScreenDestroyed>(this, &AudioDirector::OnFadeInFx);
    bus.Unlisten<TolvanEvent::OnFinishedQuestRemoval>(this, &AudioDirector::OnFinishedQuestRemoval);
    AssetManager::Instance().IsFirstAssetStageLoaded.RemoveHandler(Flag::Handler(this, &AudioDirector::BindSettings));
    // The setting handlers exist only if BindSettings has run, which may not have happened before
    // destruction.
    if (settingsBound) {
        Game::Settings().AudioMusicEnabled.RemoveHandler(
            GameSettingLocal<bool>::Handler(this, &AudioDirector::OnMusicEnabled));
        Game::Settings().AudioFxEnabled.RemoveHandler(
            GameSettingLocal<bool>::Handler(this, &AudioDirector::OnFxEnabled));
    }
    // Clears the global only while it still points here, so a director that has been replaced does
    // not wipe its successor.
    if (Game::AudioDirector().Get() == this) Game::AudioDirector().Reset();
}

void AudioDirector::BindSettings() {
    // A second run would add both handlers again, while OnDestroy removes each of them once.
    if (settingsBound) return;
    settingsBound = true;
    Game::Settings().AudioMusicEnabled.AddChangeHandlerAndExecute(
        GameSettingLocal<bool>::Handler(this, &AudioDirector::OnMusicEnabled));
    Game::Settings().AudioFxEnabled.AddChangeHandlerAndExecute(
        GameSettingLocal<bool>::Handler(this, &AudioDirector::OnFxEnabled));
}

void AudioDirector::OnMusicEnabled(bool on) {
    // The setting says whether music is on, the manager asks whether it is muted, hence the
    // negation.
    if (AudioManager* audio = Game::AUDIO()) audio->SetMuteMusic(!on);
}

void AudioDirector::OnFxEnabled(bool on) {
    if (AudioManager* audio = Game::AUDIO()) audio->SetMuteFx(!on);
}

void AudioDirector::OnSceneSynced() {
    AudioManager* audio = Game::AUDIO();
    if (audio == nullptr) return;
    audio->PlaySceneMusic();
    // The effects come back with their fade-in when the loading screen starts to fade out.
    if (FxEnabled()) audio->SetMuteFx(true);
}

void AudioDirector::OnLoadingScreenCreated() {
    AudioManager* audio = Game::AUDIO();
    if (audio == nullptr) return;
    audio->SetOutdoorAmbientSound(nullptr);
    // Both instance lists are empty afterwards, so the next scene's sounds are instantiated from
    // their templates again.
    audio->FadeOutAndDestroyAllAudioInstances();
}

void AudioDirector::OnFadeInFx() {
    // The fade ends at the normal effects volume, so it must not start when the player has turned
    // effects off.
    if (!FxEnabled()) return;
    if (AudioManager* audio = Game::AUDIO()) audio->FadeInFx();
}

void AudioDirector::OnFinishedQuestRemoval() {
    // Several quests removed in one frame give a single fanfare. The frame is recorded only after
    // Play, so a call that found no manager or sound tables does not use it up.
    if (frameLastFanfarePlayed == engine::Time::frameCount()) return;
    AudioManager* audio = Game::AUDIO();
    if (audio == nullptr || !audio->AudioLinker) return;
    audio->Play(audio->AudioLinker->Ui.AllQuestConditionsMetFanfare);
    frameLastFanfarePlayed = engine::Time::frameCount();
}

void AudioDirector::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<AudioDirector>("Tolvan.AudioDirector").Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
