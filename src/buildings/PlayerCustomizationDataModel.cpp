/*
 * Filters and orders part configurations for the customization window and decides which showable
 * ones still count as new. GetData works on the list its caller passes, while the new-content
 * check and the marking both walk the cached list from PartConfigs. Those two share IsCounted, so
 * they agree on which parts matter.
 */
#include "buildings/PlayerCustomizationDataModel.h"

#include <algorithm>

#include "avatars/SkinSwapper.h"
#include "avatars/records/CustomizationDesc.h"
#include "avatars/records/CustomizationHelper.h"
#include "avatars/records/FarmerDesc.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "quests/DescProgression.h"
#include "ui/kernel/BaseUi.h"
#include "world/design/DesignDB.h"

namespace tolvan {

bool PlayerCustomizationDataModel::CanShowItem(const PartConfig& config) {
    const std::shared_ptr<const CustomizationDesc> desc = config.GetCustomizationDesc();
    return desc != nullptr && (Game::IsUnlocked(config.descId) || desc->showPreview);
}

PlayerCustomizationUnlockData PlayerCustomizationDataModel::GetData(const std::vector<PartConfig>& swapperConfigs,
                                                                    const std::vector<std::string>& tabParts) const {
    PlayerCustomizationUnlockData data;
    const bool gameMode = Game::IsGameMode();
    for (const PartConfig& config : swapperConfigs) {
        if (config.parts.empty()) continue;
        // Only the first entry of parts decides the tab; a configuration whose second part matches
        // tabParts is left out.
        if (std::find(tabParts.begin(), tabParts.end(), config.parts.front()) == tabParts.end()) continue;
        if (gameMode && !CanShowItem(config)) continue;
        // The result points into swapperConfigs, so that vector must outlive it and must not be
        // resized meanwhile.
        data.Configs.push_back(&config);
    }
    // Stability keeps the incoming order inside each group: locked A, unlocked B, locked C,
    // unlocked D becomes B, D, A, C.
    std::stable_sort(data.Configs.begin(), data.Configs.end(), [](const PartConfig* a, const PartConfig* b) {
        return Game::IsUnlocked(a->descId) && !Game::IsUnlocked(b->descId);
    });
    return data;
}

bool PlayerCustomizationDataModel::IsCounted(const PartConfig& config) {
    // The empty test must come first, because front() on an empty vector is undefined.
    return !config.parts.empty() && CanShowItem(config) && CustomizationHelper::IsValidCategory(config.parts.front());
}

bool PlayerCustomizationDataModel::HasNewContent(const DesignDB&) {
    for (const PartConfig& config : PartConfigs()) {
        if (IsCounted(config) && !Game::DescProgression().IsSeen(config.descId)) return true;
    }
    return false;
}

void PlayerCustomizationDataModel::MarkAllShownPartsAsSeen(const DesignDB&) {
    for (const PartConfig& config : PartConfigs()) {
        if (IsCounted(config)) Game::DescProgression().MarkAsSeen(config.descId);
    }
}

const std::vector<PartConfig>& PlayerCustomizationDataModel::PartConfigs() {
    if (partConfigs) return *partConfigs;
    // Filled before the lookup, so a failure is kept as an empty list too: the error is logged
    // once and later calls return that list until SetPartConfigs replaces it.
    partConfigs.emplace();
    DesignDB* db = BaseUi::GetDesignDb();
    const std::shared_ptr<FarmerDesc> farmer = db != nullptr ? db->FarmerDesc() : nullptr;
    if (farmer == nullptr || farmer->Model.empty()) {
        engine::Debug::LogError("PlayerCustomizationDataModel: there is no character rig to list the parts of");
        return *partConfigs;
    }
    // The rig is read from a copy that goes at once; the part list is all that is kept.
    engine::GameObject* rig = farmer->Model.Instantiate(nullptr);
    if (const SkinSwapper* swapper = rig->GetComponentInChildren<SkinSwapper>(true)) *partConfigs = swapper->configs;
    engine::Object::DestroyImmediate(rig);
    return *partConfigs;
}

}  // namespace tolvan
