/*
 * Drives a share button through the social network SDK: a press either shares at once or goes
 * through a login first, and both ways meet in InviteFriendsToGame. The press disables the button,
 * and the login's or the share's callback enables it again. Those answers can come late, so their
 * lambdas hold a handle and skip a button that has been destroyed meanwhile.
 */
#include "social/ui/ShareToFacebookButton.h"

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/login/FacebookConnect.h"
#include "platform/SocialNetworkSdk.h"
#include "protocol/AddAuthProviderRequestModule.h"
#include "social/ui/FriendReferralUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

void ShareToFacebookButton::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<ShareToFacebookButton>("Tolvan.ShareToFacebookButton")
            .Base<BaseUi>()
            .Field("Button", &ShareToFacebookButton::Button);
        return true;
    }();
    (void)registered;
}

void ShareToFacebookButton::Awake() {
    // Comes before the button check, so the SDK is activated even when no button is assigned.
    ActivateFacebookApp();
    TolvanButton* button = Button.Get();
    if (button == nullptr) return;
    if (TolvanText* caption = button->TextComponent.Get()) caption->SetText(Loca::GetExternal("facebook.button.title"));
    button->AddListener(Delegate<>(this, &ShareToFacebookButton::OnFacebookButtonClicked));
}

// The delegate must name the same object and method as the one added in Awake.
void ShareToFacebookButton::OnDestroy() {
    if (TolvanButton* button = Button.Get())
        button->RemoveListener(Delegate<>(this, &ShareToFacebookButton::OnFacebookButtonClicked));
}

void ShareToFacebookButton::ActivateFacebookApp() {
    platform::SocialNetworkSdk& sdk = platform::SocialNetworkSdk::Current();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    // Activation has to wait for the callback, which checks IsInitialized again because being
    // called does not prove success. It captures nothing, so it does not depend on this button
    // still existing.
    sdk.Init(
        [] {
            platform::SocialNetworkSdk& initialized = platform::SocialNetworkSdk::Current();
            if (initialized.IsInitialized()) initialized.ActivateApp();
            else engine::Debug::LogError("Could not initialize facebook");
        },
        {});
}

void ShareToFacebookButton::SetInteractable(bool interactable) {
    if (TolvanButton* button = Button.Get()) button->SetInteractable(interactable);
}

void ShareToFacebookButton::OnFacebookButtonClicked() {
    SetInteractable(false);
    // A player already logged in goes straight to the share, without the account link request that
    // LoginCallback sends.
    if (platform::SocialNetworkSdk::Current().IsLoggedIn()) {
        InviteFriendsToGame();
        return;
    }
    const engine::Handle<ShareToFacebookButton> self(this);
    Game::Facebook().Login([self](bool success) {
        if (ShareToFacebookButton* button = self.Get()) button->LoginCallback(success);
    });
}

void ShareToFacebookButton::LoginCallback(bool success) {
    // Enabled before the result is looked at, so a failed login leaves the button ready for
    // another try.
    SetInteractable(true);
    if (!success) return;
    InviteFriendsToGame();
    const auto token = platform::SocialNetworkSdk::Current().CurrentAccessToken();
    ModuleSender::SendToServer(protocol::AddAuthProviderRequestModule(
        LinkTransactionId, protocol::AuthProvider::facebook, token ? token->TokenString : std::string(), 0));
}

void ShareToFacebookButton::InviteFriendsToGame() {
    const engine::Handle<ShareToFacebookButton> self(this);
    platform::SocialNetworkSdk::Current().ShareLink(
        FriendReferralUi::FriendInviteLink(), Loca::GetExternal("facebook.app_request.title"),
        Loca::GetExternal("facebook.app_request.message"), [self](const std::string& result) {
            // The result is only logged; whatever it says, the button is enabled again.
            engine::Debug::Log("Share result: " + result);
            if (ShareToFacebookButton* button = self.Get()) button->SetInteractable(true);
        });
}

}  // namespace tolvan
