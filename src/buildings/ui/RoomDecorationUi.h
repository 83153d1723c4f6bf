#pragma once

// The room decoration window of the house: four tabs (wall, floor, background, door) of the
// decorations on offer and those the player owns. A tile shows its decoration on the current
// room at once, as a preview; owned decorations are confirmed to the server, others bought
// first. The arrows switch rooms and the pen renames the room; leaving a room or the window
// with an unconfirmed preview asks first (except the cancel button, which discards at once).

#include <functional>
#include <memory>
#include <vector>

#include "buildings/ui/RoomDecorationUiTab.h"
#include "buildings/ui/RoomDecorationUiTabItem.h"
#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "protocol/SetNameSuccessResponseModule.h"
#include "ui/kernel/TabbedWindow.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/records/RoomDecoDesc.h"

namespace tolvan {

class ButtonBuy;
class ConfirmSpendUi;
class BaseUiElement;
class RoomView;

class RoomDecorationUi : public TabbedWindow<RoomDecorationUiTab> {
public:
    using Tab = RoomDecorationUiTab;
    using TabItem = RoomDecorationUiTabItem;

    engine::Vector3 CameraRoomCenterOffset{};
    engine::Handle<TolvanButton> cancelButton;
    engine::Handle<TolvanButton> confirmButton;
    engine::Handle<TolvanButton> previousArrow;
    engine::Handle<TolvanButton> nextArrow;
    engine::Handle<ButtonBuy> purchaseButton;
    engine::Handle<TolvanButton> editNameButton;
    engine::Handle<TolvanText> roomNameText;
    engine::Handle<engine::Transform> itemsRoot;

    std::vector<std::shared_ptr<RoomDecoDesc>> allDecoDescs;
    engine::Handle<RoomView> currentRoom;
    std::shared_ptr<RoomDecoDesc> lastAppliedDecoration;
    engine::Handle<BaseUiElement> roomNamePopupUi;

    // Registers "Tolvan.RoomDecorationUi" and its tabs and tiles (once).
    static void RegisterType();

    // The shop list of the decoration config, with every owned decoration outside it put in
    // front (the last owned one first).
    static std::vector<std::shared_ptr<RoomDecoDesc>> CollectDecorations();

    void Open() override;
    // Discards the preview and brings the head-up display back (the cancel button's way).
    void Close() override;
    bool HasBlurredBackground() const override { return false; }
    void InitializeTab(RoomDecorationUiTab& tab) override;

    void ApplyDecoration(const std::shared_ptr<RoomDecoDesc>& desc);
    void Confirm();
    void Purchase();
    void EditName();
    // The header's close: asks first when the room has unconfirmed changes.
    void CloseFromHeader();
    void PreviousRoom();
    void NextRoom();

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void SetRoom();
    void ShowRoomNameNextFrame();
    void ShowRoomName();
    void SelectPreviewedTile(RoomDecorationUiTab& tab);
    void ShowPurchaseOrConfirm(const RoomDecoDesc& desc);
    void SendPurchase(int32_t descId);
    // The missing part of the price for premium currency, over the spend confirmation.
    void OfferSubstitution(const RoomDecoDesc& desc, ConfirmSpendUi* spend);
    void GoToRoom(int step);
    // Runs the action at once, or after the discard popup's confirmation when the room has
    // unconfirmed changes.
    void AskBeforeDiscarding(std::function<void()> action);
    void OnNameSetValid(const protocol::SetNameSuccessResponseModule& message);
    void OnRoomChanged();

    // The confirmed preview stays on the room until the server's state replaces it.
    bool keepPreviewOnClose = false;
};

}  // namespace tolvan
