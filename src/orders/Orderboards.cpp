#include "orders/Orderboards.h"

#include "core/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"

namespace tolvan {

void Orderboards::UpdateData(const protocol::OrderboardListResponseModule& message) {
    Boards.clear();
    for (const auto& board : message.orderboards) {
        if (!Boards.emplace(board.descId, board).second) {
            engine::Debug::LogErrorFormat("Orderboards: board {} listed twice; keeping the first", board.descId);
            continue;
        }
        Game::EventBus().Post(TolvanEvent::OnOrderboardDataChanged, board.descId);
    }
    Game::EventBus().Post(TolvanEvent::OrderboardDataChanged);
}

void Orderboards::ProgressRewardReceived(const protocol::OrderboardProgressRewardResponseModule& message) {
    ProgressChests[message.descId] = message.chestDescId;
    Game::EventBus().Post(TolvanEvent::OrderboardProgressRewardReceived, message.descId);
}

void Orderboards::HandleRewardChestResponse(const protocol::RewardChestResponseModule& message) {
    QueuedChests.push_back(message);
}

}  // namespace tolvan
