#pragma once

// The client-side visual configuration handed to the front end at start-up. Its
// templates, sprites, colours and sounds join as the features that read them arrive.

#include <memory>
#include <string>
#include <vector>

#include "core/LocalizationConfiguration.h"
#include "core/LocalizationDataList.h"
#include "engine/scene/Template.h"
#include "services/AudioAssets.h"

namespace tolvan {

class VisualDB {
public:
    virtual ~VisualDB() = default;

    // The configuration the app ships with: each template from "UI/<field name>" in the
    // content folder. A template that is missing or unreadable stays empty (logged), and
    // whoever needs it reports that when it is used.
    static std::shared_ptr<VisualDB> LoadFromContent();

    // The scene that plays as the start cinematic of a new player; empty when none.
    std::string StartCinematicSceneName;
    // Press-and-hold time after which a tooltip opens.
    int TooltipDelayMillis = 100;
    // The localization data shipped in the app.
    std::vector<LocalizationDataList> BuiltInLanguages;

    static constexpr const char* LocalizationBundle = "visualdb/visualdb-localization";

    // The full language set from the localization bundle, loaded on first use and kept;
    // none (logged by the asset manager) while the bundle or the asset is missing, and
    // asked again next time.
    std::shared_ptr<const ::tolvan::LocalizationConfiguration> LocalizationConfiguration();
    // Never configured: fence placement does nothing without it.
    std::shared_ptr<const void> DynamicFenceConfig() const { return nullptr; }

    // Registers the records read through the asset manager with the type registry.
    static void RegisterTypes();

    // General UI templates (miscellaneous elements).
    engine::Template LoadingScreen;

    // Popup templates.
    engine::Template AccountAlreadyLinkedPopup;
    engine::Template AccountAlreadyLinkedConfirmation;

    // Audio: the audio assets record, loaded from its bundle on first use and kept.
    std::shared_ptr<::tolvan::AudioAssets> AudioAssets();

private:
    std::shared_ptr<::tolvan::AudioAssets> audioAssets;
    std::shared_ptr<const ::tolvan::LocalizationConfiguration> localizationConfiguration;
};

}  // namespace tolvan
