/*
 * Adapts the name popup to rooms by supplying the current name and sending the rename request,
 * while the base class handles input and the server's answer. The room is held by Handle and
 * resolved at each use.
 */
#include "avatars/ui/RoomNamePopupUi.h"

#include "core/ModuleSender.h"
#include "economy/records/Price.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/RoomRenameRequestModule.h"
#include "world/scene/RoomView.h"

namespace tolvan {

void RoomNamePopupUi::RegisterType() {
    static const bool registered = [] {
        NamePopupUi::RegisterType();
        engine::TypeRegistry::Register<RoomNamePopupUi>("Tolvan.RoomNamePopupUi").Base<NamePopupUi>();
        return true;
    }();
    (void)registered;
}

void RoomNamePopupUi::Setup(RoomView* room) {
    // Known before the base setup, which shows the room's current name.
    roomView = room;
    NamePopupUi::Setup(Price::CreateEmpty());
}

std::string RoomNamePopupUi::GetName() const {
    const RoomView* room = roomView.Get();
    // A room that has gone yields an empty name instead of a dangling read.
    return room != nullptr ? room->RoomName() : std::string();
}

void RoomNamePopupUi::SendConfirmRequestModule(const std::string& inputName) {
    const RoomView* room = roomView.Get();
    if (room == nullptr) {
        engine::Debug::LogError("Could not rename room because the roomView is null");
        return;
    }
    // The room is identified by its ObjectId and the typed text goes out unchanged. The view's own
    // name is not altered here.
    ModuleSender::SendToServer(protocol::RoomRenameRequestModule(room->ObjectId, inputName));
}

}  // namespace tolvan
