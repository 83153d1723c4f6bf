#pragma once

// The confirmation of the player's choice between two accounts. Confirming hands the
// choice to the sign-in service once (the button locks) and closes the popup 1.5 s later;
// cancelling goes back to a new first popup with the same data.

#include <functional>

#include "engine/scene/Handle.h"
#include "net/ui/AccountCardUi.h"
#include "net/login/AccountSelection.h"
#include "protocol/AccountAlreadyLinkedResponseModule.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class AccountAlreadyLinkedConfirmationUi : public BasePopup {
public:
    static constexpr float CloseDelaySeconds = 1.5f;

    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanButton> cancelButton;
    engine::Handle<TolvanButton> confirmButton;
    engine::Handle<AccountCardUi> accountUi;
    protocol::AccountAlreadyLinkedResponseModule data;
    AccountSelection accountSelection = AccountSelection::ThisAccount;

    // Where a confirmed choice goes: the registry's sign-in service unless replaced.
    using SelectAccountFunction =
        std::function<void(const protocol::AccountAlreadyLinkedResponseModule&, AccountSelection)>;
    static SelectAccountFunction& SelectAccountHandler();

    AccountAlreadyLinkedConfirmationUi() = default;
    AccountAlreadyLinkedConfirmationUi(const AccountAlreadyLinkedConfirmationUi& other);
    AccountAlreadyLinkedConfirmationUi& operator=(const AccountAlreadyLinkedConfirmationUi& other);

    // Registers "Tolvan.AccountAlreadyLinkedConfirmationUi" (once).
    static void RegisterType();

    void Setup(const protocol::AccountAlreadyLinkedResponseModule& message, AccountSelection selection);
    void Open() override;
    void CloseAndOpenPreviousPopup();

    static std::string GetLocaKeyForProvider(protocol::AuthProvider provider);

protected:
    void OnCreate() override;
    void OnCloseCallback(BaseUiElement* element) override;

private:
    void Confirm();
    bool confirmWired = false;
};

}  // namespace tolvan
