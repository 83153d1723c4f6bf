/*
 * Copies the server's referral answer into public fields, then posts a bare event, so listeners
 * read the new values from this object.
 */
#include "social/FriendReferralData.h"

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void FriendReferralData::Update(const protocol::FriendReferralResponseModule& response) {
    CanEnterCode = response.canEnterCode;
    ReferredByCount = response.milestone;
    MyCode = response.code;
    Game::EventBus().Post<TolvanEvent::OnFriendEnteredReferralCode>();
}

}  // namespace tolvan
