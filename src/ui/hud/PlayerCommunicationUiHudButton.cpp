/*
 * Picks the farmer for the communication panel and keeps the badge for unseen emotes. A tap enters
 * OpenPlayerCommunicationUi without a farmer, which falls back to NearestOtherPlayer, tracks the
 * contact, calls the hook and refreshes the badge. The badge is also recomputed at scene sync and,
 * once that is complete, at each change of the unlock inventory. The sync handler lasts from Awake
 * to OnDestroy, the inventory listener from OnSubscribe to OnUnsubscribe.
 */
#include "ui/hud/PlayerCommunicationUiHudButton.h"

#include <algorithm>
#include <vector>

#include "avatars/FarmerView.h"
#include "core/Account.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/OptionalHook.h"
#include "core/events/EventBus.h"
#include "economy/UnlockInventory.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/DescProgression.h"
#include "services/analytics/Tracking.h"
#include "social/records/EmoteDesc.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/design/DesignDB.h"

namespace tolvan {

void PlayerCommunicationUiHudButton::RegisterType() {
    static const bool registered = [] {
        TapHudButton::RegisterType();
        NotificationBadge::RegisterType();
        engine::TypeRegistry::Register<PlayerCommunicationUiHudButton>("Tolvan.PlayerCommunicationUiHudButton")
            .Base<TapHudButton>()
            .Field("badge", &PlayerCommunicationUiHudButton::badge);
        return true;
    }();
    (void)registered;
}

void PlayerCommunicationUiHudButton::Awake() {
    TapHudButton::Awake();
    Game::IsSceneSyncCompleted().AddHandler(Delegate<>(this, &PlayerCommunicationUiHudButton::UpdateNotificationBadge));
}

void PlayerCommunicationUiHudButton::OnDestroy() {
    Game::IsSceneSyncCompleted().RemoveHandler(
        Delegate<>(this, &PlayerCommunicationUiHudButton::UpdateNotificationBadge));
    // The base is torn down last, the reverse of Awake, where it is set up first.
    TapHudButton::OnDestroy();
}

void PlayerCommunicationUiHudButton::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::InventoryUnlockUpdated>(
        this, &PlayerCommunicationUiHudButton::OnInventoryUnlockUpdated);
}

void PlayerCommunicationUiHudButton::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::InventoryUnlockUpdated>(
        this, &PlayerCommunicationUiHudButton::OnInventoryUnlockUpdated);
}

void PlayerCommunicationUiHudButton::OnInventoryUnlockUpdated() {
    // Unlocks that arrive before the sync is complete are skipped, because the sync handler reads
    // the whole inventory anyway.
    if (Game::IsSceneSyncCompleted().IsTrue()) UpdateNotificationBadge();
}

FarmerView* PlayerCommunicationUiHudButton::NearestOtherPlayer() {
    const int64_t own = Game::Account().MyPlayerId;
    const FarmerView* self = Game::Me().Get();
    std::vector<FarmerView*> players;
    for (const auto& player : Game::PlayersInScene()) {
        // Handles whose farmer no longer exists are left out, so the sort and the search below see
        // no null.
        if (FarmerView* view = player.Get()) players.push_back(view);
    }
    const auto distance = [self](const FarmerView* view) {
        // Without an own farmer every distance is 0, and the stable sort then keeps the order of
        // the scene's list.
        return self != nullptr ? engine::Vector3::Distance(view->Position(), self->Position()) : 0.0f;
    };
    std::stable_sort(players.begin(), players.end(),
                     [&](const FarmerView* a, const FarmerView* b) { return distance(a) < distance(b); });
    // The own farmer may be in the list, and at distance 0 it would win. With the own farmer at 0
    // and others at 7 and 3, the sorted order is 0, 3, 7 and the one at 3 is returned.
    const auto other = std::find_if(players.begin(), players.end(), [own](const FarmerView* view) {
        return view->PlayerId != own;
    });
    return other != players.end() ? *other : nullptr;
}

void PlayerCommunicationUiHudButton::OpenPlayerCommunicationUi(FarmerView* farmer, bool isPlayerClicked) {
    if (farmer == nullptr) farmer = NearestOtherPlayer();
    if (farmer != nullptr) Tracking::TrackPlayerCommunication(farmer->PlayerId, isPlayerClicked);
    // The farmer is still null when nobody else is in the scene: the hook is called all the same,
    // only the tracking is left out.
    CallHook(PanelOpener, "PlayerCommunicationUiHudButton", "the communication panel", farmer, isPlayerClicked);
    // Comes after the hook, so that an emote marked as seen while it ran no longer counts.
    UpdateNotificationBadge();
}

bool PlayerCommunicationUiHudButton::HasUnseenEmote() {
    DesignDB* designDb = GetDesignDb();
    if (designDb == nullptr) return false;
    const UnlockInventory& unlocks = Game::UnlockInventory();
    const DescProgression& progression = Game::DescProgression();
    // An emote that is not unlocked does not count, even if it was never seen.
    return !designDb
                ->GetByType<EmoteDesc>([&](const EmoteDesc& emote) {
                    return unlocks.Has(emote.id) && !progression.IsSeen(emote.id);
                })
                .empty();
}

void PlayerCommunicationUiHudButton::UpdateNotificationBadge() {
    // The badge is a flag and not a count: three unseen emotes also give 1.
    if (NotificationBadge* own = badge.Get()) own->SetValue(HasUnseenEmote() ? 1 : 0);
}

}  // namespace tolvan
