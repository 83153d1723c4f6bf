/*
 * Keeps an amount per building desc id; Update replaces them all and announces it, while RemoveOne
 * lowers one amount without posting an event.
 */
#include "buildings/BuildingStash.h"

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void BuildingStash::Update(const std::map<int32_t, int32_t>& amounts) {
    Content = amounts;
    Game::EventBus().Post<TolvanEvent::OnStashUpdated>();
}

int32_t BuildingStash::GetAmount(int32_t descId) const {
    const auto found = Content.find(descId);
    return found == Content.end() ? 0 : found->second;
}

void BuildingStash::RemoveOne(int32_t descId) {
    // Reading through GetAmount keeps an unknown id from gaining an entry.
    const int32_t amount = GetAmount(descId);
    if (amount > 0) Content[descId] = amount - 1;
}

}  // namespace tolvan
