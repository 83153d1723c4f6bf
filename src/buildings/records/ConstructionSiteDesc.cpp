/*
 * Picks the model of a construction site from the building it stands for: the spawn gives a
 * building id and variant key, FindBuilding resolves the id, and the variant supplies the
 * template. The lookup must be installed first, as without it no model is returned and nothing is
 * logged.
 */
#include "buildings/records/ConstructionSiteDesc.h"

#include "buildings/records/BuildingDesc.h"
#include "buildings/records/DescStateText.h"
#include "engine/app/Log.h"
#include "protocol/ConstructionSiteSpawnModule.h"

namespace tolvan {

ConstructionSiteDesc::BuildingLookup ConstructionSiteDesc::FindBuilding;

std::unique_ptr<DescState> ConstructionSiteDesc::ParseDescState(const std::string& text) const {
    return ParseDescStateText<ConstructionSiteDescState>(text, name);
}

engine::GameObject* ConstructionSiteDesc::GetOverrideModel(const protocol::ObjectSpawnModule& spawn) const {
    const auto* site = protocol::moduleCast<protocol::ConstructionSiteSpawnModule>(&spawn);
    if (site == nullptr || !FindBuilding) return nullptr;
    // The shared pointer must outlive the uses of variant below, which points into this building's
    // list.
    const std::shared_ptr<const BuildingDesc> building = FindBuilding(site->buildingDescId);
    if (building == nullptr) {
        engine::Debug::LogError("Construction site " + name + ": no building desc " +
                                std::to_string(site->buildingDescId));
        return nullptr;
    }
    // Tier 0 is used here, and GetVariant does the lookup for an unknown key.
    const BuildingVariant* variant = building->GetVariant(site->buildingVariant);
    if (variant == nullptr) return nullptr;
    const bool wornDown = site->renderInWorndownState;
    const engine::Template* chosen = wornDown ? &variant->WornDownStateModel : &variant->ConstructionModel;
    if (chosen->empty()) {
        engine::Debug::LogWarning("Didn't find a construction site model in " + name +
                                  (wornDown ? " - WornDownStateModel: " : " ConstructionModel: ") + "null");
        // The finished model may be empty too, hence the second check below.
        chosen = &variant->Model;
    }
    return chosen->empty() ? nullptr : chosen->Instantiate();
}

}  // namespace tolvan
