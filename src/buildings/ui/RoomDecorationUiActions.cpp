// What the room decoration window's buttons do: preview, confirm, buy, rename, switch rooms.

#include <string>
#include <utility>

#include "buildings/ui/IRoomNamePopup.h"
#include "buildings/ui/RoomDecorationUi.h"
#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/ConfirmSpendUi.h"
#include "ui/widgets/ButtonBuy.h"
#include "world/scene/RoomView.h"
#include "world/scene/RoomsController.h"

namespace tolvan {

// Picks the decoration to preview on the current room. The type check must run before
// lastAppliedDecoration is overwritten, since it compares the new decoration with the one applied
// before it. Going from a locked wall to a floor resets the preview, while going from one wall to
// another simply applies the second. What is stored here is also what Purchase offers to buy.
void RoomDecorationUi::ApplyDecoration(const std::shared_ptr<RoomDecoDesc>& desc) {
    RoomView* room = currentRoom.Get();
    if (desc == nullptr || room == nullptr) return;
    // A locked preview of another type does not stay under the new one.
    if (lastAppliedDecoration != nullptr && lastAppliedDecoration->roomDecoType != desc->roomDecoType &&
        !Game::IsUnlocked(lastAppliedDecoration->id))
        room->ResetPreview();
    lastAppliedDecoration = desc;
    room->ApplyDecoration(*desc);
    ShowPurchaseOrConfirm(*desc);
}

// The confirm and buy buttons exclude each other: an owned decoration shows confirm, a locked one
// shows buy. The price is handed over only in the locked case, so a hidden buy button keeps its
// earlier one.
void RoomDecorationUi::ShowPurchaseOrConfirm(const RoomDecoDesc& desc) {
    const bool unlocked = Game::IsUnlocked(desc.id);
    if (confirmButton) confirmButton->gameObject()->SetActive(unlocked);
    ButtonBuy* buy = purchaseButton.Get();
    if (buy == nullptr) return;
    buy->gameObject()->SetActive(!unlocked);
    if (!unlocked) buy->Setup(desc.cost);
}

void RoomDecorationUi::Confirm() {
    if (RoomView* room = currentRoom.Get()) room->ConfirmPreview();
    // Set before Close, because Close otherwise discards the preview that was just confirmed.
    keepPreviewOnClose = true;
    Close();
}

void RoomDecorationUi::Purchase() {
    UiManager* ui = Game::UI().Get();
    // Copied so that the popup keeps offering this decoration even if another tile is applied
    // later; the callbacks use the captured desc and id and do not read lastAppliedDecoration
    // again.
    const std::shared_ptr<RoomDecoDesc> desc = lastAppliedDecoration;
    if (ui == nullptr || desc == nullptr) return;
    // The popup's callbacks run later, when the window may be gone, so they hold handles and look
    // the window up again instead of keeping a raw pointer.
    const engine::Handle<RoomDecorationUi> self(this);
    const int32_t descId = desc->id;
    ui->OpenElement<ConfirmSpendUi>([&](ConfirmSpendUi& popup) {
        popup.Setup(
            desc->cost, "room.decoration.popup.purchase.header", "room.decoration.popup.purchase.body",
            "room.decoration.popup.purchase.confirm", "",
            [self, descId] {
                if (RoomDecorationUi* window = self.Get()) window->SendPurchase(descId);
            },
            [self, desc, spend = engine::Handle<ConfirmSpendUi>(&popup)] {
                if (RoomDecorationUi* window = self.Get()) window->OfferSubstitution(*desc, spend.Get());
            },
            true);
        // Setup gets the bare header key; this replaces the text with the same key filled in with
        // the decoration's name.
        if (PopupHeader* popupHeader = popup.header.Get(); popupHeader != nullptr && popupHeader->HeaderText) {
            popupHeader->HeaderText->SetText(
                LocalizableString("room.decoration.popup.purchase.header", "itemname", desc->locaName, true).ToString());
        }
    });
}

// Reached from the spend confirmation. The gem amount is worked out from the missing part alone,
// not from the full cost, and accepting sends the same purchase as the ordinary way does.
void RoomDecorationUi::OfferSubstitution(const RoomDecoDesc& desc, ConfirmSpendUi* spend) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const Price missing = Game::SubtractAffordedPrice(desc.cost);
    const int gems = Wallet::GetValueInHardCurrency(missing);
    const int32_t descId = desc.id;
    ui->OpenElement<ConfirmPurchaseSubstitutionPopup>([&](ConfirmPurchaseSubstitutionPopup& popup) {
        popup.Setup(missing, gems, "room.decoration.popup.substitution.header", "room.decoration.popup.substitution.body",
                    "",
                    // Its purchase closes the spend confirmation too.
                    [self = engine::Handle<RoomDecorationUi>(this), parent = engine::Handle<ConfirmSpendUi>(spend),
                     descId] {
                        // The spend confirmation may have gone, or be closing already, by the time
                        // the player accepts, so it is closed only while it is still open.
                        if (ConfirmSpendUi* open = parent.Get(); open != nullptr && open->IsShown && !open->IsClosing)
                            open->Close();
                        if (RoomDecorationUi* window = self.Get()) window->SendPurchase(descId);
                    },
                    spend);
    });
}

