/*
 * Holds a building's upgrade tier and paid resources, and replaces the view when the server
 * reports a new tier. OnSpawn reads both values from the spawn state and adds the view to a shared
 * list, which OnRemove prunes. The response handler writes the new values into the stored state
 * first, because the replacement view is spawned from that state.
 */
#include "buildings/UpgradableBuildingView.h"

#include <algorithm>

#include "buildings/BuildingRequestLog.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/PlayerExp.h"
#include "engine/app/Log.h"
#include "engine/ui/UiPresenter.h"
#include "protocol/BuildingUpgradeResponseModule.h"
#include "protocol/UpgradableBuildingSpawnModule.h"
#include "world/views/ObjViewFactory.h"

namespace tolvan {

void UpgradableBuildingView::RegisterHandlers(ObjViewHandlers::Registrar<UpgradableBuildingView>& registrar) {
    registrar.Handle<protocol::BuildingUpgradeResponseModule>(
        "ProductionBuildingUpdateResponseModule", &UpgradableBuildingView::ProductionBuildingUpdateResponseModule,
        {"objId", "upgradeTier", "upgradeResourcesPaid"});
}

std::vector<engine::Handle<UpgradableBuildingView>>& UpgradableBuildingView::UpgradableBuildings() {
    static std::vector<engine::Handle<UpgradableBuildingView>> buildings;
    return buildings;
}

void UpgradableBuildingView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    UiBuildingView::OnSpawn(state);
    if (const auto* spawn = protocol::moduleCast<protocol::UpgradableBuildingSpawnModule>(&state)) {
        UpgradeTier = spawn->upgradeTier;
        UpgradeResourcesPaid.assign(spawn->upgradeResourcesPaid.begin(), spawn->upgradeResourcesPaid.end());
    } else {
        engine::Debug::LogErrorFormat("{}: spawned by a {}, not an upgradable building spawn; shown at tier 0", name(),
                                      state.getClassInfo().name);
    }
    // Listed even after a spawn of the wrong type, so the list covers each view that was spawned.
    UpgradableBuildings().emplace_back(this);
}

void UpgradableBuildingView::OnRemove() {
    auto& listed = UpgradableBuildings();
    const engine::Handle<UpgradableBuildingView> self(this);
    // Destroyed entries go with it, so the list never keeps views of a scene that is gone.
    std::erase_if(listed, [&](const engine::Handle<UpgradableBuildingView>& entry) { return !entry || entry == self; });
    UiBuildingView::OnRemove();
}

bool UpgradableBuildingView::IsUpgradable() const {
    const UpgradableBuildingDesc* desc = UpgradableDesc();
    if (desc == nullptr || desc->buildingTiers.empty()) return false;
    // UpgradeTier is an index into buildingTiers and the next entry holds the level needed. With
    // three tiers, tier 1 looks at entry 2, while tier 2 would need entry 3 and is not upgradable.
    // Tier -1 is accepted and looks at entry 0.
    const auto next = static_cast<std::size_t>(UpgradeTier + 1);
    // Must precede the subscript below, which has no range check of its own.
    if (UpgradeTier < -1 || next >= desc->buildingTiers.size()) return false;
    return Game::PlayerExp().Level() >= desc->buildingTiers[next].minPlayerLevel;
}

void UpgradableBuildingView::ProductionBuildingUpdateResponseModule(int32_t objId, int32_t upgradeTier,
                                                                    const protocol::List<int32_t>& upgradeResourcesPaid) {
    // Null when the stored state is of another type; the view is then updated in place and not
    // respawned.
    auto* state = dynamic_cast<protocol::UpgradableBuildingSpawnModule*>(LastState.get());
    if (state != nullptr) {
        state->upgradeTier = upgradeTier;
        state->upgradeResourcesPaid.assign(upgradeResourcesPaid.begin(), upgradeResourcesPaid.end());
    }
    const int32_t descId = DescId();
    // An unchanged tier means that at most the paid resources differ, which needs no new view.
    if (upgradeTier != UpgradeTier && state != nullptr) {
        // Recorded before the new view spawns, so that its spawn plays the upgrade effect
        // rather than the next building of the desc.
        BuildingRequestLog::Instance().RecordRequest(BuildingRequestType::UpgradeBuilding, descId);
        // This copy shares ownership of the state, keeping it alive for CreateView after the old
        // view has been destroyed.
        const std::shared_ptr<protocol::BuildingSpawnModule> respawn = LastState;
        ObjViewFactory::DestroyView(ObjectId, HARD_REMOVE);
        ObjViewFactory::CreateView(ObjDesc, objId, *respawn);
        engine::UiPresenter::Notice("world: " + (ObjDesc != nullptr ? ObjDesc->name : std::to_string(descId)) +
                                    " upgraded to tier " + std::to_string(upgradeTier));
    }
    UpgradeTier = upgradeTier;
    UpgradeResourcesPaid.assign(upgradeResourcesPaid.begin(), upgradeResourcesPaid.end());
    // Posted for a mere change of paid resources as well, and after any replacement view has been
    // created.
    Game::EventBus().Post<TolvanEvent::OnBuildingUpgrade>(
        protocol::BuildingUpgradeResponseModule(objId, upgradeResourcesPaid, upgradeTier));
}

}  // namespace tolvan
