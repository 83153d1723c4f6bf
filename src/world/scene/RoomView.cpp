/*
 * Shows a room's decoration and tracks it in two copies: storedState, which only a server sync
 * writes, and previewState, which each applied decoration writes its id into. A sync enters
 * through OnStateSync and runs down ApplyState and ApplyDecoration to the shared materials, the
 * background object or the doors; a preview takes the same path from ApplyDecoration on. OnSpawn
 * gathers the reference holder and the doors first, because the apply step finds its targets
 * through them. ConfirmPreview and PurchasePreview only send requests and leave both copies as
 * they are.
 */
#include "world/scene/RoomView.h"

#include "core/loca/Loca.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "engine/render/MaterialReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/RoomCustomizationApplyRequestModule.h"
#include "protocol/RoomCustomizationBuyRequestModule.h"
#include "world/frontend/FrontEnd.h"
#include "world/scene/RoomsController.h"

namespace tolvan {

void RoomView::RegisterType() {
    using engine::TypeRegistry;
    // The two materials are built from JSON by ReadMaterial, which needs the read context, so they
    // use FieldWith; the centre is a plain member.
    TypeRegistry::Register<RoomViewReferenceHolder>("Tolvan.RoomViewReferenceHolder")
        .Base<engine::Component>()
        .FieldWith("WallsDecorationMaterial",
                   [](RoomViewReferenceHolder& holder, const nlohmann::json& json, engine::ReadContext& context) {
                       holder.WallsDecorationMaterial = engine::ReadMaterial(json, context);
                   })
        .FieldWith("FloorDecorationMaterial",
                   [](RoomViewReferenceHolder& holder, const nlohmann::json& json, engine::ReadContext& context) {
                       holder.FloorDecorationMaterial = engine::ReadMaterial(json, context);
                   })
        .Field("CustomRoomCenter", &RoomViewReferenceHolder::CustomRoomCenter);
    RoomViewDoor::RegisterType();
    TypeRegistry::Register<RoomView>("Tolvan.RoomView").Base<SpawnableObjectView>();
}

// Reads the preview's name, which OnStateSync keeps equal to the stored one even on a rename. With
// neither a given name nor a record the result is an empty string.
std::string RoomView::RoomName() const {
    if (!previewState.name.empty()) return previewState.name;
    return ObjDesc ? Loca::GetExternal(ObjDesc->locaName) : std::string();
}

// RoomsController measures the distance to the farmer from this point and also uses it as the
// entry point of a room without doors. The view's own position serves when the holder or its
// custom centre is absent.
engine::Vector3 RoomView::RoomCenter() const {
    if (const RoomViewReferenceHolder* holder = references.Get()) {
        if (const engine::Transform* center = holder->CustomRoomCenter.Get()) return center->position();
    }
    return Position();
}

void RoomView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    SpawnableObjectView::OnSpawn(state);
    references =
        engine::Handle<RoomViewReferenceHolder>(gameObject()->GetComponentInChildren<RoomViewReferenceHolder>(true));
    navMeshSurface = engine::Handle<engine::NavMeshSurface>(GetComponent<engine::NavMeshSurface>());
    RoomsController::AddRoom(this);
    // A missing holder is logged but does not stop the spawn. Wall and floor decorations are then
    // refused in ApplyMaterial, while the background and doors still work.
    if (!references) {
        engine::Debug::LogErrorFormat("Room {}: its template has no RoomViewReferenceHolder", name());
    }
    // Emptied first so that a second spawn of the same view does not list its doors twice.
    doors.clear();
    for (RoomViewDoor* door : gameObject()->GetComponentsInChildren<RoomViewDoor>(true)) {
        doors.emplace_back(door);
    }
}

void RoomView::OnRemove() {
    // Leaves the controller before the base class clears up, so the controller lets go of this
    // view, also as the current room, while it is still whole.
    RoomsController::RemoveRoom(this);
    SpawnableObjectView::OnRemove();
}

