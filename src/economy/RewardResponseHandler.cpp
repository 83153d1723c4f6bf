#include "economy/RewardResponseHandler.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/IRewardFlights.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/EnergyDesc.h"
#include "economy/records/ExperienceDesc.h"
#include "economy/RewardData.h"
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
    std::vector<RewardData> energyAndExp;
    for (const protocol::RewardModule& reward : response.data) {
        const std::shared_ptr<ObjDesc> desc = frontEnd->DesignDB().GetById(reward.descId);
        if (auto currency = std::dynamic_pointer_cast<CurrencyDesc>(desc)) {
            flights->FlyToCurrencyBar(*currency, reward.amount, effectDescId, response.sourceObjectId,
                                      response.slotIndex);
        } else if (std::dynamic_pointer_cast<EnergyDesc>(desc) || std::dynamic_pointer_cast<ExperienceDesc>(desc)) {
            AddGrouped(energyAndExp, RewardData(desc, reward.amount, response.sourceObjectId, reward.replacedDescId,
                                                effectDescId));
            energyAndExp.back().slotIndex = response.slotIndex;
        }
    }
    if (!energyAndExp.empty()) flights->HandleEnergyAndExp(energyAndExp, response.levelUp);
}

void RewardResponseHandler::AddGrouped(std::vector<RewardData>& grouped, const RewardData& reward) {
    for (RewardData& held : grouped) {
        if (held.desc != nullptr && reward.desc != nullptr && held.desc->id == reward.desc->id) {
            // Held at the int range: a hostile list of huge amounts must not wrap to a loss.
            held.amount = static_cast<int32_t>(std::clamp<int64_t>(int64_t{held.amount} + reward.amount,
                                                                   std::numeric_limits<int32_t>::min(),
                                                                   std::numeric_limits<int32_t>::max()));
            return;
        }
    }
    grouped.push_back(reward);
}

}  // namespace tolvan
