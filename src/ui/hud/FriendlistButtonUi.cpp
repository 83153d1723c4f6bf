/*
 * Connects a button to the friend-list window and keeps its badge current. The badge is worked out
 * from scratch after a tap, on each scene sync and, from the first sync on, whenever a progression
 * entry is added. No running count is kept here, so an extra update does no harm.
 */
#include "ui/hud/FriendlistButtonUi.h"

#include "core/Game.h"
#include "core/OptionalHook.h"
#include "core/events/EventBus.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/DescProgression.h"
#include "social/Friendlist.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/design/DesignDB.h"
#include "world/records/SocialConfigDescs.h"

namespace tolvan {

void FriendlistButtonUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        NotificationBadge::RegisterType();
        engine::TypeRegistry::Register<FriendlistButtonUi>("Tolvan.FriendlistButtonUi")
            .Base<BaseUi>()
            .Field("friendlistButton", &FriendlistButtonUi::friendlistButton)
            .Field("badge", &FriendlistButtonUi::badge);
        return true;
    }();
    (void)registered;
}

void FriendlistButtonUi::Awake() {
    Game::EventBus().Listen<TolvanEvent::SceneSynced>(this, &FriendlistButtonUi::OnSceneSynced);
    if (TolvanButton* button = friendlistButton.Get())
        button->AddListener(Delegate<>(this, &FriendlistButtonUi::OnFriendlistButton));
}

void FriendlistButtonUi::OnDestroy() {
    // Unsubscribes by target, so there is no need to know whether a sync has already added the
    // progression subscription.
    Game::EventBus().UnsubscribeTarget(this);
    if (TolvanButton* button = friendlistButton.Get())
        button->RemoveListener(Delegate<>(this, &FriendlistButtonUi::OnFriendlistButton));
}

void FriendlistButtonUi::OnSceneSynced() {
    // Every scene sync asks for the progression's changes; one subscription serves them all.
    if (!followsProgression)
        Game::EventBus().Listen<TolvanEvent::DescProgressionAdded>(this, &FriendlistButtonUi::UpdateNotificationBadge);
    followsProgression = true;
    UpdateNotificationBadge();
}

void FriendlistButtonUi::OnFriendlistButton() {
    CallHook(WindowOpener, "FriendlistButtonUi", "the friend list");
    DesignDB* designDb = GetDesignDb();
    // Without a design database or a friend-list record nothing is marked as seen, but the badge
    // is still refreshed below.
    if (const auto friendlist = designDb != nullptr ? designDb->FriendlistDesc() : nullptr)
        Game::DescProgression().MarkAsSeen(friendlist->id);
    // Marking the entry may change the count, so the badge is recomputed at once instead of
    // relying on an event.
    UpdateNotificationBadge();
}

int FriendlistButtonUi::BadgeValue() {
    DesignDB* designDb = GetDesignDb();
    const auto referral = designDb != nullptr ? designDb->FriendReferralDesc() : nullptr;
    const DescProgression& progression = Game::DescProgression();
    // The referral counts only between two moments: after its introduction has been seen and
    // before it has been seen itself. With 2 unseen invites the badge shows 3 during that time,
    // and 2 before and after it.
    const bool referralWaits =
        referral != nullptr && !progression.IsSeen(referral->id) && progression.IsSeen(ReferralIntroducedDescId);
    return Game::Friendlist().UnseenFriendInvites() + (referralWaits ? 1 : 0);
}

void FriendlistButtonUi::UpdateNotificationBadge() {
    if (NotificationBadge* own = badge.Get()) own->SetValue(BadgeValue());
}

}  // namespace tolvan
