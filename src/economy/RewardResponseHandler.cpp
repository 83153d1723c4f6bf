/*
 * Sorts the rewards of a server list by the kind of their design record and sends them on to be
 * displayed. HandleResponse builds a RewardData for each entry, collects currencies, energy with
 * experience, and items in three lists, merges equal records and hands the lists to the wallet or
 * the reward flights. The event and the source's loot effect follow after that.
 * HandleRewardDataVisuals makes the same choice for a single reward, without grouping.
 */
#include "economy/RewardResponseHandler.h"

#include <algorithm>
#include <cmath>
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
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ConsumableDesc.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

namespace {

// A dynamic_cast of a null pointer yields null, so a reward without a record is of no kind and
// falls through to the last branch of its caller.
template <typename T>
bool Is(const RewardData& reward) {
    return dynamic_cast<const T*>(reward.desc.get()) != nullptr;
}

}  // namespace

void RewardResponseHandler::HandleResponse(const protocol::RewardListResponseModule& response) {
    if (!Game::Me()) return;
    ++HandledLists;
    FrontEnd* frontEnd = FrontEnd::Instance();
    IRewardFlights* flights = IRewardFlights::Reach("RewardResponseHandler");
    // 0 on the wire names no effect record.
    const int32_t effectDescId = response.effectDataDescId > 0 ? response.effectDataDescId : -1;
    std::vector<RewardData> currencies;
    std::vector<RewardData> energyAndExp;
    std::vector<RewardData> items;
    // The set is static and still holds the sources of the previous list.
    sourceIdSet.clear();
    for (const protocol::RewardModule& module : response.data) {
        std::shared_ptr<ObjDesc> desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById(module.descId) : nullptr;
        const RewardData reward(desc, module.amount, response.sourceObjectId, module.replacedDescId, effectDescId,
                                response.slotIndex);
        // A forced popup shows the entry as sent, before grouping, and the entry still joins its
        // list below. The last branch tests forcePopup again so that an entry of another kind does
        // not get two popups.
        if (response.forcePopup && flights != nullptr) flights->ShowRewardPopup(reward);
        if (Is<ItemDesc>(reward)) items.push_back(reward);
        else if (Is<CurrencyDesc>(reward)) currencies.push_back(reward);
        else if (Is<EnergyDesc>(reward) || Is<ExperienceDesc>(reward)) energyAndExp.push_back(reward);
        else if (!response.forcePopup && flights != nullptr) flights->ShowRewardPopup(reward);
        // Each entry carries the same source, and the set keeps it once. An empty list adds none,
        // so it triggers no loot effect.
        if (response.sourceObjectId >= 0) sourceIdSet.insert(response.sourceObjectId);
    }
    HandleCurrencyRewards(GetGroupedRewards(currencies), response.levelUp);
    HandleEnergyAndExp(GetGroupedRewards(energyAndExp), response.levelUp);
    HandleItemRewards(GetGroupedRewards(items));
    if (!response.data.empty()) Game::EventBus().Post<TolvanEvent::RewardReceived>();
    // An uninstalled effect is an empty function, which would throw if called.
    if (const auto& lootEffect = SourceLootEffect()) {
        for (int32_t sourceId : sourceIdSet) lootEffect(sourceId);
    }
}

std::function<void(int32_t)>& RewardResponseHandler::SourceLootEffect() {
    static std::function<void(int32_t)> effect;
    return effect;
}

std::vector<RewardData> RewardResponseHandler::GetGroupedRewards(const std::vector<RewardData>& rewards) {
    std::vector<RewardData> grouped;
    for (const RewardData& reward : rewards) AddGrouped(grouped, reward);
    return grouped;
}

// Entries of 5 and 7 with the same desc id become one of 12. Rewards without a record are never
// merged, since there is no id to compare; each stays on its own. The search is linear.
void RewardResponseHandler::AddGrouped(std::vector<RewardData>& grouped, const RewardData& reward) {
    for (RewardData& held : grouped) {
        if (held.desc != nullptr && reward.desc != nullptr && held.desc->id == reward.desc->id) {
            held.AddAmount(reward.amount);
            return;
        }
    }
    grouped.push_back(reward);
}

void RewardResponseHandler::HandleCurrencyRewards(const std::vector<RewardData>& rewards, bool levelUp) {
    for (const RewardData& reward : rewards) Game::Wallet().ReportCurrencyIncrease(reward, levelUp);
}

void RewardResponseHandler::HandleEnergyAndExp(const std::vector<RewardData>& rewards, bool levelUp) {
    if (rewards.empty()) return;
    if (IRewardFlights* flights = IRewardFlights::Reach("RewardResponseHandler"))
        flights->HandleEnergyAndExp(rewards, levelUp);
}

void RewardResponseHandler::HandleItemRewards(const std::vector<RewardData>& rewards) {
    if (rewards.empty()) return;
    if (IRewardFlights* flights = IRewardFlights::Reach("RewardResponseHandler")) flights->HandleItemRewards(rewards);
}

// Energy, experience and items return early, so NotifyRewardSpawn is reached for currencies,
// consumables and unsupported kinds; calling it for the first three as well would tell the window
// twice.
void RewardResponseHandler::HandleRewardDataVisuals(const RewardData& reward, bool levelUpReward) {
    // Energy, experience and items tell their window themselves, once their panel took them.
    if (Is<EnergyDesc>(reward) || Is<ExperienceDesc>(reward)) {
        HandleEnergyAndExp({reward}, levelUpReward);
        return;
    }
    if (Is<ItemDesc>(reward)) {
        HandleItemRewards({reward});
        return;
    }
    if (Is<CurrencyDesc>(reward)) {
        Game::Wallet().ReportCurrencyIncrease(reward, levelUpReward);
    } else if (Is<ConsumableDesc>(reward)) {
        engine::Debug::Log("HandleRewardDataVisuals silently ignoring: " + reward.desc->descName());
    } else {
        engine::Debug::LogError("Reward Desc is not supported:" +
                                (reward.desc != nullptr ? reward.desc->descName() : std::string("null")));
    }
    if (IRewardFlights* flights = IRewardFlights::Reach("RewardResponseHandler")) flights->NotifyRewardSpawn(reward);
}

int32_t RewardResponseHandler::OverrideDropAmount(int32_t amount, float overrideDropDivisor) {
    // Written as a negated comparison so that a NaN divisor, for which every comparison is false,
    // also keeps the amount.
    if (!(overrideDropDivisor > 0.0f)) return amount;
    // The cast below cuts off the fraction: 10 with a divisor of 4 gives 2.5 and shows 2, while 3
    // with the same divisor gives 0.75 and is raised to 1.
    const float shown = std::max(1.0f, static_cast<float>(amount) / overrideDropDivisor);
    // A tiny divisor must not push the count past what an int holds.
    return shown >= 2147483520.0f ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(shown);
}

}  // namespace tolvan
