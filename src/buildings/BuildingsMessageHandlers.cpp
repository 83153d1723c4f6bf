/*
 * Passes each message on as it arrives: the tool list goes to the tool belt unchanged, the stash
 * is first turned into an amount map, and the placement answer becomes an event.
 */
#include "buildings/BuildingsMessageHandlers.h"

#include <utility>
#include <vector>

#include "buildings/BuildingStash.h"
#include "buildings/ToolBelt.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "protocol/BuildingPlacedResponseModule.h"
#include "protocol/BuildingStashResponseModule.h"
#include "protocol/ToolListReponseModule.h"
#include "world/design/DescAmountLists.h"

namespace tolvan {

void BuildingsMessageHandlers::HandleToolList(const protocol::ToolListReponseModule& message) {
    Game::ToolBelt().UpdateToolList(message);
}

void BuildingsMessageHandlers::HandleBuildingStashResponse(const protocol::BuildingStashResponseModule& message) {
    Game::BuildingStash().Update(ToAmountMap(message.stash, "BuildingStashResponseModule"));
}

void BuildingsMessageHandlers::HandleBuildingPlacedResponse(const protocol::BuildingPlacedResponseModule&) {
    // The event takes nothing from the message, so listeners learn that an answer came but not
    // what it says.
    Game::EventBus().Post<TolvanEvent::BuildingPlacedResponse>();
}

}  // namespace tolvan
