/*
 * Ties a farm scene to its owner. The id taken from the spawn message decides whether the scene is
 * the player's own, and name and level then come either from the player's own data or from a
 * friend-list entry kept after the first lookup.
 */
#include "world/views/FarmView.h"

#include "core/Account.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "protocol/FarmSpawnModule.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SpawnableDynamicFenceDesc.h"
#include "world/visual/VisualDB.h"
#include "world/views/IFarmOwners.h"

namespace tolvan {

void FarmView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    const auto* spawn = protocol::moduleCast<protocol::FarmSpawnModule>(&state);
    if (spawn == nullptr) {
        engine::Debug::LogErrorFormat("FarmView {}: spawned by a {}, not a FarmSpawnModule; it has no owner", ObjectId,
                                      state.getClassInfo().name);
    } else {
        // Set before the base spawn, so anything that asks IsMyScene while the scene spawns
        // compares the real owner and not the initial 0.
        OwnerId = spawn->ownerId;
    }
    SceneView::OnSpawn(state);
    if (const auto* scene = protocol::moduleCast<protocol::SceneSpawnModule>(&state)) {
        SpawnActiveEventPrefabs(scene->eventDescIds);
    }
}

const LevelScreen* FarmView::ScreenSetup() const {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return nullptr;
    return IsAnyHouse() ? &frontEnd->VisualDB().HomeInteriorScreen : &frontEnd->VisualDB().FarmScreen;
}

bool FarmView::IsMyScene() const { return OwnerId == Game::Account().MyPlayerId; }

const std::optional<protocol::FriendModule>& FarmView::Owner() const {
    // The flag records that a search took place, not that it found someone: an owner who is no
    // friend is searched for once and stays empty. If the port can't be reached the flag stays
    // false, and the next call tries again.
    if (!ownerLookedUp && !IsMyScene()) {
        if (IFarmOwners* owners = IFarmOwners::Reach("FarmView")) {
            owner = owners->FindFriend(OwnerId);
            ownerLookedUp = true;
        }
    }
    return owner;
}

std::string FarmView::OwnerName() const {
    if (IsMyScene()) {
        const IFarmOwners* owners = IFarmOwners::Reach("FarmView");
        return owners != nullptr ? owners->MyName() : std::string();
    }
    if (const auto& found = Owner()) return found->name;
    engine::Debug::LogError("Owner not found in friendslist");
    return "Unknown";
}

int32_t FarmView::OwnerLevel() const {
    if (IsMyScene()) {
        // Without the port the own level reads -1, the same value as for an unknown owner, while
        // the own name reads empty and not "Unknown".
        const IFarmOwners* owners = IFarmOwners::Reach("FarmView");
        return owners != nullptr ? owners->MyLevel() : -1;
    }
    if (const auto& found = Owner()) return found->level;
    engine::Debug::LogError("Owner not found in friendslist");
    return -1;
}

void FarmView::OnSceneSyncCompleted() {
    SceneView::OnSceneSyncCompleted();
    SpawnableDynamicFenceDesc::UpdateDynamicFences();
}

}  // namespace tolvan
