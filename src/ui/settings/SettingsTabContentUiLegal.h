#pragma once

// The legal tab: the terms of service, the privacy policy and the licences.

#include "engine/scene/Handle.h"
#include "ui/settings/SettingsTabContentUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class SettingsTabContentUiLegal : public SettingsTabContentUi {
public:
    static constexpr const char* TermsOfServiceUrl = "https://quinor.example/terms-of-service";
    static constexpr const char* PrivacyPolicyUrl = "https://quinor.example/privacy-policy/mobile";

    engine::Handle<TolvanButton> termsOfServiceButton;
    engine::Handle<TolvanButton> privacyPolicyButton;
    engine::Handle<TolvanButton> licenseButton;

    // Registers "Tolvan.SettingsTabContentUiLegal" (once).
    static void RegisterType();

    void Setup() override;
};

}  // namespace tolvan
