/*
 * Listens on the event bus and turns each event into a toast on the UI queue. Most handlers only
 * pick the toast type or build its record, then go through ShowAnnouncement, which decides between
 * queuing and dropping and copies the record into the callback that fills the toast later. A newly
 * met player takes another path: that greeting waits for the scene sync and is queued directly.
 * OnSubscribe and OnUnsubscribe must list the same pairs of event and handler. The one state kept
 * here is the static IsFirstSceneSync flag.
 */
#include "ui/popups/AnnouncementManager.h"

#include <memory>
#include <string>

#include "buildings/records/BuildingDesc.h"
#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/events/SimpleAnnouncementData.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/FriendInviteAnnouncementData.h"
#include "social/NewPlayerMetAnnouncementData.h"
#include "social/Friendlist.h"
#include "social/LevelupAnnouncementData.h"
#include "social/PlayerLevelTooLowAnnouncementData.h"
#include "ui/popups/AchievementAnnouncementUi.h"
#include "ui/popups/LevelupAnnouncementUi.h"
#include "ui/popups/PlayerLevelTooLowAnnouncementUi.h"
#include "ui/popups/AnnouncementUiBase.h"
#include "ui/popups/FriendInviteAnnouncementUi.h"
#include "ui/popups/PlayerHighlightSlimUi.h"
#include "ui/popups/SimpleAnnouncementUi.h"
#include "ui/popups/StorageFullAnnouncementUi.h"
#include "ui/popups/ToolLevelTooLowAnnouncementUi.h"
#include "ui/kernel/UiElementsQueueManager.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ZoneNameGrabberUi.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

// A player met during a scene load is greeted once the scene has synchronised: the toast
// would otherwise show over the loading screen.
void HandleNewPlayerMet(const NewPlayerMetAnnouncementData& met) {
    // The record is captured by value because the handler may run long after the event's reference
    // has ended. The UI manager is looked up inside the handler for the same reason, so it is the
    // one present after the sync. As this goes past ShowAnnouncement, the greeting is queued even
    // while another toast is showing.
    Game::IsSceneSyncCompleted().AddHandler([met] {
        if (UiManager* ui = Game::UI().Get())
            ui->EnqueueUiElement<PlayerHighlightSlimUi>([met](PlayerHighlightSlimUi& toast) { toast.SetContent(met); },
                                                        0.0f);
    });
}

}  // namespace

void AnnouncementManager::RegisterType() {
    // The initialiser of a function-local static runs once, so repeated calls register the type a
    // single time.
    static const bool registered = [] {
        engine::TypeRegistry::Register<AnnouncementManager>("Tolvan.AnnouncementManager").Base<BaseUi>();
        return true;
    }();
    (void)registered;
}

// Two events, SimpleAnnouncement and OnPlayerJoinedCoopInteraction, share
// HandleSimpleAnnouncement, so a joined co-op interaction looks like any plain toast.
// HandleNewPlayerMet is a free function and is registered without this object.
void AnnouncementManager::OnSubscribe() {
    EventBus& bus = Game::EventBus();
    bus.Listen<TolvanEvent::SimpleAnnouncement>(this, &AnnouncementManager::HandleSimpleAnnouncement);
    bus.Listen<TolvanEvent::OnAchievementAnnouncement>(this, &AnnouncementManager::HandleAchievementAnnouncement);
    bus.Listen<TolvanEvent::PlayerLevelUpAnnouncement>(this, &AnnouncementManager::HandleLevelUp);
    bus.Listen<TolvanEvent::PlayerLevelTooLow>(this, &AnnouncementManager::HandlePlayerLevelTooLow);
    bus.Listen<TolvanEvent::OnPlayerJoinedCoopInteraction>(this, &AnnouncementManager::HandleSimpleAnnouncement);
    bus.Listen<TolvanEvent::EnergyExhausted>(this, &AnnouncementManager::HandleEnergyExhausted);
    bus.Listen<TolvanEvent::SceneSynced>(this, &AnnouncementManager::HandleSceneSynced);
    bus.Listen<TolvanEvent::ToolLevelTooLow>(this, &AnnouncementManager::HandleToolLevelTooLow);
    bus.Listen<TolvanEvent::OnStorageFull>(this, &AnnouncementManager::HandleStorageFull);
    bus.Listen<TolvanEvent::FriendInviteReceived>(this, &AnnouncementManager::HandleFriendInviteReceived);
    bus.Listen<TolvanEvent::FriendInviteSent>(this, &AnnouncementManager::HandleFriendInviteSent);
    bus.Listen<TolvanEvent::FriendNew>(this, &AnnouncementManager::HandleFriendNew);
    bus.Listen<TolvanEvent::NewPlayerMet>(&HandleNewPlayerMet);
}

