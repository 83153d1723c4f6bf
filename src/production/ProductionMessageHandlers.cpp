/*
 * Passes each server message on to the game object that keeps its data; the listeners learn of it
 * through the event bus.
 */
#include "production/ProductionMessageHandlers.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "production/FarmBuffs.h"
#include "production/Fertilize.h"
#include "production/Storage.h"
#include "protocol/FarmBuffResponseModule.h"
#include "protocol/FertilizeUpdateResponseModule.h"
#include "protocol/StorageResponseModule.h"

namespace tolvan {

void ProductionMessageHandlers::HandleStorageResponse(const protocol::StorageResponseModule& message) {
    // The storage posts its own change event, so none is posted here.
    Game::Items().Update(message);
}

void ProductionMessageHandlers::HandleFertilizeUpdateResponse(const protocol::FertilizeUpdateResponseModule& message) {
    Game::Fertilize().Update(message.availableFertilizers);
}

void ProductionMessageHandlers::HandleFarmBuffUpdateResponse(const protocol::FarmBuffResponseModule& message) {
    Game::FarmBuffs().Update(message);
    // FarmBuffs::Update posts nothing itself. The event follows it so that handlers query the new
    // buffs.
    Game::EventBus().Post<TolvanEvent::OnFarmBuffUpdate>();
}

}  // namespace tolvan
