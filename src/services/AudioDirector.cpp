/*
 * Turns game events and the two audio settings into calls on the audio manager: scene music, mute
 * states, fades and the quest fanfare. Awake subscribes to the events, and BindSettings hooks up
 * the settings later, through the flag for the first loaded asset stage; OnDestroy undoes both.
 * Effects are muted when a scene is synced and fade back in when the loading screen starts to fade
 * out or the intro screen is destroyed. Handlers look the audio manager up on each call and do
 * nothing while there is none.
 */
#include "services/AudioDirector.h"

#include "core/EventBus.h"
#include "core/Game.h"
#include "core/GameSettings.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "services/AudioManager.h"
#include "world/assets/AssetManager.h"

namespace tolvan {

namespace {

bool FxEnabled() { return Game::Settings().AudioFxEnabled.CurrentSetting(); }

}  // namespace

void AudioDirector::Awake() {
    Game::AudioDirector() = this;
    EventBus& bus = Game::EventBus();
    bus.Subscribe(TolvanEvent::SceneSynced, EventHandler(this, &AudioDirector::OnSceneSynced));
    bus.Subscribe(TolvanEvent::LoadingScreenCreated, EventHandler(this, &AudioDirector::OnLoadingScreenCreated));
    bus.Subscribe(TolvanEvent::LoadingScreenFadeOutStart, EventHandler(this, &AudioDirector::OnFadeInFx));
    bus.Subscribe(TolvanEvent::IntroScreenDestroyed, EventHandler(this, &AudioDirector::OnFadeInFx));
    bus.Subscribe(TolvanEvent::OnFinishedQuestRemoval, EventHandler(this, &AudioDirector::OnFinishedQuestRemoval));
    AssetManager::Instance().IsFirstAssetStageLoaded.AddHandler(Flag::Handler(this, &AudioDirector::BindSettings));
}

void AudioDirector::OnDestroy() {
    EventBus& bus = Game::EventBus();
    bus.Unsubscribe(TolvanEvent::SceneSynced, EventHandler(this, &AudioDirector::OnSceneSynced));
    bus.Unsubscribe(TolvanEvent::LoadingScreenCreated, EventHandler(this, &AudioDirector::OnLoadingScreenCreated));
    bus.Unsubscribe(TolvanEvent::LoadingScreenFadeOutStart, EventHandler(this, &AudioDirector::OnFadeInFx));
    bus.Unsubscribe(TolvanEvent::IntroScreenDestroyed, EventHandler(this, &AudioDirector::OnFadeInFx));
    bus.Unsubscribe(TolvanEvent::OnFinishedQuestRemoval, EventHandler(this, &AudioDirector::OnFinishedQuestRemoval));
    AssetManager::Instance().IsFirstAssetStageLoaded.RemoveHandler(Flag::Handler(this, &AudioDirector::BindSettings));
    // The setting handlers exist only after BindSettings has run, which may not have happened
    // before the component is destroyed.
    if (settingsBound) {
        Game::Settings().AudioMusicEnabled.RemoveHandler(
            GameSettingLocal<bool>::Handler(this, &AudioDirector::OnMusicEnabled));
        Game::Settings().AudioFxEnabled.RemoveHandler(
            GameSettingLocal<bool>::Handler(this, &AudioDirector::OnFxEnabled));
    }
    // Awake overwrites the slot without a check, so another director may hold it by now; only the
    // holder may clear it.
    if (Game::AudioDirector().Get() == this) Game::AudioDirector().Reset();
}

void AudioDirector::BindSettings() {
    // A second run would add both handlers again, while OnDestroy removes each of them once.
    if (settingsBound) return;
    settingsBound = true;
    // Executing the handler at once applies the current setting, not just later changes.
    Game::Settings().AudioMusicEnabled.AddChangeHandlerAndExecute(
        GameSettingLocal<bool>::Handler(this, &AudioDirector::OnMusicEnabled));
    Game::Settings().AudioFxEnabled.AddChangeHandlerAndExecute(
        GameSettingLocal<bool>::Handler(this, &AudioDirector::OnFxEnabled));
}

void AudioDirector::OnMusicEnabled(bool on) {
    // The setting says "on" while the manager takes "mute", hence the negation: on = true gives
    // SetMuteMusic(false).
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
    audio->FadeOutAndDestroyAllAudioInstances();
}

void AudioDirector::OnFadeInFx() {
    // The player's setting wins: with effects switched off they stay muted and no fade starts.
    if (!FxEnabled()) return;
    if (AudioManager* audio = Game::AUDIO()) audio->FadeInFx();
}

void AudioDirector::OnFinishedQuestRemoval() {
    // Limits the fanfare to one per frame. If three quests are removed in frame 500, the first
    // plays it and stores 500, and the other two return here; a removal in frame 501 plays it
    // again.
    if (frameLastFanfarePlayed == engine::Time::frameCount()) return;
    AudioManager* audio = Game::AUDIO();
    if (audio == nullptr || !audio->AudioLinker) return;
    audio->Play(audio->AudioLinker->Ui.AllQuestConditionsMetFanfare);
    // Stored only after playing, so an event that found no manager or linker does not use up the
    // frame.
    frameLastFanfarePlayed = engine::Time::frameCount();
}

void AudioDirector::RegisterType() {
    // The static local runs the lambda on the first call only, so repeated calls register the type
    // once.
    static const bool registered = [] {
        engine::TypeRegistry::Register<AudioDirector>("Tolvan.AudioDirector").Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
