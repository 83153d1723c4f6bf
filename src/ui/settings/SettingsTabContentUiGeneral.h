/*
 * Declares the general tab's controls, its selectable languages and the frame rate for each
 * graphics quality. The handles are filled from outside by way of the registered fields, and Setup
 * then connects them to the game settings.
 */
#pragma once

// The general tab: graphics quality, language and sound.

#include <string>
#include <utility>
#include <vector>

#include "core/GraphicsQualities.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "ui/settings/SettingsTabContentUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class SettingsTabContentUiGeneral : public SettingsTabContentUi {
public:
    // Target frame rates in frames per second, one per quality. Picking the balanced toggle stores
    // Medium, which leads to a target of 30.
    static constexpr int FramerateLow = 15;
    static constexpr int FramerateMedium = 30;
    static constexpr int FramerateHigh = 60;

    // Any of these handles may be empty; Setup checks them one by one and leaves out what is not
    // assigned.
    engine::Handle<TolvanText> graphicsQualityText;
    engine::Handle<TolvanText> lowText;
    engine::Handle<engine::Toggle> lowGraphicsToggle;
    engine::Handle<TolvanText> balancedText;
    engine::Handle<engine::Toggle> balancedGraphicsToggle;
    engine::Handle<TolvanText> highText;
    engine::Handle<engine::Toggle> highGraphicsToggle;
    engine::Handle<engine::Dropdown> languageDropdown;
    engine::Handle<TolvanText> languageSelectText;
    // Shown name and language code.
    std::vector<std::pair<std::string, std::string>> supportedLanguageOptions{{"English", "en-US"},
                                                                              {"Čeština", "cs-CZ"},
                                                                              {"Magyar", "hu-HU"},
                                                                              {"Español", "es-ES"}};
    engine::Handle<TolvanText> musicText;
    engine::Handle<engine::Toggle> musicToggle;
    engine::Handle<TolvanText> sfxText;
    engine::Handle<engine::Toggle> soundToggle;

    // Registers "Tolvan.SettingsTabContentUiGeneral" (once).
    static void RegisterType();

    // Must keep the signature the GraphicsQuality setting expects of its change handlers.
    static void HandleGraphicsQualityChanged(GraphicsQualities quality);
    void SetGraphicsQuality(GraphicsQualities quality);
    void Setup() override;
    void OnDestroy() override;

private:
    void SetupGraphics();
    void SetupLanguage();
    void SetupSound();
    // Takes a position in supportedLanguageOptions; positions out of range are ignored.
    void OnLanguageChanged(int index);
    // True from the end of SetupGraphics until OnDestroy, while the static handler is attached to
    // the settings.
    bool handlerAttached = false;
};

}  // namespace tolvan
