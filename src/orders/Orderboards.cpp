/*
 * Holds the order boards the server sent and answers whether their orders can be delivered or
 * their windows opened. A list message replaces the boards and tells listeners through the event
 * bus. Progress chests are stored before their event, so that a listener can claim them while it
 * is told. Reward screens either show at once or wait under a reservation, which must be made
 * before the chest's response arrives and is ended by executing or releasing it.
 */
#include "orders/Orderboards.h"

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "economy/Wallet.h"
#include "economy/RewardChestData.h"
#include "engine/app/Log.h"
#include "net/time/ServerTime.h"
#include "orders/IOrderboardWindow.h"
#include "orders/OrdersHelper.h"
#include "orders/records/OrderboardDesc.h"
#include "protocol/OrderboardSkipResetTimeRequestModule.h"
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
        // Emplace refuses a key that is already present, so the first board stays and the repeated
        // one posts no event of its own.
        if (!Boards.emplace(board.descId, board).second) {
            duplicates.Add(board.descId);
            continue;
        }
        // Posted while the map is still being filled: a listener finds this board and those before
        // it, but not the later ones. Code that needs the whole list should wait for the event
        // after the loop.
        Game::EventBus().Post<TolvanEvent::OnOrderboardDataChanged>(board.descId);
    }
    duplicates.Report();
    Game::EventBus().Post<TolvanEvent::OrderboardDataChanged>();
}

void Orderboards::ProgressRewardReceived(const protocol::OrderboardProgressRewardResponseModule& message) {
    engine::Debug::Log("ProgressRewardReceived storing reward for descId: " + std::to_string(message.descId));
    // Must come before the post, because listeners claim the chest from this map while they are
    // told.
    progressRewardData[message.descId] = message.chestDescId;
    Game::EventBus().Post<TolvanEvent::OrderboardProgressRewardReceived>(message.descId);
    // The board's figure claimed it during the post when it stands in this scene.
    ClaimProgressReward(message.descId);
}

int32_t Orderboards::ClaimProgressReward(int32_t orderboardDescId) {
    const auto found = progressRewardData.find(orderboardDescId);
    if (found == progressRewardData.end()) return -1;
    const int32_t chest = found->second;
    // The chest id is copied out first, since erasing invalidates the iterator. Once the entry is
    // gone, a second claim gets -1, so one chest is handed out only once.
    progressRewardData.erase(found);
    return chest;
}

void Orderboards::HandleRewardChestResponse(const protocol::RewardChestResponseModule& message) {
    QueuedChests.push_back(message);
    RewardChestData chest;
    chest.ChestDescId = message.descId;
    FrontEnd* frontEnd = FrontEnd::Instance();
    for (const protocol::RewardModule& content : message.contents) {
        // Without a front end the reward is still added, with a null desc but its amount and
        // replaced id intact.
        auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById(content.descId) : nullptr;
        // No source, no effect, no reward window: a chest's rewards start at the screen.
        chest.RewardData.emplace_back(std::move(desc), content.amount, -1, content.replacedDescId, -1);
    }
    // Captures the chest by value, because the screen may run long after this method has returned.
    std::function<void()> show = [chest] { RewardChestData::Enqueue(chest); };
    const auto reserved = chestRewardHandlers.find(message.descId);
    // A key in this map means the chest is reserved, even while its function is empty. The screen
    // is then parked there instead of being shown.
    if (reserved != chestRewardHandlers.end()) {
        reserved->second = std::move(show);
        return;
    }
    show();
}

void Orderboards::RegisterRewardChestResponseHandler(int32_t chestDescId) {
    engine::Debug::Log("RegisterRewardChestResponseHandler: " + std::to_string(chestDescId));
    // A screen still held by the earlier reservation of this chest shows now rather than
    // being lost to the new one.
    const auto earlier = chestRewardHandlers.find(chestDescId);
    // An empty function tests false: the chest was reserved but its response has not come yet, so
    // there is nothing to show.
    if (earlier != chestRewardHandlers.end() && earlier->second) {
        std::function<void()> show = std::move(earlier->second);
        // A moved-from function has an unspecified value, so it is emptied explicitly before the
        // screen runs.
        earlier->second = nullptr;
        show();
    }
    // The empty function marks the reservation until the response fills it in.
    chestRewardHandlers[chestDescId] = nullptr;
}

void Orderboards::ExecuteRewardChestResponseHandler(int32_t chestDescId) {
    const auto found = chestRewardHandlers.find(chestDescId);
    if (found == chestRewardHandlers.end()) return;
    std::function<void()> show = std::move(found->second);
    // Erased before the screen runs, so a new reservation made from within it is not removed here.
    // If the response has not arrived yet, it will find no reservation and show at once.
    chestRewardHandlers.erase(found);
    if (show) show();
}

