/*
 * Lets the player preview decorations on the current room, with one tab per kind and arrows
 * between rooms. Open collects the decorations and then sets the room, and each tab gets that list
 * together with a callback that applies the chosen one. A room change runs SetRoom again, which
 * renews the name, the camera and the selected tile. Close drops the preview unless
 * keepPreviewOnClose is set.
 */
#include "buildings/ui/RoomDecorationUi.h"

#include <algorithm>
#include <utility>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/UnlockInventory.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/CameraBehaviourManager.h"
#include "ui/kernel/UiManager.h"
#include "ui/widgets/ButtonBuy.h"
#include "world/design/DesignDB.h"
#include "world/desc/DesignDBConstants.h"
#include "world/scene/LevelController.h"
#include "world/scene/RoomView.h"
#include "world/scene/RoomsController.h"

namespace tolvan {

void RoomDecorationUi::RegisterType() {
    // Runs once, however often it is called; the base, the widgets and the tab type come before
    // the window that has them as fields.
    static const bool registered = [] {
        BaseWindow::RegisterType();
        PopupHeader::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        ButtonBuy::RegisterType();
        RoomDecorationUiTab::RegisterType();
        engine::TypeRegistry::Register<RoomDecorationUi>("Tolvan.RoomDecorationUi")
            .Base<BaseWindow>()
            .Field<engine::Handle<PopupHeader>>("header", &RoomDecorationUi::header)
            .Field<engine::Handle<engine::ToggleGroup>>("toggleGroup", &RoomDecorationUi::toggleGroup)
            .Field<std::vector<engine::Handle<RoomDecorationUiTab>>>("tabs", &RoomDecorationUi::tabs)
            .Field("CameraRoomCenterOffset", &RoomDecorationUi::CameraRoomCenterOffset)
            .Field("cancelButton", &RoomDecorationUi::cancelButton)
            .Field("confirmButton", &RoomDecorationUi::confirmButton)
            .Field("previousArrow", &RoomDecorationUi::previousArrow)
            .Field("nextArrow", &RoomDecorationUi::nextArrow)
            .Field("purchaseButton", &RoomDecorationUi::purchaseButton)
            .Field("editNameButton", &RoomDecorationUi::editNameButton)
            .Field("roomNameText", &RoomDecorationUi::roomNameText)
            .Field("itemsRoot", &RoomDecorationUi::itemsRoot);
        return true;
    }();
    (void)registered;
}

std::vector<std::shared_ptr<RoomDecoDesc>> RoomDecorationUi::CollectDecorations() {
    std::vector<std::shared_ptr<RoomDecoDesc>> collected;
    DesignDB* designDb = GetDesignDb();
    // Without the design database nothing can be looked up, so the window gets an empty list.
    if (designDb == nullptr) return collected;
    if (const auto config = designDb->GetById<RoomDecoConfigDesc>(DesignDBConstants::RoomDecoConfigDescId)) {
        for (const int32_t id : config->shop) {
            if (auto desc = designDb->GetById<RoomDecoDesc>(id)) collected.push_back(std::move(desc));
        }
    } else {
        // Only the shop's part is lost here; unlocked decorations are still collected below.
        engine::Debug::LogError("RoomDecorationUi: there is no room decoration config to list the shop from");
    }
    for (const int32_t id : Game::UnlockInventory().DescIds()) {
        auto desc = designDb->GetById<RoomDecoDesc>(id);
        // The unlock inventory may hold ids that don't resolve to a room decoration; these are
        // skipped.
        if (desc == nullptr) continue;
        const bool listed = std::any_of(collected.begin(), collected.end(),
                                        [id](const std::shared_ptr<RoomDecoDesc>& entry) { return entry->id == id; });
        // Each unlocked decoration missing from the shop goes to the front, so the later ones end
        // up first. A shop of 10 and 11 with 20, 11 and 21 unlocked gives 21, 20, 10, 11.
        if (!listed) collected.insert(collected.begin(), std::move(desc));
    }
    return collected;
}

void RoomDecorationUi::OnCreate() {
    // Not the tabbed window's own close wiring: the header asks before it discards.
    BaseWindow::OnCreate();
    if (PopupHeader* own = header.Get(); own != nullptr && own->CloseButton)
        own->CloseButton->AddListener(Delegate<>(this, &RoomDecorationUi::CloseFromHeader));
    // Cancel closes without asking, and Close then takes the preview back.
    if (cancelButton) cancelButton->AddListener(Delegate<>(this, &RoomDecorationUi::Close));
    if (confirmButton) confirmButton->AddListener(Delegate<>(this, &RoomDecorationUi::Confirm));
    if (ButtonBuy* buy = purchaseButton.Get(); buy != nullptr && buy->Button)
        buy->Button->AddListener(Delegate<>(this, &RoomDecorationUi::Purchase));
    if (editNameButton) editNameButton->AddListener(Delegate<>(this, &RoomDecorationUi::EditName));
    if (previousArrow) previousArrow->AddListener(Delegate<>(this, &RoomDecorationUi::PreviousRoom));
    if (nextArrow) nextArrow->AddListener(Delegate<>(this, &RoomDecorationUi::NextRoom));
    if (engine::Transform* root = itemsRoot.Get()) {
        // Clears what already lies under the root before tiles are made. Counting down keeps the
        // remaining indices valid even if a child leaves at once.
        for (int i = root->childCount() - 1; i >= 0; --i) engine::Object::Destroy(root->GetChild(i)->gameObject());
    }
}

void RoomDecorationUi::OnSubscribe() {
    TabbedWindow<RoomDecorationUiTab>::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::NameSetValid>(this, &RoomDecorationUi::OnNameSetValid);
    RoomsController::OnRoomChange().Subscribe(Delegate<>(this, &RoomDecorationUi::OnRoomChanged));
}

// Mirrors OnSubscribe in reverse. The delegate is built anew from the same object and method,
// which is what identifies the subscription to remove.
void RoomDecorationUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::NameSetValid>(this, &RoomDecorationUi::OnNameSetValid);
    RoomsController::OnRoomChange().Unsubscribe(Delegate<>(this, &RoomDecorationUi::OnRoomChanged));
    TabbedWindow<RoomDecorationUiTab>::OnUnsubscribe();
}