void RoomView::OnStateSync(const protocol::ObjectSpawnModule& state) {
    SpawnableObjectView::OnStateSync(state);
    const auto* room = protocol::moduleCast<protocol::RoomSpawnModule>(&state);
    if (room == nullptr) {
        engine::Debug::LogErrorFormat("Room {}: synced by a {}, not a RoomSpawnModule", name(),
                                      state.getClassInfo().name);
        return;
    }
    // The first state, or one with an unchanged name, counts as a full state: it replaces both
    // copies and ends any preview under way.
    if (!storedState || storedState->name == room->name) {
        storedState = *room;
        // Copied whole before applying, because ApplyDecoration leaves the preview id alone when
        // its record is not found. Without this copy such an id would differ from the stored one
        // and HasUnsavedChanges would report an edit nobody made.
        previewState = *room;
        ApplyState(*storedState);
        return;
    }
    // A rename only: the decoration shown (and any preview of it) stays.
    storedState->name = room->name;
    previewState.name = room->name;
}

void RoomView::ApplyState(const protocol::RoomSpawnModule& state) {
    // Copies first: applying changes the preview, which may be the state passed in.
    const int32_t background = state.backgroundDescId;
    const int32_t floor = state.floorDescId;
    const int32_t wall = state.wallDescId;
    const int32_t door = state.doorDescId;
    // Each id is looked up by itself, so one without a record is logged and the others are still
    // applied.
    ApplyDecoration(background);
    ApplyDecoration(floor);
    ApplyDecoration(wall);
    ApplyDecoration(door);
}

void RoomView::ApplyDecoration(int32_t descId) {
    // A front end that does not exist yet is treated like an unknown id: the error is logged, and
    // both the preview and the look stay unchanged.
    const std::shared_ptr<RoomDecoDesc> desc =
        FrontEnd::IsInstantiated() ? FrontEnd::Instance()->DesignDB().GetById<RoomDecoDesc>(descId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("Could not ApplyDecoration because the roomDecoDesc is null " + std::to_string(descId));
        return;
    }
    ApplyDecoration(*desc);
}

// The id goes into the preview before the look is changed, so the preview keeps the choice even
// when ApplyMaterial or ApplyBackground gives up with a log entry.
void RoomView::ApplyDecoration(const RoomDecoDesc& roomDecoDesc) {
    RoomViewReferenceHolder* holder = references.Get();
    switch (roomDecoDesc.roomDecoType) {
        case RoomDecoType::Wall:
            previewState.wallDescId = roomDecoDesc.id;
            ApplyMaterial(roomDecoDesc, holder ? holder->WallsDecorationMaterial.get() : nullptr, "wall");
            return;
        case RoomDecoType::Floor:
            previewState.floorDescId = roomDecoDesc.id;
            ApplyMaterial(roomDecoDesc, holder ? holder->FloorDecorationMaterial.get() : nullptr, "floor");
            return;
        case RoomDecoType::Background:
            previewState.backgroundDescId = roomDecoDesc.id;
            ApplyBackground(roomDecoDesc);
            return;
        case RoomDecoType::Door:
            previewState.doorDescId = roomDecoDesc.id;
            // A room can have several doors and one decoration covers them all; each living door
            // makes its own copy of the model.
            for (const engine::Handle<RoomViewDoor>& door : doors) {
                if (RoomViewDoor* shown = door.Get()) shown->SetDoorPrefab(roomDecoDesc.decoPrefab);
            }
            return;
    }
}

// Overwrites the target material in place instead of swapping it, so whatever shares that material
// changes with it. The decoration's own material is only read.
void RoomView::ApplyMaterial(const RoomDecoDesc& roomDecoDesc, engine::Material* target, const char* what) {
    if (target == nullptr || roomDecoDesc.decoMaterial == nullptr) {
        engine::Debug::LogErrorFormat("Room {}: cannot apply the {} decoration {}: {}", name(), what, roomDecoDesc.id,
                                      target == nullptr ? "the room has no material for it" : "it has no material");
        return;
    }
    // The shader comes first so that the copied properties land on the shader they were made for.
    target->SetShader(roomDecoDesc.decoMaterial->shader());
    target->CopyPropertiesFromMaterial(*roomDecoDesc.decoMaterial);
}

