/*
 * Tracks the scene's rooms and which one is current, and switches between them. The room list and
 * the current room are function-level statics, shared by the whole process. Rooms have to be
 * listed before the scene sync, which picks the starting room by distance and leaves the farmer
 * where it is. Later changes go by record id and also move the farmer, report the new position to
 * the server and refocus the camera.
 */
#include "world/RoomsController.h"

#include <algorithm>

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "protocol/TeleportRequestModule.h"
#include "render/CameraBehaviourManager.h"
#include "world/LevelController.h"
#include "world/RoomView.h"
#include "world/RoomViewDoor.h"

namespace tolvan {

namespace {

// The walk is stopped before the jump so that it does not carry on from the new place. The move is
// local first: if the teleport request cannot be sent, a warning is logged and the farmer stays at
// the new position.
void PlaceFarmer(const engine::Vector3& position) {
    FarmerView* me = Game::Me().Get();
    if (me == nullptr) return;
    if (ActorMovementBehaviour* movement = me->Movement()) movement->StopWalking(false);
    me->SetPosition(position);
    if (!ModuleSender::SendToServer(protocol::TeleportRequestModule(
            me->ObjectId, protocol::Vector3fModule(position.x, position.y, position.z)))) {
        engine::Debug::LogWarning("Rooms: no connection to tell the server where the farmer went");
    }
    if (LevelController* level = Game::LevelController().Get()) {
        if (CameraBehaviourManager* camera = level->CameraManager()) camera->FocusOnPosition(position);
    }
}

}  // namespace

std::vector<engine::Handle<RoomView>>& RoomsController::Rooms() {
    static std::vector<engine::Handle<RoomView>> rooms;
    return rooms;
}

engine::Handle<RoomView>& RoomsController::CurrentRoom() {
    static engine::Handle<RoomView> current;
    return current;
}

void RoomsController::AddRoom(RoomView* room) {
    if (room == nullptr) return;
    const engine::Handle<RoomView> handle(room);
    auto& rooms = Rooms();
    if (std::find(rooms.begin(), rooms.end(), handle) == rooms.end()) rooms.push_back(handle);
}

void RoomsController::RemoveRoom(RoomView* room) {
    auto& rooms = Rooms();
    // Destroyed rooms go as well, so the list never holds an empty handle.
    std::erase_if(rooms, [room](const engine::Handle<RoomView>& h) { return h.Get() == nullptr || h.Get() == room; });
    // With the current room cleared, the next ChangeRoom has no previous room to disable or to
    // find a door to.
    if (CurrentRoom().Get() == room) CurrentRoom().Reset();
}

RoomView* RoomsController::FindRoom(int32_t roomDescId) {
    for (const engine::Handle<RoomView>& room : Rooms()) {
        if (RoomView* view = room.Get(); view != nullptr && view->DescId() == roomDescId) return view;
    }
    return nullptr;
}

bool RoomsController::CanEnterRoom(int32_t roomDescId) { return FindRoom(roomDescId) != nullptr; }

void RoomsController::ChangeRoom(int32_t roomDescId) {
    RoomView* target = FindRoom(roomDescId);
    if (target == nullptr) {
        engine::Debug::LogErrorFormat("Rooms: no room {} to change to", roomDescId);
        return;
    }
    RoomView* previous = CurrentRoom().Get();
    // Changing to the room that is already current skips the disabling but still enables it and
    // places the farmer again.
    if (previous != nullptr && previous != target) previous->DisableRoom();
    target->EnableRoom();
    CurrentRoom() = engine::Handle<RoomView>(target);
    // Going from room 3 to room 5 asks room 5 for its door to 3, so the farmer appears where the
    // two connect. Without a previous room or such a door any door serves, and without doors the
    // room's centre.
    RoomViewDoor* door = previous != nullptr ? target->GetDoorToRoom(previous->DescId()) : nullptr;
    if (door == nullptr) door = target->GetAnyDoor();
    PlaceFarmer(door != nullptr ? door->EntrancePosition() : target->RoomCenter());
    engine::Debug::LogFormat("Rooms: in room {}", target->RoomName());
}

void RoomsController::OnSceneSync() {
    const FarmerView* me = Game::Me().Get();
    const engine::Vector3 origin = me != nullptr ? me->Position() : engine::Vector3::zero;
    RoomView* closest = nullptr;
    float best = 0.0f;
    for (const engine::Handle<RoomView>& room : Rooms()) {
        RoomView* view = room.Get();
        if (view == nullptr) continue;
        const float distance = engine::Vector3::Distance(view->RoomCenter(), origin);
        // The null test lets the first room in whatever its distance, since best starts at 0. The
        // strict comparison keeps the earlier room on a tie: distances 8, 3, 3 choose the second.
        if (closest == nullptr || distance < best) {
            closest = view;
            best = distance;
        }
    }
    for (const engine::Handle<RoomView>& room : Rooms()) {
        if (RoomView* view = room.Get(); view != nullptr && view != closest) view->DisableRoom();
    }
    CurrentRoom() = engine::Handle<RoomView>(closest);
    if (closest == nullptr) return;
    closest->EnableRoom();
    engine::Debug::LogFormat("Rooms: in room {}", closest->RoomName());
}

}  // namespace tolvan
