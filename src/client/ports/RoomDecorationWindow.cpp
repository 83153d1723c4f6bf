/*
 * Opens the room decoration window directly instead of queueing it; without a window manager
 * nothing happens.
 */
#include "client/ports/RoomDecorationWindow.h"

#include "buildings/ui/RoomDecorationUi.h"
#include "core/Game.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void RoomDecorationWindow::OpenRoomDecoration() {
    if (UiManager* ui = Game::UI().Get()) ui->OpenElement<RoomDecorationUi>();
}

}  // namespace tolvan
