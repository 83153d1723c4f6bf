#include "npc/CompanionStorage.h"

#include "core/EventBus.h"
#include "core/Game.h"
#include "npc/EquippedCompanionChangedNotification.h"

namespace tolvan {

void CompanionStorage::SetEquippedCompanionDescId(int32_t descId) {
    const int32_t old = equippedCompanionDescId;
    equippedCompanionDescId = descId;
    Game::EventBus().Post(TolvanEvent::OnNewCompanionEquipped, EquippedCompanionChangedNotification{old, descId});
}

}  // namespace tolvan
