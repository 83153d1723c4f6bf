#pragma once

// A door inside a room's model. A tap walks the farmer to the door and, on arrival, changes
// to the room behind it; while that room is not there the door shows its lock and a tap
// explains why it stays shut (a popup, through IWorldObjectWindows).

#include <cstdint>
#include <string>

#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/ui/EventSystemHandlers.h"

namespace tolvan {

class RoomViewDoor : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr const char* LockedHeaderKey = "home.interior.popup.doorlocked.header";
    static constexpr const char* LockedShortBodyKey = "home.interior.popup.doorlocked.shortbody";
    static constexpr const char* LockedLongBodyKey = "home.interior.popup.doorlocked.longbody";
    static constexpr float BounceSeconds = 0.25f;
    static constexpr float BounceStrength = 0.15f;
    static constexpr float WalkRadius = 0.5f;

    static void RegisterType();

    // Kept for the authoring data; the popup uses the fixed keys above.
    std::string DoorLockedHeaderLocaKey;
    std::string DoorLockedShortBodyLocaKey;
    std::string DoorLockedLongBodyLocaKey;
    // Kept for the authoring data; the bounce uses BounceStrength.
    float ClickBouncingStrength = BounceStrength;
    engine::Vector3 entrancePositionOffset;
    int32_t targetRoomDescId = 0;
    engine::Handle<engine::Transform> doorParent;
    engine::Handle<engine::GameObject> doorLockProp;
    engine::Handle<engine::GameObject> doorInstance;
    bool canEnterRoom = false;
    engine::Vector3 defaultScale = engine::Vector3::one;

    int32_t TargetRoomDescId() const { return targetRoomDescId; }
    engine::Vector3 EntrancePosition() const;
    bool IsBouncing() const { return bounce.IsRunning(); }

    void Awake() override;
    // A room hidden mid-bounce stops its routines: the door must not stay squashed.
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Replaces the door's model by a copy of `doorPrefab` under `doorParent`.
    void SetDoorPrefab(const engine::Template& doorPrefab);
    void ChangeRoom();
    // Whether the room behind is there now, with the lock prop shown exactly when it is not.
    void UpdateLock();

private:
    void ExplainLock();
    engine::Routine Bounce();

    engine::RoutineHandle bounce;
};

}  // namespace tolvan
