#pragma once

// The rooms of the house interior the player is in: only one of them is active at a time.
// Room views add themselves when they spawn and leave when they are removed.

#include <cstdint>
#include <vector>

#include "core/events/LocalEvent.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class RoomView;

class RoomsController {
public:
    static std::vector<engine::Handle<RoomView>>& Rooms();
    static void AddRoom(RoomView* room);
    static void RemoveRoom(RoomView* room);
    // The room shown now; empty before the first pick.
    static engine::Handle<RoomView>& CurrentRoom();

    // A room view of that desc exists.
    static bool CanEnterRoom(int32_t roomDescId);
    static RoomView* FindRoom(int32_t roomDescId);
    // Behind the quick transition screen: the room left takes back its stored decoration, the
    // target room is shown in its place and the farmer stands at its door back to the room it
    // came from (else its first door, else its centre); the server learns the farmer's new
    // place. Nothing, not even the screen, for a room that is not there.
    static void ChangeRoom(int32_t roomDescId);
    // After every room change.
    static LocalEvent<>& OnRoomChange();
    // Takes the room closest to the farmer as the current one and shows only that room.
    static void OnSceneSync();

    // The scene is left: its rooms and the current room go with it, whether or not their
    // views were removed one by one.
    static void OnSceneLeft();

private:
    static void EnterRoom(RoomView& room, int32_t previousRoomDescId);
};

}  // namespace tolvan
