#include "buildings/BuildingStash.h"

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void BuildingStash::Update(const std::map<int32_t, int32_t>& amounts) {
    Stash = amounts;
    Game::EventBus().Post<TolvanEvent::OnStashUpdated>();
}

int32_t BuildingStash::GetAmount(int32_t descId) const {
    const auto found = Stash.find(descId);
    return found == Stash.end() ? 0 : found->second;
}

}  // namespace tolvan