void RoomDecorationUi::Open() {
    // A second tap on the head-up button while the window shows keeps the preview.
    if (IsShown && !IsClosing) return;
    const engine::Handle<RoomDecorationUi> self(this);
    // Has to be filled before the tabs are initialised, because InitializeTab hands them this
    // list.
    allDecoDescs = CollectDecorations();
    // State of the previous showing is cleared, so an earlier choice can't affect this one.
    keepPreviewOnClose = false;
    lastAppliedDecoration = nullptr;
    SetRoom();
    TabbedWindow<RoomDecorationUiTab>::Open();
    // If the base's Open destroyed the window, the arrows can't be touched and the head-up display
    // stays on.
    if (!self) return;
    const bool severalRooms = RoomsController::Rooms().size() > 1;
    if (previousArrow) previousArrow->gameObject()->SetActive(severalRooms);
    if (nextArrow) nextArrow->gameObject()->SetActive(severalRooms);
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(false);
}

void RoomDecorationUi::Close() {
    const engine::Handle<RoomDecorationUi> self(this);
    // Done before the base closes, so the head-up display returns even if the window doesn't
    // survive the next call.
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(true);
    TabbedWindow<RoomDecorationUiTab>::Close();
    if (!self) return;
    // The flag holds for a single closing: it spares the preview here and is lowered right after.
    if (RoomView* room = currentRoom.Get(); room != nullptr && !keepPreviewOnClose) room->ResetPreview();
    keepPreviewOnClose = false;
}

void RoomDecorationUi::InitializeTab(RoomDecorationUiTab& tab) {
    TabbedWindow<RoomDecorationUiTab>::InitializeTab(tab);
    const engine::Handle<RoomDecorationUi> self(this);
    const engine::Handle<RoomDecorationUiTab> ownTab(&tab);
    // The badge is updated after the decoration is applied, so it can reflect the change. Window
    // and tab are held by separate handles, as either may be gone when a tile is tapped.
    tab.Setup(allDecoDescs, [self, ownTab](const std::shared_ptr<RoomDecoDesc>& desc) {
        RoomDecorationUi* window = self.Get();
        if (window == nullptr) return;
        window->ApplyDecoration(desc);
        if (RoomDecorationUiTab* shown = ownTab.Get()) shown->UpdateBadge();
    });
    if (!tab.Toggle) return;
    // After the tab's own listener, which makes the tiles.
    tab.Toggle->onValueChanged.AddListener([self, ownTab](bool isOn) {
        RoomDecorationUi* window = self.Get();
        RoomDecorationUiTab* shown = ownTab.Get();
        // The toggle also reports being switched off, and the tab being left needs no selection.
        if (isOn && window != nullptr && shown != nullptr) window->SelectPreviewedTile(*shown);
    });
}

void RoomDecorationUi::SetRoom() {
    currentRoom = RoomsController::CurrentRoom();
    // Requested before the null check; without a room the delayed call finds nothing to show and
    // leaves the old text.
    ShowRoomNameNextFrame();
    RoomView* room = currentRoom.Get();
    if (room == nullptr) {
        engine::Debug::LogWarning("RoomDecorationUi: there is no current room to decorate");
        return;
    }
    // The offset is a registered field, so the framing of the room can be adjusted in the window's
    // data.
    if (CameraBehaviourManager* camera = LevelController::CurrentCameraManager())
        camera->FocusOnPosition(room->RoomCenter() + CameraRoomCenterOffset);
    // Before the first opening no tab shows tiles yet; the tab selects its own once shown.
    if (RoomDecorationUiTab* active = ActiveTab(); active != nullptr && active->IsOpen()) SelectPreviewedTile(*active);
}

void RoomDecorationUi::SelectPreviewedTile(RoomDecorationUiTab& tab) {
    // Each tab covers one decoration type, so the room is asked for what it previews of that type
    // only.
    if (RoomView* room = currentRoom.Get()) tab.SelectFirstItem(room->GetPreviewingDecoDesc(tab.RoomDecoType));
}

void RoomDecorationUi::ShowRoomNameNextFrame() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The room is read when the delayed call runs, not now. Two room changes within a frame
    // therefore both end with the name of the last room.
    ui->AddFrameDelayedAction(
        [self = engine::Handle<RoomDecorationUi>(this)] {
            if (RoomDecorationUi* window = self.Get()) window->ShowRoomName();
        },
        1, true);
}

void RoomDecorationUi::ShowRoomName() {
    TolvanText* text = roomNameText.Get();
    RoomView* room = currentRoom.Get();
    if (text != nullptr && room != nullptr) text->SetText(room->RoomName());
}

// The response's content isn't used; the name is read again from the room, a frame later.
void RoomDecorationUi::OnNameSetValid(const protocol::SetNameSuccessResponseModule&) { ShowRoomNameNextFrame(); }

void RoomDecorationUi::OnRoomChanged() {
    // Changes while the window is hidden can be ignored, because Open sets the room afresh.
    if (IsShown) SetRoom();
}

}  // namespace tolvan