void Orderboards::ReleaseRewardChestResponseHandlers() {
    std::map<int32_t, std::function<void()>> waiting;
    // The swap empties the member first, so reservations made by the screens below land in the
    // fresh map and cannot disturb this loop.
    waiting.swap(chestRewardHandlers);
    for (auto& [chest, show] : waiting)
        if (show) show();
}

const protocol::OrderboardModule* Orderboards::GetOrderboardData(int32_t orderboardDescId) const {
    const auto found = Boards.find(orderboardDescId);
    // The pointer leads into the map and dangles once the next board list clears it, so callers
    // must not keep it.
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
    // The cooldown of the whole stand applies only to boards of another UI type than the plain
    // orderboard. When the desc is missing, this check is passed over and the slots decide alone.
    if (desc != nullptr && desc->uiType != OrderboardUITypes::Orderboard && OrdersHelper::IsShipmentsOnCooldown(*board))
        return false;
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return false;
    for (const protocol::OrderboardSlotEntryModule& slot : board->orders) {
        if (slot.finished) continue;
        const auto quest = frontEnd->DesignDB().GetById<QuestDesc>(slot.questDescId);
        if (quest == nullptr) continue;
        // A slot is ready from the very millisecond its cooldown ends: with an end of 10000, the
        // difference at 10000 is 0 and counts, while at 9999 it is 1 and does not.
        if (OrdersHelper::OrderConditionsMet(quest.get()) &&
            slot.cooldownEndTimestamp - ServerTime::GetCurrentServerTime() <= 0)
            return true;
    }
    return false;
}

bool Orderboards::IsQuestDescActive(const QuestDesc& questDesc) const {
    // Read once, so the slot cooldowns of all boards are compared with the same moment.
    const int64_t now = ServerTime::GetCurrentServerTime();
    for (const auto& [descId, board] : Boards) {
        if (questDesc.questType == QuestTypes::Shipment &&
            !OrdersHelper::IsShipmentsStandOpen(board.orders, board.resetTimestamp))
            return false;
        for (const protocol::OrderboardSlotEntryModule& slot : board.orders)
            if (slot.questDescId == questDesc.id && !slot.finished && slot.cooldownEndTimestamp - now <= 0) return true;
    }
    return false;
}

bool Orderboards::OpenUi(int32_t orderboardDescId, IOrderboardWindow& window) const {
    const protocol::OrderboardModule* board = GetOrderboardData(orderboardDescId);
    if (board == nullptr) return false;
    const std::shared_ptr<OrderboardDesc> desc = GetOrderboardDesc(orderboardDescId);
    if (desc != nullptr && desc->uiType != OrderboardUITypes::Orderboard &&
        !OrdersHelper::IsShipmentsStandOpen(board->orders, board->resetTimestamp)) {
        // A closed stand without orders has nothing to wait for, so not even the popup appears.
        if (board->orders.empty()) return false;
        // The desc is known to be non-null here through the condition above. The callback may be
        // unset, in which case the call just answers false.
        if (ShowTraderWaitPopup) ShowTraderWaitPopup(*desc, *board);
        return false;
    }
    // The data goes in first, so the window opens with the board's current orders.
    window.SetOrderboardData(*board);
    window.OpenOrderboardWindow();
    return true;
}

void Orderboards::SkipResetTime(const OrderboardDesc& desc, int32_t expectedSkipCost) const {
    // Holding exactly the price is enough: at a cost of 10, a player with 10 sends the request and
    // one with 9 gets the shop. Nothing is deducted here; the expected cost travels with the
    // request.
    if (Game::Wallet().GetAmount(Wallet::HardCurrencyDescId) < expectedSkipCost) {
        if (OpenPremiumShop) OpenPremiumShop();
        return;
    }
    ModuleSender::SendToServer(protocol::OrderboardSkipResetTimeRequestModule(desc.id, expectedSkipCost));
}

std::shared_ptr<SkipTimersDesc> Orderboards::GetSkipTimersDesc(int32_t orderboardDescId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return nullptr;
    const std::shared_ptr<OrderboardDesc> desc = GetOrderboardDesc(orderboardDescId);
    // A board whose desc is missing falls back to the generic table.
    return desc != nullptr && desc->isEvent ? frontEnd->DesignDB().SkipTimersEventGenericDesc()
                                            : frontEnd->DesignDB().SkipTimersGenericDesc();
}

}  // namespace tolvan
