/*
 * Gives the legal tab's buttons their actions: two open a web address outside the game's own
 * windows, the third opens the licence popup. The listeners capture nothing, so they do not depend
 * on the tab still existing.
 */
#include "ui/settings/SettingsTabContentUiLegal.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/widgets/ExternalLink.h"
#include "ui/popups/LicensePopup.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/WindowsStackManager.h"

namespace tolvan {

void SettingsTabContentUiLegal::RegisterType() {
    static const bool registered = [] {
        SettingsTabContentUi::RegisterType();
        TolvanButton::RegisterType();
        using Self = SettingsTabContentUiLegal;
        engine::TypeRegistry::Register<Self>("Tolvan.SettingsTabContentUiLegal")
            .Base<SettingsTabContentUi>()
            .Field("termsOfServiceButton", &Self::termsOfServiceButton)
            .Field("privacyPolicyButton", &Self::privacyPolicyButton)
            .Field("licenseButton", &Self::licenseButton);
        return true;
    }();
    (void)registered;
}

void SettingsTabContentUiLegal::Setup() {
    // Each button is optional; one that is not assigned is skipped without affecting the others.
    if (termsOfServiceButton) termsOfServiceButton->AddListener([] { ExternalLink::Open(TermsOfServiceUrl); });
    if (privacyPolicyButton) privacyPolicyButton->AddListener([] { ExternalLink::Open(PrivacyPolicyUrl); });
    if (licenseButton) {
        licenseButton->AddListener([] {
            UiManager* ui = Game::UI().Get();
            if (ui == nullptr) return;
            // The window stack is emptied before the popup opens, so the order matters: clearing
            // it afterwards would act on a stack that may already hold the new popup.
            ui->WindowsStackManager().ClearStack();
            ui->OpenElement<LicensePopup>();
        });
    }
}

}  // namespace tolvan
