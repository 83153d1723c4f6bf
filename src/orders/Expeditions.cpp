/*
 * Keeps the latest server state per expedition and finds an expedition by scene group, which it
 * reads from the design record.
 */
#include "orders/Expeditions.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "orders/records/ExpeditionDesc.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void Expeditions::Update(const protocol::ExpeditionUpdateResponseModule& message) {
    // Emplace leaves an existing key untouched, so without this erase a newer state would be
    // dropped.
    ExpeditionData.erase(message.descId);
    ExpeditionData.emplace(message.descId, message);
    Game::EventBus().Post<TolvanEvent::OnExpeditionsUpdate>();
}

int32_t Expeditions::GetExpeditionDescId(int32_t sceneGroupDescId) const {
    if (FrontEnd* frontEnd = FrontEnd::Instance()) {
        // The map runs in ascending desc id, so the lowest matching id wins.
        for (const auto& [descId, state] : ExpeditionData) {
            auto desc = frontEnd->DesignDB().GetById<ExpeditionDesc>(descId);
            if (desc && desc->sceneGroupDescId == sceneGroupDescId) return descId;
        }
    }
    engine::Debug::LogError("Could not find any Expedition to the sceneGroupDescId: " +
                            std::to_string(sceneGroupDescId));
    return -1;
}

}  // namespace tolvan
