/*
 * Asks the player to confirm the account picked in the first popup, then passes the choice on.
 * Setup has to run before Open, because Open reads the message and selection that Setup stored.
 * Confirming sends both through the replaceable select handler and closes after a delay, while
 * cancelling closes and shows the first popup again from a copy of the message. Button and timer
 * callbacks hold a handle instead of a raw pointer, since closing destroys the game object.
 */
#include "net/ui/AccountAlreadyLinkedConfirmationUi.h"

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/ui/AccountAlreadyLinkedPopupUi.h"
#include "net/login/SocialPlatformConnect.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

// Returns a reference to one static function, so assigning to the result replaces the handler for
// every confirmation popup. It may also be set to an empty function: Confirm tests it before the
// call.
AccountAlreadyLinkedConfirmationUi::SelectAccountFunction& AccountAlreadyLinkedConfirmationUi::SelectAccountHandler() {
    static SelectAccountFunction handler = [](const protocol::AccountAlreadyLinkedResponseModule& message,
                                              AccountSelection selection) {
        Game::SocialPlatform().SelectAccount(message, selection);
    };
    return handler;
}

// confirmWired is not copied and starts as false, because the listener on the button holds a
// handle to the popup that added it; Setup on the copy adds one for the copy.
AccountAlreadyLinkedConfirmationUi::AccountAlreadyLinkedConfirmationUi(const AccountAlreadyLinkedConfirmationUi& other)
    : BasePopup(other),
      header(other.header),
      cancelButton(other.cancelButton),
      confirmButton(other.confirmButton),
      accountUi(other.accountUi),
      data(other.data),
      accountSelection(other.accountSelection) {}

AccountAlreadyLinkedConfirmationUi& AccountAlreadyLinkedConfirmationUi::operator=(
    const AccountAlreadyLinkedConfirmationUi& other) {
    if (this == &other) return *this;
    BasePopup::operator=(other);
    header = other.header;
    cancelButton = other.cancelButton;
    confirmButton = other.confirmButton;
    accountUi = other.accountUi;
    data = other.data;
    accountSelection = other.accountSelection;
    return *this;
}

void AccountAlreadyLinkedConfirmationUi::RegisterType() {
    // The static initializer runs this block once, and the base, header and card types are
    // registered before the type that refers to them.
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        AccountCardUi::RegisterType();
        engine::TypeRegistry::Register<AccountAlreadyLinkedConfirmationUi>("Tolvan.AccountAlreadyLinkedConfirmationUi")
            .Base<BasePopup>()
            .Field("header", &AccountAlreadyLinkedConfirmationUi::header)
            .Field("cancelButton", &AccountAlreadyLinkedConfirmationUi::cancelButton)
            .Field("confirmButton", &AccountAlreadyLinkedConfirmationUi::confirmButton)
            .Field("accountUi", &AccountAlreadyLinkedConfirmationUi::accountUi);
        return true;
    }();
    (void)registered;
}

void AccountAlreadyLinkedConfirmationUi::OnCreate() {
    BasePopup::OnCreate();
    const engine::Handle<AccountAlreadyLinkedConfirmationUi> self(this);
    auto back = [self] {
        if (AccountAlreadyLinkedConfirmationUi* popup = self.Get()) popup->CloseAndOpenPreviousPopup();
    };
    if (header && header->CloseButton) header->CloseButton->AddListener(back);
    if (cancelButton) cancelButton->AddListener(back);
}

void AccountAlreadyLinkedConfirmationUi::Setup(const protocol::AccountAlreadyLinkedResponseModule& message,
                                               AccountSelection selection) {
    data = message;
    accountSelection = selection;
    // Setup may run again with new data. The listener reads data and accountSelection at the
    // moment of the press, so one is enough; a second would run Confirm twice for a single press.
    if (confirmWired || !confirmButton) return;
    confirmWired = true;
    confirmButton->AddListener([self = engine::Handle<AccountAlreadyLinkedConfirmationUi>(this)] {
        if (AccountAlreadyLinkedConfirmationUi* popup = self.Get()) popup->Confirm();
    });
}

void AccountAlreadyLinkedConfirmationUi::Confirm() {
    // One press only: the choice reconnects or sends a request to the server.
    if (confirmButton) confirmButton->SetInteractable(false);
    if (const SelectAccountFunction& select = SelectAccountHandler()) select(data, accountSelection);
    // The close waits on the window manager's timer, and the handle makes the callback do nothing
    // if the popup is gone by then. Without a window manager there is no timer, so the popup
    // closes at once.
    const engine::Handle<AccountAlreadyLinkedConfirmationUi> self(this);
    if (UiManager* ui = Game::UI().Get()) {
        ui->AddTimeDelayedAction(
            [self] {
                if (AccountAlreadyLinkedConfirmationUi* popup = self.Get()) popup->Close();
            },
            CloseDelaySeconds, true);
    } else if (self) {
        Close();
    }
}

void AccountAlreadyLinkedConfirmationUi::Open() {
    if (header && header->HeaderText) {
        header->HeaderText->SetText(LocalizableString("popup.accountselection.confirm.header", "provider",
                                                      GetLocaKeyForProvider(data.provider), true)
                                        .ToString());
    }
    // OtherAccount shows data.otherAccount and any other selection shows data.thisAccount. If the
    // message lacks that account, the card is left as it is.
    const auto& shown = accountSelection == AccountSelection::OtherAccount ? data.otherAccount : data.thisAccount;
    if (accountUi && shown) accountUi->SetData(*shown);
    BasePopup::Open();
}

void AccountAlreadyLinkedConfirmationUi::CloseAndOpenPreviousPopup() {
    // Copied before Close, because closing leads to the destruction of this popup and its data,
    // while Show still needs the message.
    const protocol::AccountAlreadyLinkedResponseModule message = data;
    Close();
    AccountAlreadyLinkedPopupUi::Show(message);
}

// The base finishes its part while the object still exists. The popup is then destroyed and not
// kept for reuse, so going back and forth creates a new one each time.
void AccountAlreadyLinkedConfirmationUi::OnCloseCallback(BaseUiElement* element) {
    BasePopup::OnCloseCallback(element);
    engine::Object::Destroy(gameObject());
}

std::string AccountAlreadyLinkedConfirmationUi::GetLocaKeyForProvider(protocol::AuthProvider provider) {
    return AccountAlreadyLinkedPopupUi::GetLocaKeyForProvider(provider);
}

}  // namespace tolvan
