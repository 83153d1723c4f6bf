/*
 * Lets the player choose between two accounts when a sign-in is already linked. The server's
 * message reaches Show through the system-message hook that RegisterType fills; Show creates the
 * popup from a template, stores the message and opens it. Open fills the header and cards and
 * wires the card buttons. Tapping a card runs SelectAccount, which opens the confirmation popup
 * with the same message and then closes this one.
 */
#include "net/ui/AccountAlreadyLinkedPopupUi.h"

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/ui/AccountAlreadyLinkedConfirmationUi.h"
#include "net/SystemMessageHandlers.h"
#include "ui/kernel/UiManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// Adapts Show to the hook by dropping the popup pointer it returns.
void ShowFromServer(const protocol::AccountAlreadyLinkedResponseModule& message) {
    AccountAlreadyLinkedPopupUi::Show(message);
}

}  // namespace

// cardsWired is left at false, so a copy adds listeners that point to itself the first time it
// opens.
AccountAlreadyLinkedPopupUi::AccountAlreadyLinkedPopupUi(const AccountAlreadyLinkedPopupUi& other)
    : BasePopup(other),
      header(other.header),
      thisAccountUi(other.thisAccountUi),
      otherAccountUi(other.otherAccountUi),
      data(other.data) {}

// cardsWired keeps the target's own value: it tells whether this popup has added its listeners,
// which taking over another popup's data does not change.
AccountAlreadyLinkedPopupUi& AccountAlreadyLinkedPopupUi::operator=(const AccountAlreadyLinkedPopupUi& other) {
    if (this == &other) return *this;
    BasePopup::operator=(other);
    header = other.header;
    thisAccountUi = other.thisAccountUi;
    otherAccountUi = other.otherAccountUi;
    data = other.data;
    return *this;
}

void AccountAlreadyLinkedPopupUi::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        AccountCardUi::RegisterType();
        engine::TypeRegistry::Register<AccountAlreadyLinkedPopupUi>("Tolvan.AccountAlreadyLinkedPopupUi")
            .Base<BasePopup>()
            .Field("header", &AccountAlreadyLinkedPopupUi::header)
            .Field("thisAccountUi", &AccountAlreadyLinkedPopupUi::thisAccountUi)
            .Field("otherAccountUi", &AccountAlreadyLinkedPopupUi::otherAccountUi);
        return true;
    }();
    (void)registered;
    // This stands outside the static block, so each call looks at the hook again: an empty hook is
    // filled, and a handler already in place is kept.
    SystemMessageHandlerHooks& hooks = SystemMessageHandlers::Hooks();
    if (!hooks.ShowAccountAlreadyLinkedPopup) hooks.ShowAccountAlreadyLinkedPopup = ShowFromServer;
}

AccountAlreadyLinkedPopupUi* AccountAlreadyLinkedPopupUi::Show(
    const protocol::AccountAlreadyLinkedResponseModule& message) {
    // The front end, window manager and template are all checked before anything is created, so
    // these failures leave no half-made popup behind.
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) {
        engine::Debug::LogError("AccountAlreadyLinkedPopupUi: there is no front end with the popup's template");
        return nullptr;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("AccountAlreadyLinkedPopupUi: there is no window manager to show the popup");
        return nullptr;
    }
    const engine::Template& prototype = frontEnd->VisualDB().AccountAlreadyLinkedPopup;
    if (prototype.empty()) {
        engine::Debug::LogError(
            "AccountAlreadyLinkedPopupUi: the visual configuration has no AccountAlreadyLinkedPopup");
        return nullptr;
    }
    auto* popup = ui->CreateChild<AccountAlreadyLinkedPopupUi>(prototype);
    if (popup == nullptr) return nullptr;
    // The message must be stored before Open, which reads the provider and both accounts from it.
    popup->data = message;
    popup->Open();
    return popup;
}

