#include "social/FriendReferralData.h"

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void FriendReferralData::Update(const protocol::FriendReferralResponseModule& response) {
    Code = response.code;
    Milestone = response.milestone;
    CanEnterCode = response.canEnterCode;
    Game::EventBus().Post<TolvanEvent::OnFriendEnteredReferralCode>();
}

}  // namespace tolvan
