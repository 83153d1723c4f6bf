#include "economy/RewardResponseHandler.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/IRewardFlights.h"
#include "economy/records/CurrencyDesc.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void RewardResponseHandler::HandleResponse(const protocol::RewardListResponseModule& response) {
    if (!Game::Me()) return;
    ++HandledLists;
    if (response.data.empty()) return;
    Game::EventBus().Post<TolvanEvent::RewardReceived>();
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return;
    IRewardFlights* flights = IRewardFlights::Reach("RewardResponseHandler");
    if (flights == nullptr) return;
    const int32_t effectDescId = response.effectDataDescId > 0 ? response.effectDataDescId : -1;
    for (const protocol::RewardModule& reward : response.data) {
        if (auto currency = frontEnd->DesignDB().GetById<CurrencyDesc>(reward.descId))
            flights->FlyToCurrencyBar(*currency, reward.amount, effectDescId, response.sourceObjectId,
                                      response.slotIndex);
    }
}

}  // namespace tolvan
