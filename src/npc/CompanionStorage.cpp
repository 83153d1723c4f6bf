#include "npc/CompanionStorage.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "npc/EquippedCompanionChangedNotification.h"

namespace tolvan {

void CompanionStorage::SetEquippedCompanionDescId(int32_t descId) {
    const int32_t old = equippedCompanionDescId;
    equippedCompanionDescId = descId;
    Game::EventBus().Post<TolvanEvent::OnNewCompanionEquipped>(EquippedCompanionChangedNotification{old, descId});
}

}  // namespace tolvan

namespace tolvan {

void CompanionStorage::Update(const protocol::CompanionListResponse& message) {
    Companions.clear();
    for (const auto& companion : message.companions) Companions.emplace(companion.descId, companion.name);
    equippedCompanionDescId = message.equippedCompanion;
}

}  // namespace tolvan
