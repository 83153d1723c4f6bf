#include "social/GiftingManager.h"

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void GiftingManager::Update(const protocol::GiftsUpdateResponseModule& message) {
    AvailableGifts = message.availableGifts;
    DailyOutgoing = message.dailyOutgoing;
    Game::EventBus().Post<TolvanEvent::GiftsRemainingUpdated>(AvailableGifts);
}

}  // namespace tolvan
