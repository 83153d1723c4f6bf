/*
 * Fills the general tab and carries the player's choices into the game settings. Setup puts the
 * stored values into the controls first and attaches listeners afterwards, so filling the tab does
 * not count as player input. A graphics choice is stored by SetGraphicsQuality, while the frame
 * rate follows in a change handler on the setting; a language choice is saved and then reloads the
 * current scene. The graphics handler is attached to the game-wide settings, so OnDestroy has to
 * take it off again.
 */
#include "ui/settings/SettingsTabContentUiGeneral.h"

#include "core/Game.h"
#include "core/GameSettings.h"
#include "core/loca/Loca.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "services/analytics/Tracking.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/SceneView.h"

namespace tolvan {

// The static initialiser runs once, so repeated calls register nothing twice. The base and text
// types are registered before the type that refers to them.
void SettingsTabContentUiGeneral::RegisterType() {
    static const bool registered = [] {
        SettingsTabContentUi::RegisterType();
        TolvanText::RegisterType();
        using Self = SettingsTabContentUiGeneral;
        engine::TypeRegistry::Register<Self>("Tolvan.SettingsTabContentUiGeneral")
            .Base<SettingsTabContentUi>()
            .Field("graphicsQualityText", &Self::graphicsQualityText)
            .Field("lowText", &Self::lowText)
            .Field("lowGraphicsToggle", &Self::lowGraphicsToggle)
            .Field("balancedText", &Self::balancedText)
            .Field("balancedGraphicsToggle", &Self::balancedGraphicsToggle)
            .Field("highText", &Self::highText)
            .Field("highGraphicsToggle", &Self::highGraphicsToggle)
            .Field("languageDropdown", &Self::languageDropdown)
            .Field("languageSelectText", &Self::languageSelectText)
            .Field("musicText", &Self::musicText)
            .Field("musicToggle", &Self::musicToggle)
            .Field("sfxText", &Self::sfxText)
            .Field("soundToggle", &Self::soundToggle);
        return true;
    }();
    (void)registered;
}

// Static, so it needs no living tab and the same function can be named again when the handler is
// removed. A value outside the three cases leaves the frame rate as it is.
void SettingsTabContentUiGeneral::HandleGraphicsQualityChanged(GraphicsQualities quality) {
    switch (quality) {
        case GraphicsQualities::Low: engine::Time::SetTargetFrameRate(FramerateLow); return;
        case GraphicsQualities::Medium: engine::Time::SetTargetFrameRate(FramerateMedium); return;
        case GraphicsQualities::High: engine::Time::SetTargetFrameRate(FramerateHigh); return;
    }
}

// Only stores the choice. The frame rate is set by HandleGraphicsQualityChanged, which
// SetupGraphics attaches to this setting.
void SettingsTabContentUiGeneral::SetGraphicsQuality(GraphicsQualities quality) {
    Game::Settings().GraphicsQuality.ChangeSetting(quality, true, true);
}

void SettingsTabContentUiGeneral::Setup() {
    SetupGraphics();
    SetupLanguage();
    SetupSound();
}

void SettingsTabContentUiGeneral::SetupGraphics() {
    if (graphicsQualityText) graphicsQualityText->SetLocalizedText("popup.settings.graphicquality");
    if (lowText) lowText->SetLocalizedText("popup.settings.low");
    if (balancedText) balancedText->SetLocalizedText("popup.settings.balanced");
    if (highText) highText->SetLocalizedText("popup.settings.high");
    const GraphicsQualities current = Game::Settings().GraphicsQuality.CurrentSetting();
    const std::pair<engine::Toggle*, GraphicsQualities> toggles[] = {
        {lowGraphicsToggle.Get(), GraphicsQualities::Low},
        {balancedGraphicsToggle.Get(), GraphicsQualities::Medium},
        {highGraphicsToggle.Get(), GraphicsQualities::High}};
    for (const auto& [toggle, quality] : toggles) {
        // Exactly one quality matches: with Medium stored, low is set to false, balanced to true
        // and high to false. This loop must finish before listeners are added, because SetIsOn,
        // unlike SetIsOnWithoutNotify, reports the change and would store a quality.
        if (toggle != nullptr) toggle->SetIsOn(current == quality);
    }
    for (const auto& [toggle, quality] : toggles) {
        if (toggle == nullptr) continue;
        toggle->onValueChanged.AddListener(
            [self = engine::Handle<SettingsTabContentUiGeneral>(this), q = quality](bool on) {
                // Going from low to high can report two changes, low off and high on. Only the one
                // that is on may store its quality.
                if (SettingsTabContentUiGeneral* tab = self.Get(); tab != nullptr && on) tab->SetGraphicsQuality(q);
            });
    }
    Game::Settings().GraphicsQuality.AddChangeHandler(&SettingsTabContentUiGeneral::HandleGraphicsQualityChanged);
    // Tells OnDestroy that there is a handler to remove.
    handlerAttached = true;
}

void SettingsTabContentUiGeneral::SetupLanguage() {
    engine::Dropdown* dropdown = languageDropdown.Get();
    if (languageSelectText) languageSelectText->SetLocalizedText("popup.settings.languageselect");
    if (dropdown == nullptr) return;
    // Old options must go first: OnLanguageChanged uses the dropdown index directly as an index
    // into supportedLanguageOptions, so both lists need the same order and length.
    dropdown->ClearOptions();
    std::vector<std::string> names;
    for (const auto& [name, code] : supportedLanguageOptions) names.push_back(name);
    dropdown->AddOptions(names);
    const std::string language = Loca::GetLanguage();
    for (std::size_t i = 0; i < supportedLanguageOptions.size(); ++i) {
        // With "hu-HU" as the current language, the match is at index 2 and the dropdown shows
        // Magyar. A language that is not in the list selects nothing here. Setting the value
        // without notifying keeps this from acting as a language change.
        if (supportedLanguageOptions[i].second == language) dropdown->SetValueWithoutNotify(static_cast<int>(i));
    }
    dropdown->onValueChanged.AddListener([self = engine::Handle<SettingsTabContentUiGeneral>(this)](int index) {
        if (SettingsTabContentUiGeneral* tab = self.Get()) tab->OnLanguageChanged(index);
    });
}

void SettingsTabContentUiGeneral::OnLanguageChanged(int index) {
    // With the four default languages, 0 to 3 are accepted, while -1 and 4 are ignored.
    if (index < 0 || index >= static_cast<int>(supportedLanguageOptions.size())) return;
    Loca::SetLanguage(supportedLanguageOptions[index].second);
    // Saved before the scene is looked up, so the choice is kept even when there is no scene to
    // reload.
    Loca::Save();
    // Reloading the scene sets every text again in the new language.
    const SceneView* level = Game::GameLevel().Get();
    if (level == nullptr || !level->SceneGroupDesc_) {
        engine::Debug::LogError("Settings: no current scene to reload for the new language");
        return;
    }
    Game::TravelTo(level->SceneGroupDesc_->id);
}

void SettingsTabContentUiGeneral::SetupSound() {
    if (musicText) musicText->SetLocalizedText("popup.settings.music");
    if (sfxText) sfxText->SetLocalizedText("popup.settings.sfx");
    GameSettings& settings = Game::Settings();
    // The stored values are shown without notifying, because a change event means "flip the
    // setting" to the listeners below.
    if (musicToggle) musicToggle->SetIsOnWithoutNotify(settings.AudioMusicEnabled.CurrentSetting());
    if (soundToggle) soundToggle->SetIsOnWithoutNotify(settings.AudioFxEnabled.CurrentSetting());
    if (musicToggle) {
        musicToggle->onValueChanged.AddListener([](bool) {
            // The event's own value is ignored: the setting is flipped and its new value is
            // tracked. If music is stored as true, a tap turns it to false and reports "music"
            // with false. This relies on toggle and setting starting out equal.
            Tracking::TrackOptionChange("music", Game::Settings().AudioMusicEnabled.ToggleSetting(true, true));
        });
    }
    if (soundToggle) {
        soundToggle->onValueChanged.AddListener([](bool) {
            Tracking::TrackOptionChange("sound", Game::Settings().AudioFxEnabled.ToggleSetting(true, true));
        });
    }
    // Writes back the value the toggle shows, which was taken from the same setting above. It goes
    // straight to the setting, so the listeners do not run and nothing is tracked.
    if (musicToggle) settings.AudioMusicEnabled.ChangeSetting(musicToggle->isOn(), true, true);
    if (soundToggle) settings.AudioFxEnabled.ChangeSetting(soundToggle->isOn(), true, true);
}

void SettingsTabContentUiGeneral::OnDestroy() {
    // A tab can be destroyed before Setup has run; then no handler was attached and the settings
    // are left alone.
    if (handlerAttached)
        Game::Settings().GraphicsQuality.RemoveHandler(&SettingsTabContentUiGeneral::HandleGraphicsQualityChanged);
    handlerAttached = false;
    SettingsTabContentUi::OnDestroy();
}

}  // namespace tolvan
