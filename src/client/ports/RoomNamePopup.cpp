/*
 * Sets up the room-name popup for one room, opens it and returns it.
 */
#include "client/ports/RoomNamePopup.h"

#include "avatars/ui/RoomNamePopupUi.h"
#include "core/Game.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

BaseUiElement* RoomNamePopup::OpenRoomNamePopup(RoomView& room) {
    UiManager* ui = Game::UI().Get();
    RoomNamePopupUi* popup = ui != nullptr ? ui->GetUiElementInstance<RoomNamePopupUi>() : nullptr;
    // Callers get null when there is no popup, so they must check before using the result.
    if (popup == nullptr) return nullptr;
    popup->Setup(&room);
    popup->Open();
    return popup;
}

}  // namespace tolvan