void AccountAlreadyLinkedPopupUi::OnCreate() {
    BasePopup::OnCreate();
    if (header && header->CloseButton) {
        header->CloseButton->AddListener([self = engine::Handle<AccountAlreadyLinkedPopupUi>(this)] {
            if (AccountAlreadyLinkedPopupUi* popup = self.Get()) popup->Close();
        });
    }
}

void AccountAlreadyLinkedPopupUi::Open() {
    if (header && header->HeaderText) {
        header->HeaderText->SetText(LocalizableString("popup.accountselection.header.connect_to", "provider",
                                                      GetLocaKeyForProvider(data.provider), true)
                                        .ToString());
    }
    // Either account may be absent from the message; its card then keeps the contents it had.
    if (thisAccountUi && data.thisAccount) thisAccountUi->SetData(*data.thisAccount);
    if (otherAccountUi && data.otherAccount) otherAccountUi->SetData(*data.otherAccount);
    // Once per popup: a popup serves one showing, and its listeners are never removed.
    if (!cardsWired) {
        cardsWired = true;
        // Both listeners carry a handle, so a tap that arrives after the popup is destroyed does
        // nothing. The card decides the selection: thisAccountUi gives ThisAccount and
        // otherAccountUi gives OtherAccount.
        const engine::Handle<AccountAlreadyLinkedPopupUi> self(this);
        if (thisAccountUi && thisAccountUi->button) {
            thisAccountUi->button->AddListener([self] {
                if (AccountAlreadyLinkedPopupUi* popup = self.Get())
                    popup->SelectAccount(AccountSelection::ThisAccount);
            });
        }
        if (otherAccountUi && otherAccountUi->button) {
            otherAccountUi->button->AddListener([self] {
                if (AccountAlreadyLinkedPopupUi* popup = self.Get())
                    popup->SelectAccount(AccountSelection::OtherAccount);
            });
        }
    }
    BasePopup::Open();
}

void AccountAlreadyLinkedPopupUi::SelectAccount(AccountSelection selection) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    UiManager* ui = Game::UI().Get();
    // Checked before anything changes, so on failure this popup stays open and the player can
    // still tap again or close it.
    if (frontEnd == nullptr || ui == nullptr || frontEnd->VisualDB().AccountAlreadyLinkedConfirmation.empty()) {
        engine::Debug::LogError("AccountAlreadyLinkedPopupUi: the confirmation popup cannot be made");
        return;
    }
    // Creating and opening the confirmation runs other code, so the handle is tested afterwards
    // and Close is called only if this popup still exists. Setup stores its own copy of data,
    // which lets the confirmation outlive this popup.
    const engine::Handle<AccountAlreadyLinkedPopupUi> self(this);
    auto* confirmation =
        ui->CreateChild<AccountAlreadyLinkedConfirmationUi>(frontEnd->VisualDB().AccountAlreadyLinkedConfirmation);
    if (confirmation != nullptr) {
        confirmation->Setup(data, selection);
        confirmation->Open();
    }
    if (self) Close();
}

// The base gets the close first, as it still needs a living object; after that the popup is
// destroyed, and another showing has to go through Show.
void AccountAlreadyLinkedPopupUi::OnCloseCallback(BaseUiElement* element) {
    BasePopup::OnCloseCallback(element);
    engine::Object::Destroy(gameObject());
}

// The confirmation popup uses this mapping too, so a new provider needs a case only here. The keys
// are written out because they do not always match the enum: googleplaygames maps to a key ending
// in googleplay.
std::string AccountAlreadyLinkedPopupUi::GetLocaKeyForProvider(protocol::AuthProvider provider) {
    switch (provider) {
        case protocol::AuthProvider::facebook: return "popup.accountselection.provider.facebook";
        case protocol::AuthProvider::gamecenter: return "popup.accountselection.provider.gamecenter";
        case protocol::AuthProvider::googleplaygames: return "popup.accountselection.provider.googleplay";
        default: return "<UNKNOWN PROVIDER>";
    }
}

}  // namespace tolvan
