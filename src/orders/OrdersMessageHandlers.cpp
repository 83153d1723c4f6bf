/*
 * Passes server messages about orders, cargo and expeditions on to the game's models. Every
 * handler makes a single call and keeps nothing itself; storing, checking and posting events
 * happen in the model, so a change in behaviour belongs there.
 */
#include "orders/OrdersMessageHandlers.h"

#include "core/Game.h"
#include "orders/Cargoboards.h"
#include "orders/Expeditions.h"
#include "orders/Orderboards.h"
#include "protocol/CargoEntryUpdateResponseModule.h"
#include "protocol/CargoSetAnimationStartedResponseModule.h"
#include "protocol/CargoboardUpdateResponseModule.h"
#include "protocol/ExpeditionUpdateResponseModule.h"
#include "protocol/OrderboardListResponseModule.h"
#include "protocol/OrderboardProgressRewardResponseModule.h"
#include "protocol/RewardChestResponseModule.h"

namespace tolvan {

void OrdersMessageHandlers::HandleOrderboardListResponse(const protocol::OrderboardListResponseModule& message) {
    Game::Orderboards().UpdateData(message);
}

void OrdersMessageHandlers::HandleOrderboardProgressRewardResponse(
    const protocol::OrderboardProgressRewardResponseModule& message) {
    Game::Orderboards().ProgressRewardReceived(message);
}

// The model decides whether the chest's screen shows now or waits for a reservation to end.
void OrdersMessageHandlers::HandleRewardChestResponse(const protocol::RewardChestResponseModule& message) {
    Game::Orderboards().HandleRewardChestResponse(message);
}

void OrdersMessageHandlers::HandleCargoboardResponseModule(const protocol::CargoboardUpdateResponseModule& message) {
    Game::Cargoboards().Update(message);
}

// The crate is matched against the board stored by the last cargoboard message, and dropped when
// the owner differs.
void OrdersMessageHandlers::HandleCargoEntryUpdateModule(const protocol::CargoEntryUpdateResponseModule& message) {
    Game::Cargoboards().UpdateSlot(message);
}

// Unlike the other two cargo updates, this one posts no event, so listeners are not told of the
// changed flag.
void OrdersMessageHandlers::HandleCargoSetAnimationStartedModule(
    const protocol::CargoSetAnimationStartedResponseModule& message) {
    Game::Cargoboards().UpdateAnimationStarted(message);
}

void OrdersMessageHandlers::HandleExpeditionUpdateResponse(const protocol::ExpeditionUpdateResponseModule& message) {
    Game::Expeditions().Update(message);
}

}  // namespace tolvan