void RoomView::ApplyBackground(const RoomDecoDesc& roomDecoDesc) {
    // Checked before the old background is destroyed, so a decoration without a template leaves
    // the current one standing.
    if (roomDecoDesc.decoPrefab.empty()) {
        engine::Debug::LogErrorFormat("Room {}: cannot apply the background decoration {}: it has no template", name(),
                                      roomDecoDesc.id);
        return;
    }
    if (engine::GameObject* old = currentBackground.Get()) engine::Object::Destroy(old);
    currentBackground = engine::Handle<engine::GameObject>(roomDecoDesc.decoPrefab.Instantiate(transform()));
}

int32_t RoomView::GetPreviewingDecoDesc(RoomDecoType roomDecoType) const {
    switch (roomDecoType) {
        case RoomDecoType::Wall: return previewState.wallDescId;
        case RoomDecoType::Floor: return previewState.floorDescId;
        case RoomDecoType::Background: return previewState.backgroundDescId;
        case RoomDecoType::Door: return previewState.doorDescId;
    }
    engine::Debug::LogError("GetUsingDecoDesc: RoomDecoType is not supported");
    return -1;
}

// Compares the four decoration ids and is false before the first server state, as there is nothing
// to differ from. With wall 3 stored and wall 5 previewed it is true; once ResetPreview has
// applied wall 3 again it is false.
bool RoomView::HasUnsavedChanges() const {
    if (!storedState) return false;
    return previewState.backgroundDescId != storedState->backgroundDescId ||
           previewState.doorDescId != storedState->doorDescId || previewState.floorDescId != storedState->floorDescId ||
           previewState.wallDescId != storedState->wallDescId;
}

// Applies all four stored decorations, not just the changed ones, so the background and door
// models are created anew as well. Before the first server state it does nothing.
void RoomView::ResetPreview() {
    if (storedState) ApplyState(*storedState);
}

void RoomView::PurchasePreview(int32_t descId) {
    if (!ModuleSender::SendToServer(protocol::RoomCustomizationBuyRequestModule(descId))) {
        engine::Debug::LogWarningFormat("Room {}: no connection to buy decoration {}", name(), descId);
    }
}

// Sends all four previewed ids, changed or not. storedState follows only when a sync arrives, so
// HasUnsavedChanges stays true until then.
void RoomView::ConfirmPreview() {
    if (!ModuleSender::SendToServer(protocol::RoomCustomizationApplyRequestModule(
            ObjectId, previewState.backgroundDescId, previewState.floorDescId, previewState.wallDescId,
            previewState.doorDescId))) {
        engine::Debug::LogWarningFormat("Room {}: no connection to apply its decoration", name());
    }
}

// The room is activated before its navigation mesh is built, so the build works on a room that is
// in place. EnterRoom refreshes the triangulation after this call.
void RoomView::EnableRoom() {
    gameObject()->SetActive(true);
    if (engine::NavMeshSurface* surface = navMeshSurface.Get()) surface->BuildNavMesh();
}

void RoomView::DisableRoom() {
    gameObject()->SetActive(false);
    // OnSceneSync also disables rooms that were never enabled, whose surface may hold no data to
    // remove.
    if (engine::NavMeshSurface* surface = navMeshSurface.Get(); surface != nullptr && surface->hasData()) {
        surface->RemoveData();
    }
}

// The first living door with that target wins, and the result is null when none leads there.
// Callers must handle null, as EnterRoom does by asking GetAnyDoor next.
RoomViewDoor* RoomView::GetDoorToRoom(int32_t roomDescId) const {
    for (const engine::Handle<RoomViewDoor>& door : doors) {
        if (RoomViewDoor* found = door.Get(); found != nullptr && found->targetRoomDescId == roomDescId) return found;
    }
    return nullptr;
}

RoomViewDoor* RoomView::GetAnyDoor() const {
    for (const engine::Handle<RoomViewDoor>& door : doors) {
        if (RoomViewDoor* found = door.Get()) return found;
    }
    return nullptr;
}

}  // namespace tolvan
