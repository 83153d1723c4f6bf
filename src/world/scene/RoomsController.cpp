/*
 * Keeps the list of spawned rooms and the current one as shared static state, and moves the player
 * between rooms. OnSceneSync makes the first pick by distance; after that ChangeRoom swaps rooms
 * behind the transition screen, and EnterRoom prepares the target and places the farmer. Rooms are
 * held by handle, so a view destroyed in the meantime reads as null and is skipped.
 */
#include "world/scene/RoomsController.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "protocol/TeleportRequestModule.h"
#include "render/CameraBehaviourManager.h"
#include "world/scene/IRoomChangeTransition.h"
#include "world/scene/LevelController.h"
#include "world/navigation/NavMeshHelper.h"
#include "world/scene/RoomView.h"
#include "world/scene/RoomViewDoor.h"
#include "world/views/IFarmerPossession.h"
#include "world/views/IInteractingActors.h"
#include "world/views/InteractiveObjectView.h"

namespace tolvan {

namespace {

// The farmer stands still while it is put down, so no walk under way carries it off again.
void PlaceFarmer(const engine::Vector3& position) {
    // Without an own farmer, or without access to its movement, nothing is moved and nothing is
    // sent.
    const IInteractingActors* actors = IInteractingActors::Reach("Rooms");
    FarmerView* me = actors != nullptr ? actors->OwnFarmer() : nullptr;
    IFarmerPossession* farmers = me != nullptr ? IFarmerPossession::Reach("Rooms") : nullptr;
    if (farmers == nullptr) return;
    InteractiveObjectView* placed = actors->ViewOf(me);
    farmers->StopAndIgnoreMovement(*me);
    placed->SetPosition(position);
    if (!ModuleSender::SendToServer(protocol::TeleportRequestModule(
            placed->ObjectId, protocol::Vector3fModule(position.x, position.y, position.z)))) {
        engine::Debug::LogWarning("Rooms: no connection to tell the server where the farmer went");
    }
    // Reached even when the request could not be sent, so a lost connection does not leave the
    // farmer frozen.
    farmers->AllowMovement(*me);
}

// The room change runs behind the transition screen once it covers the view; without one it
// runs at once.
void BehindTransition(std::function<void()> action) {
    IRoomChangeTransition* transition = IRoomChangeTransition::Reach("RoomsController.ChangeRoom");
    if (transition == nullptr) {
        action();
        return;
    }
    transition->RunBehindTransition(std::move(action));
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
    // Adding a room twice keeps a single entry, so a view that spawns again is not listed double.
    if (std::find(rooms.begin(), rooms.end(), handle) == rooms.end()) rooms.push_back(handle);
}

void RoomsController::RemoveRoom(RoomView* room) {
    auto& rooms = Rooms();
    // Destroyed rooms go as well, so the list never holds an empty handle.
    std::erase_if(rooms, [room](const engine::Handle<RoomView>& h) { return h.Get() == nullptr || h.Get() == room; });
    // The current room must not outlive its entry in the list; the next ChangeRoom then starts
    // with no previous room.
    if (CurrentRoom().Get() == room) CurrentRoom().Reset();
}

void RoomsController::OnSceneLeft() {
    Rooms().clear();
    CurrentRoom().Reset();
}

// A linear search in the order the rooms were added; the first living view with that desc id wins.
RoomView* RoomsController::FindRoom(int32_t roomDescId) {
    for (const engine::Handle<RoomView>& room : Rooms()) {
        if (RoomView* view = room.Get(); view != nullptr && view->DescId() == roomDescId) return view;
    }
    return nullptr;
}

bool RoomsController::CanEnterRoom(int32_t roomDescId) { return FindRoom(roomDescId) != nullptr; }

LocalEvent<>& RoomsController::OnRoomChange() {
    static LocalEvent<> event;
    return event;
}

void RoomsController::ChangeRoom(int32_t roomDescId) {
    if (FindRoom(roomDescId) == nullptr) return;
    // Captures the id and not the view, because the action may run later, when a pointer taken now
    // could be stale.
    BehindTransition([roomDescId] {
        // The screen took its time: the room may have gone meanwhile.
        RoomView* target = FindRoom(roomDescId);
        if (target == nullptr) return;
        RoomView* previous = CurrentRoom().Get();
        // -1 stands for no previous room. EnterRoom uses the id to look for the door leading back.
        const int32_t previousRoomDescId = previous != nullptr ? previous->DescId() : -1;
        if (previous != nullptr) {
            // What the decoration window previewed there is let go.
            if (previous->storedState) previous->ApplyState(*previous->storedState);
            // Changing to the room already shown resets its preview but does not switch it off;
            // EnterRoom then enables it again and puts the farmer at a door.
            if (previous != target) previous->DisableRoom();
        }
        CurrentRoom() = engine::Handle<RoomView>(target);
        EnterRoom(*target, previousRoomDescId);
        // Posted last, so listeners find the new current room enabled and the farmer already
        // placed.
        OnRoomChange().Post();
    });
}

void RoomsController::EnterRoom(RoomView& room, int32_t previousRoomDescId) {
    // The order matters: the room builds its navigation mesh here, the triangulation is
    // regenerated from it next, and only then is the farmer put down.
    room.EnableRoom();
    if (const auto& navigation = Game::NavMeshHelper()) navigation->RegenerateTriangulationData();
    // Coming from room 12 into room 15, this finds the door of room 15 whose target is 12, so the
    // farmer appears where it would have walked through.
    RoomViewDoor* door = room.GetDoorToRoom(previousRoomDescId);
    if (door == nullptr) door = room.GetAnyDoor();
    const engine::Vector3 entry = door != nullptr ? door->EntrancePosition() : room.RoomCenter();
    PlaceFarmer(entry);
    if (CameraBehaviourManager* camera = LevelController::CurrentCameraManager()) {
        camera->FocusOnPosition(entry);
        camera->ResetCameraParameters();
    }
    engine::Debug::LogFormat("Rooms: in room {}", room.RoomName());
}

// Unlike ChangeRoom, this runs without a transition, leaves the farmer where it stands and posts
// no OnRoomChange.
void RoomsController::OnSceneSync() {
    const IInteractingActors* actors = IInteractingActors::Reach("Rooms");
    const InteractiveObjectView* me = actors != nullptr ? actors->ViewOf(actors->OwnFarmer()) : nullptr;
    // Without a farmer the distances are taken from the world origin, so a room is still picked.
    const engine::Vector3 origin = me != nullptr ? me->Position() : engine::Vector3::zero;
    RoomView* closest = nullptr;
    float best = 0.0f;
    for (const engine::Handle<RoomView>& room : Rooms()) {
        RoomView* view = room.Get();
        if (view == nullptr) continue;
        const float distance = engine::Vector3::Distance(view->RoomCenter(), origin);
        // The first living room is taken unconditionally, so best needs no large start value. The
        // strict comparison lets the earlier room win a tie: distances 4, 2.5 and 2.5 pick the
        // second.
        if (closest == nullptr || distance < best) {
            closest = view;
            best = distance;
        }
    }
    // The other rooms are switched off, and their navigation data removed, before the chosen one
    // is enabled and builds its own.
    for (const engine::Handle<RoomView>& room : Rooms()) {
        if (RoomView* view = room.Get(); view != nullptr && view != closest) view->DisableRoom();
    }
    CurrentRoom() = engine::Handle<RoomView>(closest);
    if (closest == nullptr) {
        engine::Debug::LogError("RoomView: InitializeRooms failed, could not find the closest room.");
        return;
    }
    closest->EnableRoom();
    engine::Debug::LogFormat("Rooms: in room {}", closest->RoomName());
}

}  // namespace tolvan
