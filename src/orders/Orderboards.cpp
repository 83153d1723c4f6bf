#include "orders/Orderboards.h"

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"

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
}

}  // namespace tolvan
