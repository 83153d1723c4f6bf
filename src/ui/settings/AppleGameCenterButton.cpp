/*
 * Supplies the Game Center side of an account connect button whose shared flow lives in
 * AccountConnectButton. Both the connected check and the sign-in go through
 * Game::SocialPlatform(), and the login result returns to the base class through OnSignedIn. Awake
 * switches the button's game object off, after the base class has done its own start-up work.
 */
#include "ui/settings/AppleGameCenterButton.h"

#include <optional>
#include <string>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/login/SocialPlatformConnect.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/NotificationPopup.h"

namespace tolvan {

void AppleGameCenterButton::RegisterType() {
    static const bool registered = [] {
        AccountConnectButton::RegisterType();
        engine::TypeRegistry::Register<AppleGameCenterButton>("Tolvan.AppleGameCenterButton")
            .Base<AccountConnectButton>();
        return true;
    }();
    (void)registered;
}

void AppleGameCenterButton::Awake() {
    AccountConnectButton::Awake();
    // This client offers no Game Center sign-in.
    gameObject()->SetActive(false);
}

AccountConnectButton::Texts AppleGameCenterButton::ButtonTexts() const {
    return {"applegamecenter.connected", "applegamecenter.not_connected",
            "Sending auth token from Apple GameCenter to server"};
}

bool AppleGameCenterButton::IsServiceConnected() const { return Game::SocialPlatform().IsAuthenticated(); }

void AppleGameCenterButton::Disconnect() {
    engine::Debug::LogError("Disconnecting from Apple GameCenter not implemented yet");
}

void AppleGameCenterButton::SignIn() {
    // The handle is captured instead of a raw pointer because the button may be gone when the
    // login answers; the result is then dropped. The optional is passed on as it came, so an empty
    // code reaches OnSignedIn too.
    Game::SocialPlatform().Login([self = engine::Handle<AppleGameCenterButton>(this)](std::optional<std::string> code) {
        if (AppleGameCenterButton* button = self.Get()) button->OnSignedIn(code);
    });
}

void AppleGameCenterButton::OnSignInFailed() {
    UiManager* ui = Game::UI().Get();
    // Without a UI manager there is nowhere to show the popup, so the failure stays silent.
    if (ui == nullptr) return;
    ui->OpenElement<NotificationPopup>([](NotificationPopup& popup) {
        popup.Setup("popup.notification.gamecenter.header", "popup.notification.gamecenter.message");
        popup.SetupNewButton(NotificationPopup::ButtonType::TextButtonGreen, "buttons.ok");
    });
}

}  // namespace tolvan
