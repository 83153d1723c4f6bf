/*
 * Turns a tap on a door into either a walk and a room change or an explanation of the lock.
 * UpdateLock caches in canEnterRoom whether the target room exists, and OnPointerClick chooses by
 * that cached value. Awake stores the resting scale before any bounce can change it, and each way
 * a bounce ends goes back to that scale.
 */
#include "world/scene/RoomViewDoor.h"

#include <cmath>
#include <numbers>

#include "core/Flag.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/animation/Easing.h"
#include "engine/scene/GameObject.h"
#include "render/IBuildingPlacementMode.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "render/CameraBehaviourManager.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiManager.h"
#include "world/scene/LevelController.h"
#include "world/scene/RoomsController.h"
#include "world/views/IWorldObjectWindows.h"

namespace tolvan {

void RoomViewDoor::RegisterType() {
    engine::TypeRegistry::Register<RoomViewDoor>("Tolvan.RoomViewDoor")
        .Base<engine::Component>()
        .Field("DoorLockedHeaderLocaKey", &RoomViewDoor::DoorLockedHeaderLocaKey)
        .Field("DoorLockedShortBodyLocaKey", &RoomViewDoor::DoorLockedShortBodyLocaKey)
        .Field("DoorLockedLongBodyLocaKey", &RoomViewDoor::DoorLockedLongBodyLocaKey)
        .Field("ClickBouncingStrength", &RoomViewDoor::ClickBouncingStrength)
        .Field("entrancePositionOffset", &RoomViewDoor::entrancePositionOffset)
        .Field("targetRoomDescId", &RoomViewDoor::targetRoomDescId)
        .Field("doorParent", &RoomViewDoor::doorParent)
        .Field("doorLockProp", &RoomViewDoor::doorLockProp)
        .Field("doorInstance", &RoomViewDoor::doorInstance);
}

// The offset is added along the world axes and does not turn with the door: a door at (10, 0, 4)
// with offset (0, 0, -1) gives (10, 0, 3).
engine::Vector3 RoomViewDoor::EntrancePosition() const { return transform()->position() + entrancePositionOffset; }

void RoomViewDoor::Awake() {
    defaultScale = transform()->localScale();
    Game::IsSceneSyncCompleted().AddHandler(Flag::Handler(this, &RoomViewDoor::UpdateLock));
}

void RoomViewDoor::OnDisable() {
    // The routine is stopped before the scale is restored, so no further step can overwrite it.
    if (bounce.IsRunning()) bounce.Stop();
    transform()->SetLocalScale(defaultScale);
}

void RoomViewDoor::OnDestroy() {
    // Must name the same object and method as in Awake, so that the flag no longer calls a door
    // that is gone.
    Game::IsSceneSyncCompleted().RemoveHandler(Flag::Handler(this, &RoomViewDoor::UpdateLock));
}

void RoomViewDoor::UpdateLock() {
    canEnterRoom = RoomsController::CanEnterRoom(targetRoomDescId);
    if (engine::GameObject* lock = doorLockProp.Get()) lock->SetActive(!canEnterRoom);
}

void RoomViewDoor::SetDoorPrefab(const engine::Template& doorPrefab) {
    if (engine::GameObject* old = doorInstance.Get()) engine::Object::Destroy(old);
    doorInstance.Reset();
    // A door without a separate parent carries the model directly under its own transform.
    engine::Transform* parent = doorParent.Get() != nullptr ? doorParent.Get() : transform();
    doorInstance = engine::Handle<engine::GameObject>(doorPrefab.Instantiate(parent));
}

void RoomViewDoor::ChangeRoom() { RoomsController::ChangeRoom(targetRoomDescId); }

void RoomViewDoor::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (IsPlacementShown() || !Game::LockManager().IsInteractionAllowed(gameObject())) return;
    if (!canEnterRoom) {
        ExplainLock();
        return;
    }
    LevelController* level = Game::LevelController().Get();
    if (level == nullptr) return;
    level->OnNewPlayerActionStarted.Post();
    // The walk can outlast the door, so the callback holds a handle and does nothing if the door
    // is gone on arrival. ChangeRoom then checks the target room afresh, whatever canEnterRoom
    // said at the tap.
    const engine::Handle<RoomViewDoor> self(this);
    level->MoveFarmerTo(
        EntrancePosition(), WalkRadius, {},
        [self] {
            if (RoomViewDoor* door = self.Get()) door->ChangeRoom();
        },
        0.0f, true);
    // A second tap during a bounce starts over from the resting scale instead of running two
    // routines on one transform.
    if (bounce.IsRunning()) bounce.Stop();
    transform()->SetLocalScale(defaultScale);
    // If the arrival callback has already run, the room change may have hidden this room, so the
    // bounce starts only on an active object.
    if (gameObject()->activeInHierarchy()) bounce = StartCoroutine(Bounce());
}

void RoomViewDoor::ExplainLock() {
    if (CameraBehaviourManager* camera = LevelController::CurrentCameraManager()) {
        camera->FocusOnPosition(transform()->position());
    }
    UiManager* ui = Game::UI().Get();
    if (ui != nullptr) ui->ToggleHud(false);
    // Runs when called, possibly long after this method, so it looks the UI up again instead of
    // keeping the pointer from above.
    const auto showHud = [] {
        if (UiManager* shown = Game::UI().Get()) shown->ToggleHud(true);
    };
    IWorldObjectWindows* windows = IWorldObjectWindows::Reach("RoomViewDoor.ExplainLock");
    const bool opened = windows != nullptr &&
                        windows->DoorLockedPopup(*this, Loca::GetExternal(LockedHeaderKey),
                                                 Loca::GetExternal(LockedShortBodyKey),
                                                 Loca::GetExternal(LockedLongBodyKey), showHud);
    // Without the popup nothing would ever bring the head-up display back.
    if (!opened) showHud();
}

engine::Routine RoomViewDoor::Bounce() {
    const float start = engine::Time::realtimeSinceStartup();
    engine::Transform* door = transform();
    while (true) {
        const float progress = (engine::Time::realtimeSinceStartup() - start) / BounceSeconds;
        if (progress >= 1.0f) break;
        const float eased = engine::Easing::Evaluate(engine::Ease::InOutSine, progress);
        const float s = std::sin(eased * std::numbers::pi_v<float>) * BounceStrength;
        door->SetLocalScale(engine::Vector3(defaultScale.x + s, defaultScale.y - s, defaultScale.z + s));
        co_await engine::NextFrame{};
    }
    // The loop ends without writing a last step, so the exact resting scale is set here.
    door->SetLocalScale(defaultScale);
}

}  // namespace tolvan
