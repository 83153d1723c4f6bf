#include "orders/Orderboards.h"

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/RewardChestData.h"
#include "engine/app/Log.h"
#include "net/time/ServerTime.h"
#include "orders/IOrderboardWindow.h"
#include "orders/OrdersHelper.h"
#include "orders/records/OrderboardDesc.h"
#include "quests/records/QuestDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SkipTimersDesc.h"

namespace tolvan {

void Orderboards::UpdateData(const protocol::OrderboardListResponseModule& message) {
    Initialized = true;
    Boards.clear();
    DuplicateEntries duplicates("Orderboards", "board");
    for (const auto& board : message.orderboards) {
        if (!Boards.emplace(board.descId, board).second) {
            duplicates.Add(board.descId);
            continue;
        }
        Game::EventBus().Post<TolvanEvent::OnOrderboardDataChanged>(board.descId);
    }
    duplicates.Report();
    Game::EventBus().Post<TolvanEvent::OrderboardDataChanged>();
}

void Orderboards::ProgressRewardReceived(const protocol::OrderboardProgressRewardResponseModule& message) {
    ProgressChests[message.descId] = message.chestDescId;
    Game::EventBus().Post<TolvanEvent::OrderboardProgressRewardReceived>(message.descId);
}

void Orderboards::HandleRewardChestResponse(const protocol::RewardChestResponseModule& message) {
    QueuedChests.push_back(message);
    RewardChestData chest;
    chest.ChestDescId = message.descId;
    FrontEnd* frontEnd = FrontEnd::Instance();
    for (const protocol::RewardModule& content : message.contents) {
        auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById(content.descId) : nullptr;
        // No source, no effect, no reward window: a chest's rewards start at the screen.
        chest.RewardData.emplace_back(std::move(desc), content.amount, -1, content.replacedDescId, -1);
    }
    RewardChestData::Enqueue(chest);
}

const protocol::OrderboardModule* Orderboards::GetOrderboardData(int32_t orderboardDescId) const {
    const auto found = Boards.find(orderboardDescId);
    return found != Boards.end() ? &found->second : nullptr;
}

std::shared_ptr<OrderboardDesc> Orderboards::GetOrderboardDesc(int32_t orderboardDescId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<OrderboardDesc>(orderboardDescId) : nullptr;
}

bool Orderboards::IsAnyOrderComplete(int32_t orderboardDescId) const {
    const protocol::OrderboardModule* board = GetOrderboardData(orderboardDescId);
    if (board == nullptr) {
        engine::Debug::LogError("Tried fetching orderboard data for orderboard with descId '" +
                                std::to_string(orderboardDescId) + "', but there is no data for that orderboard");
        return false;
    }
    const std::shared_ptr<OrderboardDesc> desc = GetOrderboardDesc(orderboardDescId);
    if (desc != nullptr && desc->uiType != OrderboardUITypes::Orderboard && OrdersHelper::IsShipmentsOnCooldown(*board))
        return false;
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return false;
    for (const protocol::OrderboardSlotEntryModule& slot : board->orders) {
        if (slot.finished) continue;
        const auto quest = frontEnd->DesignDB().GetById<QuestDesc>(slot.questDescId);
        if (quest == nullptr) continue;
        if (OrdersHelper::OrderConditionsMet(quest.get()) &&
            slot.cooldownEndTimestamp - ServerTime::GetCurrentServerTime() <= 0)
            return true;
    }
    return false;
}

bool Orderboards::OpenUi(int32_t orderboardDescId, IOrderboardWindow& window) const {
    const protocol::OrderboardModule* board = GetOrderboardData(orderboardDescId);
    if (board == nullptr) return false;
    const std::shared_ptr<OrderboardDesc> desc = GetOrderboardDesc(orderboardDescId);
    if (desc != nullptr && desc->uiType != OrderboardUITypes::Orderboard &&
        !OrdersHelper::IsShipmentsStandOpen(board->orders, board->resetTimestamp)) {
        // The trader's wait popup belongs to the shipment stands, which this farm has none of.
        engine::Debug::LogWarning("Orderboards.OpenUi: the shipment stand " + std::to_string(orderboardDescId) +
                                  " is closed");
        return false;
    }
    window.SetOrderboardData(*board);
    window.OpenOrderboardWindow();
    return true;
}

std::shared_ptr<SkipTimersDesc> Orderboards::GetSkipTimersDesc(int32_t orderboardDescId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return nullptr;
    const std::shared_ptr<OrderboardDesc> desc = GetOrderboardDesc(orderboardDescId);
    return desc != nullptr && desc->isEvent ? frontEnd->DesignDB().SkipTimersEventGenericDesc()
                                            : frontEnd->DesignDB().SkipTimersGenericDesc();
}

}  // namespace tolvan
