/*
 * Turns a tap into either a disconnect or a sign-in, and a sign-in's answer into a request to the
 * server. The derived class supplies the service through the virtual methods and reports back
 * through OnSignedIn, which unlocks the button, redraws it and sends the token.
 */
#include "ui/settings/AccountConnectButton.h"

#include <exception>

#include "core/loca/LocalizableString.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "protocol/AddAuthProviderRequestModule.h"

namespace tolvan {

void AccountConnectButton::RegisterType() {
    static const bool registered = [] {
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<AccountConnectButton>("Tolvan.AccountConnectButton")
            .FieldWith("connectedSprite", engine::SpriteFieldReader(&AccountConnectButton::connectedSprite))
            .FieldWith("notConnectedSprite", engine::SpriteFieldReader(&AccountConnectButton::notConnectedSprite))
            .Field("Button", &AccountConnectButton::Button)
            .Field("colorConnected", &AccountConnectButton::colorConnected)
            .Field("colorDisconnected", &AccountConnectButton::colorDisconnected);
        return true;
    }();
    (void)registered;
}

void AccountConnectButton::Awake() {
    if (Button) {
        Button->AddListener([self = engine::Handle<AccountConnectButton>(this)] {
            if (AccountConnectButton* button = self.Get()) button->OnClick();
        });
    }
}

void AccountConnectButton::UpdateButtonState(bool loggedIn) {
    TolvanButton* button = Button.Get();
    if (button == nullptr) return;
    // Only an Image can take the sprite; with another kind of graphic just the text changes.
    if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic.Get()))
        image->SetSprite(loggedIn ? connectedSprite : notConnectedSprite);
    if (TolvanText* text = button->TextComponent.Get()) {
        const Texts texts = ButtonTexts();
        text->SetLocalizedText(loggedIn ? texts.connectedKey : texts.notConnectedKey);
        text->SetColor(loggedIn ? colorConnected : colorDisconnected);
    }
}

void AccountConnectButton::OnClick() {
    if (IsServiceConnected()) {
        Disconnect();
        return;
    }
    // Locked before SignIn, because an implementation may answer within the call; locking
    // afterwards would undo the unlock in OnSignedIn.
    if (Button) Button->SetInteractable(false);
    SignIn();
}

void AccountConnectButton::OnSignedIn(const std::optional<std::string>& token) {
    // An empty token counts as a failed sign-in, just like nullopt.
    const bool success = token.has_value() && !token->empty();
    if (Button) Button->SetInteractable(true);
    UpdateButtonState(success);
    if (!success) {
        // Called after the unlock and redraw, so an override has the last word on how the button
        // looks.
        OnSignInFailed();
        return;
    }
    // The token itself never reaches the log.
    engine::Debug::Log(std::string(ButtonTexts().sendingLine));
    try {
        // The provider is converted by its number, so both enums must keep equal values for the
        // same service. A false result and an exception are both only logged, so neither reaches
        // the code that reported the sign-in.
        if (!ModuleSender::SendToServer(protocol::AddAuthProviderRequestModule(
                1, static_cast<protocol::AuthProvider>(static_cast<int>(Provider())), *token,
                PreviouslyLinkedEntityId()))) {
            engine::Debug::LogError("Cannot link the account: not connected");
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Sending the account link failed: ") + e.what());
    }
}

}  // namespace tolvan