// Both ways of buying end here. The id was fixed when the popup opened, but the room is the one
// current at the moment of the call.
void RoomDecorationUi::SendPurchase(int32_t descId) {
    if (RoomView* room = currentRoom.Get()) room->PurchasePreview(descId);
}

void RoomDecorationUi::EditName() {
    RoomView* room = currentRoom.Get();
    IRoomNamePopup* popups = IRoomNamePopup::Reach("RoomDecorationUi.EditName");
    if (room == nullptr || popups == nullptr) return;
    // The popup sends the rename; the name shows again once the server takes it.
    roomNamePopupUi = engine::Handle<BaseUiElement>(popups->OpenRoomNamePopup(*room));
}

void RoomDecorationUi::CloseFromHeader() {
    AskBeforeDiscarding([self = engine::Handle<RoomDecorationUi>(this)] {
        if (RoomDecorationUi* window = self.Get()) window->Close();
    });
}

// The action runs straight away when there is no room, nothing unsaved, or no UI manager to ask
// with. Otherwise it is moved into the popup's confirm callback, so callers must not count on it
// having run on return and must capture only what stays valid until the answer.
void RoomDecorationUi::AskBeforeDiscarding(std::function<void()> action) {
    RoomView* room = currentRoom.Get();
    UiManager* ui = Game::UI().Get();
    if (room == nullptr || !room->HasUnsavedChanges() || ui == nullptr) {
        action();
        return;
    }
    ui->OpenElement<ConfirmPopup>([&](ConfirmPopup& popup) {
        popup.Setup("room.decoration.popup.discard.header", "room.decoration.popup.discard.body",
                    "room.decoration.popup.discard.confirm", "room.decoration.popup.discard.cancel", std::move(action),
                    nullptr, {}, ConfirmPopup::CancelBtnColor::Red);
    });
}

void RoomDecorationUi::PreviousRoom() { GoToRoom(-1); }

void RoomDecorationUi::NextRoom() { GoToRoom(1); }

// Steps through the rooms as a ring; step is -1 or 1. With one room or none there is nowhere to
// go, so it logs and stops.
void RoomDecorationUi::GoToRoom(int step) {
    const std::vector<engine::Handle<RoomView>>& rooms = RoomsController::Rooms();
    const int count = static_cast<int>(rooms.size());
    if (count <= 1) {
        engine::Debug::LogError(step < 0
                                    ? "RoomDecorationUi: There are not enugh rooms to navigate to the previous room."
                                    : "RoomDecorationUi: There are not enugh rooms to navigate to the next room.");
        return;
    }
    int index = -1;
    for (int i = 0; i < count; ++i) {
        // The second test keeps an empty currentRoom from matching an empty handle in the list.
        if (rooms[static_cast<std::size_t>(i)] == currentRoom && currentRoom) index = i;
    }
    if (index < 0) {
        engine::Debug::LogError(
            "RoomDecorationUi: Could not find the index of the current room. Entering Room with index 0...");
        // An unknown current room leads to the first room, and the step is ignored.
        index = 0;
    } else {
        // Adding count before the second remainder keeps the index from going negative, as % keeps
        // the sign in C++. With 3 rooms, going back from 0 gives -1, then 2; going on from 2 gives
        // 3, then 0.
        index = ((index + step) % count + count) % count;
    }
    RoomView* target = rooms[static_cast<std::size_t>(index)].Get();
    if (target == nullptr || target->MyDesc() == nullptr) return;
    // The id is captured rather than the pointer, since the room view could be gone before the
    // player answers.
    const int32_t roomDescId = target->MyDesc()->id;
    AskBeforeDiscarding([roomDescId] { RoomsController::ChangeRoom(roomDescId); });
}

}  // namespace tolvan
