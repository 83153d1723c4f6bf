/*
 * Keeps the list of pending notifications in step with the phone and with a file on disk. In queue
 * mode timed notifications wait in the list, and losing focus or quitting hands them to the phone
 * and saves what must survive. Gaining focus, like Initialize, rebuilds the list from the file.
 * Entries leave the list when they are cancelled, delivered in the foreground or, in queue mode,
 * past their time. Initialize must come before the public scheduling, cancelling and dismissing
 * calls, which throw otherwise.
 */
#include "services/notifications/GameNotificationsManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/app/Log.h"
#include "engine/io/Paths.h"
#include "services/notifications/AndroidGameNotification.h"
#include "services/notifications/AndroidNotificationsPlatform.h"
#include "services/notifications/NotificationTime.h"

namespace tolvan {

// These names are compared with a notification's group, which on the phone is its channel id, so a
// group's channel must be registered under exactly this text.
const char* NotificationGroupName(NotificationGroup group) {
    switch (group) {
        case NotificationGroup::General: return "General";
        case NotificationGroup::CargoboardReturned: return "CargoboardReturned";
        case NotificationGroup::BuildingFinished: return "BuildingFinished";
        case NotificationGroup::EnergyRefilled: return "EnergyRefilled";
        case NotificationGroup::ProductionReady: return "ProductionReady";
        case NotificationGroup::CraftingReady: return "CraftingReady";
        case NotificationGroup::CropsReady: return "CropsReady";
    }
    return "";
}

// Defined here, where the platform class is complete; the header only declares it, and the
// unique_ptr needs the full type to delete it.
GameNotificationsManager::GameNotificationsManager() = default;
GameNotificationsManager::~GameNotificationsManager() = default;

// Guards the public calls. The engine callbacks test the platform pointer instead, so they may run
// before Initialize without throwing.
void GameNotificationsManager::RequireInitialized() const {
    if (!initialized) throw std::logic_error("Must call Initialize() first.");
}

void GameNotificationsManager::Initialize(const std::vector<GameNotificationChannel>& channels) {
    if (initialized) throw std::logic_error("NotificationsManager already initialized.");
    // Set before the work below, because OnForegrounding may call ScheduleNotification, which
    // requires it.
    initialized = true;
    platform = std::make_unique<AndroidNotificationsPlatform>();
    // Channels go first so that the default channel is known when OnForegrounding creates
    // notifications for the saved entries.
    for (const GameNotificationChannel& channel : channels) platform->RegisterChannel(channel);
    pendingNotifications.clear();
    platform->SubscribeNotificationReceived(
        [this](std::shared_ptr<IGameNotification> delivered) { OnNotificationReceived(delivered); });
    // A serializer supplied by the caller is kept; either way one has to exist before
    // OnForegrounding reads from it.
    if (!Serializer) {
        Serializer =
            std::make_unique<PendingNotificationsSerializer>(engine::Paths::PersistentDataPath() / DefaultFilename);
    }
    OnForegrounding();
}

std::shared_ptr<IGameNotification> GameNotificationsManager::CreateNotification() {
    RequireInitialized();
    return platform ? platform->CreateNotification() : nullptr;
}

std::optional<PendingNotification> GameNotificationsManager::ScheduleNotification(
    std::shared_ptr<IGameNotification> notification) {
    RequireInitialized();
    if (!platform || notification == nullptr) return std::nullopt;
    // Without queueing, or without a delivery time to wait for, the notification goes to the phone
    // at once and gets its id there if it has none.
    if ((mode & Queue) == 0 || !notification->DeliveryTime()) {
        platform->ScheduleNotification(*notification);
    } else if (!notification->Id()) {
        // A queued notification needs an id now, so that the caller can cancel it before the phone
        // has seen it.
        notification->SetId(MakeQueuedId());
    }
    pendingNotifications.push_back({notification, false});
    // The returned copy shares the notification object with the list, but its Reschedule flag is
    // separate: changing it there doesn't change the list.
    return pendingNotifications.back();
}

// An empty optional never equals a number, so entries without an id don't block any.
bool GameNotificationsManager::IdInUse(int id) const {
    return std::any_of(pendingNotifications.begin(), pendingNotifications.end(),
                       [id](const PendingNotification& p) { return p.Notification->Id() == id; });
}

// The hash of the local time to the millionth of a second; two notifications queued within
// one clock step would share it, so the next free number is taken instead.
int GameNotificationsManager::MakeQueuedId() const {
    const std::string text = NotificationTime::FormatForId(NotificationTime::ToLocal(NotificationTime::UtcNow()));
    uint32_t hash = 2166136261u;
    for (char c : text) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    // Clearing the top bit keeps the id non-negative, since the platform adapter reads negative
    // numbers as a failed schedule: 0xffffffff becomes 2147483647.
    int id = static_cast<int>(hash & 0x7fffffff);
    while (IdInUse(id)) id = (id + 1) & 0x7fffffff;
    return id;
}

void GameNotificationsManager::CancelNotification(int id) {
    RequireInitialized();
    if (!platform) return;
    // The phone is asked even when the list has no such id, so a notification missing from the
    // list can still be cancelled.
    platform->CancelNotification(id);
    auto found = std::find_if(pendingNotifications.begin(), pendingNotifications.end(),
                              [id](const PendingNotification& p) { return p.Notification->Id() == id; });
    if (found != pendingNotifications.end()) pendingNotifications.erase(found);
}

// A notification without a group is taken by every group's cancel and dismiss.
bool GameNotificationsManager::Matches(const IGameNotification& notification, NotificationGroup group) {
    const std::string own = notification.Group();
    return own.empty() || own == NotificationGroupName(group);
}

void GameNotificationsManager::CancelAllNotificationsByGroup(NotificationGroup group) {
    RequireInitialized();
    if (!platform) return;
    // Ids are collected first and the entries erased afterwards, since erasing inside the loop
    // would invalidate its iterator. Entries without an id are left in the list.
    std::vector<int> cancelled;
    for (const PendingNotification& pending : pendingNotifications) {
        if (!Matches(*pending.Notification, group) || !pending.Notification->Id()) continue;
        platform->CancelNotification(*pending.Notification->Id());
        cancelled.push_back(*pending.Notification->Id());
    }
    std::erase_if(pendingNotifications, [&cancelled](const PendingNotification& p) {
        return p.Notification->Id() &&
               std::find(cancelled.begin(), cancelled.end(), *p.Notification->Id()) != cancelled.end();
    });
}

void GameNotificationsManager::DismissNotification(int id) {
    RequireInitialized();
    if (platform) platform->DismissNotification(id);
}

// Reaches only notifications that are still in the pending list, and leaves the list itself
// unchanged.
void GameNotificationsManager::DismissAllNotificationsByGroup(NotificationGroup group) {
    RequireInitialized();
    if (!platform) return;
    for (const PendingNotification& pending : pendingNotifications) {
        if (Matches(*pending.Notification, group) && pending.Notification->Id())
            platform->DismissNotification(*pending.Notification->Id());
    }
}

void GameNotificationsManager::CancelAllNotifications() {
    RequireInitialized();
    if (!platform) return;
    platform->CancelAllScheduledNotifications();
    pendingNotifications.clear();
}

void GameNotificationsManager::DismissAllNotifications() {
    RequireInitialized();
    if (platform) platform->DismissAllDisplayedNotifications();
}

void GameNotificationsManager::Update() {
    if (!platform || (mode & Queue) == 0) return;
    const int64_t now = NotificationTime::UtcNow();
    // Walking backwards means an erase shifts only entries that were already visited.
    for (std::size_t i = pendingNotifications.size(); i-- > 0;) {
        // Copied, because the erase below would destroy the entry before the handler receives it.
        const PendingNotification pending = pendingNotifications[i];
        const auto time = pending.Notification->DeliveryTime();
        // The comparison is strict: an entry due exactly now stays until a later update.
        if (!time || *time >= now) continue;
        pendingNotifications.erase(pendingNotifications.begin() + static_cast<std::ptrdiff_t>(i));
        if (LocalNotificationExpired) LocalNotificationExpired(pending);
    }
}

void GameNotificationsManager::OnApplicationFocus(bool focused) {
    if (!platform) return;
    if (focused) {
        inForeground = true;
        OnForegrounding();
    } else {
        OnBackgrounding();
    }
}

void GameNotificationsManager::OnApplicationQuit() {
    // If losing focus already ran the background step, quitting doesn't repeat it.
    if (platform && inForeground) OnBackgrounding();
}

void GameNotificationsManager::OnBackgrounding() {
    inForeground = false;
    platform->OnBackground();
    if ((mode & Queue) != 0) {
        const int64_t now = NotificationTime::UtcNow();
        for (std::size_t i = pendingNotifications.size(); i-- > 0;) {
            const auto& n = *pendingNotifications[i].Notification;
            // Also drops overdue entries, whose difference is negative. With the limit at 2000 ms,
            // one due in 1500 ms goes and one due in exactly 2000 ms stays.
            if (!n.Scheduled() && n.DeliveryTime() && *n.DeliveryTime() - now < NotificationTime::Ticks(MinimumNotificationTime).count())
                pendingNotifications.erase(pendingNotifications.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // A single badge number set by hand turns automatic numbering off for the whole list.
        const bool numberBadges =
            autoBadging && std::none_of(pendingNotifications.begin(), pendingNotifications.end(),
                                        [](const PendingNotification& p) { return p.Notification->BadgeNumber(); });
        if (numberBadges) {
            std::stable_sort(pendingNotifications.begin(), pendingNotifications.end(),
                             [](const PendingNotification& a, const PendingNotification& b) {
                                 const auto ta = a.Notification->DeliveryTime(), tb = b.Notification->DeliveryTime();
                                 // Timed entries sort before untimed ones, and two untimed ones
                                 // count as equal, which gives the sort the consistent order it
                                 // requires.
                                 if (!ta || !tb) return ta.has_value() && !tb.has_value();
                                 return *ta < *tb;
                             });
            // Badges count up in delivery order: unscheduled entries due in 10, 5 and 30 minutes
            // get 2, 1 and 3.
            int badge = 1;
            for (auto& p : pendingNotifications)
                if (p.Notification->DeliveryTime() && !p.Notification->Scheduled())
                    p.Notification->SetBadgeNumber(badge++);
        }
        for (std::size_t i = pendingNotifications.size(); i-- > 0;) {
            auto& n = *pendingNotifications[i].Notification;
            if (!n.Scheduled()) platform->ScheduleNotification(n);
        }
        // The numbers serve only this handover. Left in place, they would look like badges set by
        // hand and stop the numbering next time.
        if (numberBadges) {
            for (auto& p : pendingNotifications)
                if (p.Notification->DeliveryTime()) p.Notification->SetBadgeNumber(std::nullopt);
        }
    }
    std::vector<std::shared_ptr<IGameNotification>> toSave;
    for (const PendingNotification& p : pendingNotifications) {
        const auto& n = *p.Notification;
        // When the phone is cleared on return, only timed, scheduled entries marked for
        // rescheduling are worth saving; without the reschedule mode nothing is.
        if ((mode & ClearOnForegrounding) != 0) {
            if ((mode & RescheduleAfterClearing) != 0 && p.Reschedule && n.Scheduled() && n.DeliveryTime())
                toSave.push_back(p.Notification);
        } else if (n.Scheduled() && n.DeliveryTime()) {
            toSave.push_back(p.Notification);
        }
    }
    // Written even when the list is empty, so that entries saved earlier don't come back.
    Serializer->Serialize(toSave);
}

void GameNotificationsManager::OnForegrounding() {
    pendingNotifications.clear();
    platform->OnForeground();
    // Loaded entries are created by the platform, so they have the concrete type that its
    // ScheduleNotification accepts.
    auto loaded = Serializer->Deserialize([this] { return platform->CreateNotification(); });
    const int64_t now = NotificationTime::UtcNow();
    if ((mode & ClearOnForegrounding) != 0) {
        platform->CancelAllScheduledNotifications();
        if ((mode & RescheduleAfterClearing) == 0) return;
        for (auto& n : loaded) {
            if (!n->DeliveryTime() || *n->DeliveryTime() <= now) continue;
            // The new entry was just appended, so back() is the one to mark; the returned value is
            // only a copy.
            if (auto pending = ScheduleNotification(n)) pendingNotifications.back().Reschedule = true;
        }
        return;
    }
    for (auto& n : loaded) {
        // Put straight into the list without a call to the phone, because this mode never
        // cancelled what the phone holds.
        if (n->DeliveryTime() && *n->DeliveryTime() > now) pendingNotifications.push_back({n, false});
    }
}

void GameNotificationsManager::OnNotificationReceived(const std::shared_ptr<IGameNotification>& delivered) {
    // Deliveries in the background are ignored; the list is rebuilt on return, and entries whose
    // time has passed are left out then.
    if (!inForeground) return;
    auto found = std::find_if(pendingNotifications.begin(), pendingNotifications.end(),
                              [&](const PendingNotification& p) { return p.Notification->Id() == delivered->Id(); });
    if (found == pendingNotifications.end()) return;
    // Copied before the erase invalidates the iterator; the handler runs last, when the list no
    // longer holds the entry.
    const PendingNotification pending = *found;
    pendingNotifications.erase(found);
    if (LocalNotificationDelivered) LocalNotificationDelivered(pending);
}

void GameNotificationsManager::OnDestroy() {
    // The callback holds a pointer to this manager, so it is removed before the platform goes. The
    // initialized flag stays set: later public calls don't throw but stop at their platform
    // checks.
    if (platform) platform->UnsubscribeNotificationReceived();
    platform.reset();
    inForeground = false;
}

}  // namespace tolvan
