#include "economy/RewardResponseHandler.h"

#include "avatars/FarmerView.h"
#include "core/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void RewardResponseHandler::HandleResponse(const protocol::RewardListResponseModule& response) {
    if (!Game::Me()) return;
    ++HandledLists;
    if (!response.data.empty()) Game::EventBus().Post(TolvanEvent::RewardReceived);
}

}  // namespace tolvan
