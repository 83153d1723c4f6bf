#pragma once

// One room of a house interior. It shows the room's decoration (wall and floor materials, a
// background, the door model) and keeps the server's stored state apart from the preview that
// the decoration window edits; buying and applying go to the server. Only one room of the
// house is active at a time (RoomsController).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Handle.h"
#include "protocol/RoomSpawnModule.h"
#include "world/records/RoomDecoDesc.h"
#include "world/records/RoomDesc.h"
#include "world/scene/RoomViewDoor.h"
#include "world/scene/RoomViewReferenceHolder.h"
#include "world/views/SpawnableObjectView.h"

namespace tolvan {

class RoomView : public SpawnableObjectView {
public:
    using BaseView = SpawnableObjectView;
    static constexpr const char* ViewClassName = "RoomView";

    static void RegisterType();
    static void RegisterHandlers(ObjViewHandlers::Registrar<RoomView>&) {}

    engine::Handle<engine::GameObject> currentBackground;
    // The state being edited; equal to the stored state after each full server state.
    protocol::RoomSpawnModule previewState;
    // The last state from the server; none before the first.
    std::optional<protocol::RoomSpawnModule> storedState;
    engine::Handle<RoomViewReferenceHolder> references;
    engine::Handle<engine::NavMeshSurface> navMeshSurface;
    std::vector<engine::Handle<RoomViewDoor>> doors;

    const RoomDesc* MyDesc() const { return dynamic_cast<const RoomDesc*>(ObjDesc.get()); }
    // The player's name for the room, else the record's localized name.
    std::string RoomName() const;
    engine::Vector3 RoomCenter() const;

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnStateSync(const protocol::ObjectSpawnModule& state) override;
    void OnRemove() override;
    void Interact(ActorView* /*interactor*/) override {}

    // Background, floor, wall and door, in that order.
    void ApplyState(const protocol::RoomSpawnModule& state);
    void ApplyDecoration(int32_t descId);
    void ApplyDecoration(const RoomDecoDesc& roomDecoDesc);
    // -1 (logged) for a type that is not one of the four.
    int32_t GetPreviewingDecoDesc(RoomDecoType roomDecoType) const;
    // The name does not count.
    bool HasUnsavedChanges() const;
    void ResetPreview();
    void PurchasePreview(int32_t descId);
    void ConfirmPreview();
    void EnableRoom();
    void DisableRoom();
    RoomViewDoor* GetDoorToRoom(int32_t roomDescId) const;
    RoomViewDoor* GetAnyDoor() const;

private:
    void ApplyMaterial(const RoomDecoDesc& roomDecoDesc, engine::Material* target, const char* what);
    void ApplyBackground(const RoomDecoDesc& roomDecoDesc);
};

}  // namespace tolvan
