#pragma once

// The first popup when a sign-in is already linked to another account: the account the
// client is logged into and the other one side by side; choosing a card hands over to the
// confirmation popup. Each popup is made for one showing and is destroyed once closed.

#include <string>

#include "engine/scene/Handle.h"
#include "net/ui/AccountCardUi.h"
#include "net/login/AccountSelection.h"
#include "protocol/AccountAlreadyLinkedResponseModule.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/PopupHeader.h"

namespace tolvan {

class AccountAlreadyLinkedPopupUi : public BasePopup {
public:
    engine::Handle<PopupHeader> header;
    engine::Handle<AccountCardUi> thisAccountUi;
    engine::Handle<AccountCardUi> otherAccountUi;
    protocol::AccountAlreadyLinkedResponseModule data;

    AccountAlreadyLinkedPopupUi() = default;
    AccountAlreadyLinkedPopupUi(const AccountAlreadyLinkedPopupUi& other);
    AccountAlreadyLinkedPopupUi& operator=(const AccountAlreadyLinkedPopupUi& other);

    // Registers "Tolvan.AccountAlreadyLinkedPopupUi" (once) and lets the server's answer
    // show the popup (the system-message hook), unless something else took the hook.
    static void RegisterType();

    // Creates the popup from the visual configuration's template under the window manager,
    // sets its data and opens it. Null, with an error logged, when it cannot be made.
    static AccountAlreadyLinkedPopupUi* Show(const protocol::AccountAlreadyLinkedResponseModule& message);

    void Open() override;
    void SelectAccount(AccountSelection selection);

    // The text key of the provider's name; "<UNKNOWN PROVIDER>" for any provider without one.
    static std::string GetLocaKeyForProvider(protocol::AuthProvider provider);

protected:
    void OnCreate() override;
    void OnCloseCallback(BaseUiElement* element) override;

private:
    bool cardsWired = false;
};

}  // namespace tolvan
