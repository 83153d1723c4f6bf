/*
 * Keeps a local count of gifts and a list of recipients, both overwritten whole by the server's
 * message. Sending lowers the count at once, before the server answers, so the next update is what
 * settles it; the recipient list stays as it was until then.
 */
#include "social/GiftingManager.h"

#include <algorithm>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "protocol/GiftRequestModule.h"

namespace tolvan {

void GiftingManager::Update(const protocol::GiftsUpdateResponseModule& message) {
    AvailableGifts = message.availableGifts;
    DailyOutgoing.assign(message.dailyOutgoing.begin(), message.dailyOutgoing.end());
    Game::EventBus().Post<TolvanEvent::GiftsRemainingUpdated>(AvailableGifts);
}

bool GiftingManager::CanGiftTo(int64_t playerId) const {
    return AvailableGifts > 0 && std::find(DailyOutgoing.begin(), DailyOutgoing.end(), playerId) == DailyOutgoing.end();
}

bool GiftingManager::CanGiftBackTo(int64_t playerId) const { return playerId != FakeFriendId && CanGiftTo(playerId); }

void GiftingManager::SendGiftTo(int64_t playerId, bool isGiftBack) {
    // At zero the count stays put and no event goes out, yet the request below is still sent.
    if (AvailableGifts > 0) {
        --AvailableGifts;
        Game::EventBus().Post<TolvanEvent::GiftsRemainingUpdated>(AvailableGifts);
    }
    if (!ModuleSender::SendToServer(protocol::GiftRequestModule(playerId, isGiftBack)))
        engine::Debug::LogWarning("GiftingManager: no server connection; the gift was not sent");
}

}  // namespace tolvan
