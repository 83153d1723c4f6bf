/*
 * Fills the account tab: the player's id, the help and voucher buttons, and the three account
 * connect buttons. Setup does the one-time wiring, while OnOpenTab tells the connect buttons about
 * each opening, since an account may have been linked or unlinked in the meantime.
 */
#include "ui/settings/SettingsTabContentUiUserSettings.h"

#include <string>

#include "core/Account.h"
#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "core/loca/ResolverData.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/settings/AppleGameCenterButton.h"
#include "ui/settings/FacebookConnectButton.h"
#include "ui/settings/GooglePlayGamesButton.h"
#include "ui/popups/HelpAndSupportPopup.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/VoucherPopupUi.h"
#include "ui/kernel/WindowsStackManager.h"

namespace tolvan {

// The connect button types are registered before the tab whose fields refer to them.
void SettingsTabContentUiUserSettings::RegisterType() {
    static const bool registered = [] {
        SettingsTabContentUi::RegisterType();
        AccountConnectButton::RegisterType();
        FacebookConnectButton::RegisterType();
        GooglePlayGamesButton::RegisterType();
        AppleGameCenterButton::RegisterType();
        using Self = SettingsTabContentUiUserSettings;
        engine::TypeRegistry::Register<Self>("Tolvan.SettingsTabContentUiUserSettings")
            .Base<SettingsTabContentUi>()
            .Field("playerIdText", &Self::playerIdText)
            .Field("helpAndSupportButton", &Self::helpAndSupportButton)
            .Field("facebookButton", &Self::facebookButton)
            .Field("appleGameCenterButton", &Self::appleGameCenterButton)
            .Field("googlePlayGamesButton", &Self::googlePlayGamesButton)
            .Field("voucherButton", &Self::voucherButton);
        return true;
    }();
    (void)registered;
}

void SettingsTabContentUiUserSettings::Setup() {
    if (helpAndSupportButton) {
        helpAndSupportButton->AddListener([] {
            // Opens on top of the current windows; unlike the voucher button below, it leaves the
            // window stack alone.
            if (UiManager* ui = Game::UI().Get()) ui->OpenElement<HelpAndSupportPopup>();
        });
    }
    if (playerIdText) {
        // The id in decimal, never looked up as a text key.
        StringPair id("playerid", std::to_string(Game::Account().MyPlayerId));
        // Has to be set before id is handed to ResolverData. An id of 4711 is then filled in as
        // the text "4711".
        id.ShouldLocalize = false;
        ResolverData values({id});
        // The text is built once here and does not follow a later change of the id.
        playerIdText->SetText(LocalizableString::Get("popup.settings.playerid", values));
    }
    if (voucherButton) {
        // The label is a separate, optional part of the button; without it the button still gets
        // its listener.
        if (voucherButton->TextComponent) voucherButton->TextComponent->SetLocalizedText("popup.settings.voucher");
        voucherButton->AddListener([] {
            UiManager* ui = Game::UI().Get();
            if (ui == nullptr) return;
            // Empties the window stack first, so that the voucher popup is opened afterwards and
            // is not cleared along with the older windows.
            ui->WindowsStackManager().ClearStack();
            ui->OpenElement<VoucherPopupUi>();
        });
    }
}

void SettingsTabContentUiUserSettings::OnOpenTab() {
    // OnShow is called directly on each assigned button, including one whose game object has been
    // switched off.
    if (facebookButton) facebookButton->OnShow();
    if (appleGameCenterButton) appleGameCenterButton->OnShow();
    if (googlePlayGamesButton) googlePlayGamesButton->OnShow();
}

}  // namespace tolvan
