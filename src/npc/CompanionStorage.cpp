/*
 * Holds the latest companion list and equipped id and finds display names for companions. Update
 * replaces the list before it sets the equipped id, so listeners to the posted event already see
 * the new companions.
 */
#include "npc/CompanionStorage.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/Loca.h"
#include "npc/EquippedCompanionChangedNotification.h"
#include "npc/records/CompanionDesc.h"

namespace tolvan {

void CompanionStorage::SetEquippedCompanionDescId(int32_t descId) {
    const int32_t old = equippedCompanionDescId;
    // Stored before posting, so a listener that asks the storage gets the new id.
    equippedCompanionDescId = descId;
    Game::EventBus().Post<TolvanEvent::OnNewCompanionEquipped>(EquippedCompanionChangedNotification{old, descId});
}

void CompanionStorage::Update(const protocol::CompanionListResponse& message) {
    Companions.clear();
    for (const auto& companion : message.companions)
        Companions.insert_or_assign(companion.descId, CompanionData(companion.descId, companion.name));
    SetEquippedCompanionDescId(message.equippedCompanion);
}

// Returns a copy, which stays valid after Update clears the map.
std::optional<CompanionData> CompanionStorage::Get(int32_t descId) const {
    const auto found = Companions.find(descId);
    if (found == Companions.end()) return std::nullopt;
    return found->second;
}

std::string CompanionStorage::GetCompanionName(const CompanionDesc& desc) {
    if (const std::optional<CompanionData> owned = Game::CompanionStorage().Get(desc.id)) return owned->GetLocalizedName();
    return Loca::GetExternal(desc.locaName);
}

}  // namespace tolvan
