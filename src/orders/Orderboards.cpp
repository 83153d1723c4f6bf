#include "orders/Orderboards.h"

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/RewardChestData.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void Orderboards::UpdateData(const protocol::OrderboardListResponseModule& message) {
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

}  // namespace tolvan
