/*
 * Passes companion messages to the shared storage: a list replaces everything, an equip answer
 * changes just the equipped id, and both end in the storage's equipped-companion event.
 */
#include "npc/NpcMessageHandlers.h"

#include "core/Game.h"
#include "npc/CompanionStorage.h"
#include "protocol/CompanionEquipResponseModule.h"
#include "protocol/CompanionListResponse.h"

namespace tolvan {

void NpcMessageHandlers::HandleCompanionListResponse(const protocol::CompanionListResponse& message) {
    Game::CompanionStorage().Update(message);
}

void NpcMessageHandlers::HandleCompanionEquipResponse(const protocol::CompanionEquipResponseModule& message) {
    Game::CompanionStorage().SetEquippedCompanionDescId(message.descId);
}

}  // namespace tolvan