// Mirrors OnSubscribe entry by entry, with the same event and the same handler. A handler added
// there needs its line here too, or the bus keeps an entry that points to this object after it has
// unsubscribed.
void AnnouncementManager::OnUnsubscribe() {
    EventBus& bus = Game::EventBus();
    bus.Unlisten<TolvanEvent::SimpleAnnouncement>(this, &AnnouncementManager::HandleSimpleAnnouncement);
    bus.Unlisten<TolvanEvent::OnAchievementAnnouncement>(this, &AnnouncementManager::HandleAchievementAnnouncement);
    bus.Unlisten<TolvanEvent::PlayerLevelUpAnnouncement>(this, &AnnouncementManager::HandleLevelUp);
    bus.Unlisten<TolvanEvent::PlayerLevelTooLow>(this, &AnnouncementManager::HandlePlayerLevelTooLow);
    bus.Unlisten<TolvanEvent::OnPlayerJoinedCoopInteraction>(this, &AnnouncementManager::HandleSimpleAnnouncement);
    bus.Unlisten<TolvanEvent::EnergyExhausted>(this, &AnnouncementManager::HandleEnergyExhausted);
    bus.Unlisten<TolvanEvent::SceneSynced>(this, &AnnouncementManager::HandleSceneSynced);
    bus.Unlisten<TolvanEvent::ToolLevelTooLow>(this, &AnnouncementManager::HandleToolLevelTooLow);
    bus.Unlisten<TolvanEvent::OnStorageFull>(this, &AnnouncementManager::HandleStorageFull);
    bus.Unlisten<TolvanEvent::FriendInviteReceived>(this, &AnnouncementManager::HandleFriendInviteReceived);
    bus.Unlisten<TolvanEvent::FriendInviteSent>(this, &AnnouncementManager::HandleFriendInviteSent);
    bus.Unlisten<TolvanEvent::FriendNew>(this, &AnnouncementManager::HandleFriendNew);
    bus.Unlisten<TolvanEvent::NewPlayerMet>(&HandleNewPlayerMet);
}


// Looks only at the element on screen, not at those still waiting. Two records that ask to be
// dropped can therefore both be queued if they are posted before the first toast appears. Another
// kind of popup on screen gives false, because the cast succeeds only for toasts derived from
// AnnouncementUiBase; an empty slot gives false as well, since casting null yields null.
bool AnnouncementManager::ToastIsShowing() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return false;
    return dynamic_cast<AnnouncementUiBase*>(ui->UiElementsQueueManager().CurrentlyShownElement.Get()) != nullptr;
}

void AnnouncementManager::HandleSimpleAnnouncement(const SimpleAnnouncementData& announcement) {
    ShowAnnouncement<SimpleAnnouncementUi>(announcement);
}

void AnnouncementManager::HandleAchievementAnnouncement(const SimpleAnnouncementData& announcement) {
    ShowAnnouncement<AchievementAnnouncementUi>(announcement);
}

void AnnouncementManager::HandleLevelUp(const LevelupAnnouncementData& announcement) {
    ShowAnnouncement<LevelupAnnouncementUi>(announcement);
}

void AnnouncementManager::HandlePlayerLevelTooLow(const PlayerLevelTooLowAnnouncementData& announcement) {
    ShowAnnouncement<PlayerLevelTooLowAnnouncementUi>(announcement);
}

void AnnouncementManager::HandleToolLevelTooLow(const ToolLevelTooLowAnnouncementData& announcement) {
    ShowAnnouncement<ToolLevelTooLowAnnouncementUi>(announcement);
    // Told even when the toast was dropped: the tutorial listens for the missing tool itself.
    Game::EventBus().Post<TolvanEvent::MissingToolInteracted>();
}

void AnnouncementManager::HandleStorageFull(const std::shared_ptr<ObjDesc>& storage) {
    StorageFullAnnouncementData announcement;
    // The cast serves only as a test: a null storage or a record that is no building leaves Desc
    // unset, and the toast is still queued with the message alone.
    if (std::dynamic_pointer_cast<const BuildingDesc>(storage) != nullptr) announcement.Desc = storage;
    announcement.Message = Loca::GetExternal("storage.full");
    ShowAnnouncement<StorageFullAnnouncementUi>(announcement);
}

// The three friend handlers share one toast type and differ only in the mode they put into the
// record. The record may be a temporary, because ShowAnnouncement copies it into the queued
// callback.
void AnnouncementManager::HandleFriendInviteReceived(const FriendInvite& invite) {
    ShowAnnouncement<FriendInviteAnnouncementUi>(
        FriendInviteAnnouncementData(invite, FriendInviteAnnouncementMode::InviteReceived));
}

void AnnouncementManager::HandleFriendInviteSent(const FriendInvite& invite) {
    ShowAnnouncement<FriendInviteAnnouncementUi>(FriendInviteAnnouncementData(invite, FriendInviteAnnouncementMode::InviteSent));
}

void AnnouncementManager::HandleFriendNew(const Friend& player) {
    ShowAnnouncement<FriendInviteAnnouncementUi>(FriendInviteAnnouncementData(player, FriendInviteAnnouncementMode::NewFriend));
}

// The texts are looked up when the event arrives, not when the toast opens, so a toast that waits
// in the queue keeps the wording it was queued with.
void AnnouncementManager::HandleEnergyExhausted() {
    ShowAnnouncement<SimpleAnnouncementUi>(
        SimpleAnnouncementData{Loca::GetExternal("stamina.out_of_stamina"), Loca::GetExternal("stamina.recover_hint")});
}

void AnnouncementManager::HandleSceneSynced() {
    // The first sync only clears the flag and shows nothing; the second and later ones go on to
    // name the zone. The flag is static, so a new manager created in the same run does not skip a
    // sync again.
    if (IsFirstSceneSync) {
        IsFirstSceneSync = false;
        return;
    }
    SceneView* level = Game::GameLevel().Get();
    // A missing level and a level without a scene group both end up as a null group, so one test
    // covers both and no toast is queued without a name to show.
    const auto* group = level != nullptr ? level->SceneGroupDesc_.get() : nullptr;
    if (group == nullptr) return;
    SimpleAnnouncementData zone;
    zone.Header = Loca::GetExternal(group->locaName);
    zone.Icon = group->EnterLocationIcon;
    ShowAnnouncement<ZoneNameGrabberUi>(zone);
}

}  // namespace tolvan
