/*
 * Filters companion records by unlock and ownership in game mode and reports whether an unlocked
 * one is still unseen; outside game mode the filter is off and nothing counts as new.
 */
#include "npc/companions/AnimalHouseDataModel.h"

#include "core/Game.h"
#include "npc/CompanionStorage.h"
#include "npc/records/CompanionDesc.h"
#include "quests/DescProgression.h"
#include "world/design/DesignDB.h"

namespace tolvan {

std::vector<std::shared_ptr<CompanionDesc>> AnimalHouseDataModel::GetData(DesignDB& designDb) const {
    if (!Game::IsGameMode()) return designDb.GetByType<CompanionDesc>();
    return designDb.GetByType<CompanionDesc>([](const CompanionDesc& desc) {
        return Game::IsUnlocked(desc.id) || Game::CompanionStorage().Owns(desc.id);
    });
}

bool AnimalHouseDataModel::HasNewContent(const DesignDB& designDb) {
    if (!Game::IsGameMode()) return false;
    // The index lists entries without loading the records; reading it changes nothing.
    for (const auto& entry : const_cast<DesignDB&>(designDb).GetAssetEntriesByType<CompanionDesc>()) {
        // Ownership plays no part here: the first unlocked, unseen entry ends the search, and a
        // locked one is passed over.
        if (Game::IsUnlocked(entry.DescId) && !Game::DescProgression().IsSeen(entry.DescId)) return true;
    }
    return false;
}

void AnimalHouseDataModel::RegisterKind() {
    UiBuildingDataModel::RegisterKind(TypeName, [] { return std::make_unique<AnimalHouseDataModel>(); });
}

}  // namespace tolvan
