#pragma once

// The base of the client's notification manager: wraps the phone's notification service,
// keeps the notifications scheduled in this run (the pending list), saves them to
// "notifications.bin" when the app goes to the background and restores them when it comes
// back. In queue mode notifications reach the phone only when the app goes to the
// background.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "services/notifications/GameNotificationChannel.h"
#include "services/notifications/IGameNotification.h"
#include "services/notifications/PendingNotificationsSerializer.h"

namespace tolvan {

class AndroidNotificationsPlatform;

enum class NotificationGroup : int {
    General = 0,
    CargoboardReturned = 1,
    BuildingFinished = 2,
    EnergyRefilled = 3,
    ProductionReady = 4,
    CraftingReady = 5,
    CropsReady = 6,
};
const char* NotificationGroupName(NotificationGroup group);

struct PendingNotification {
    std::shared_ptr<IGameNotification> Notification;
    bool Reschedule = false;
};

enum OperatingMode : int {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    RescheduleAfterClearing = 4,
    QueueAndClear = 3,
    QueueClearAndReschedule = 7,
};

class GameNotificationsManager : public engine::Component {
public:
    static constexpr int FirstLoginNotificationId = 1;
    static constexpr const char* DefaultFilename = "notifications.bin";
    // A queued notification due sooner than this when the app goes to the background is dropped.
    static constexpr std::chrono::milliseconds MinimumNotificationTime{2000};

    GameNotificationsManager();
    ~GameNotificationsManager() override;

    // Throws std::logic_error "NotificationsManager already initialized." the second time.
    void Initialize(const std::vector<GameNotificationChannel>& channels);
    std::shared_ptr<IGameNotification> CreateNotification();
    std::optional<PendingNotification> ScheduleNotification(std::shared_ptr<IGameNotification> notification);
    void CancelNotification(int id);
    void CancelAllNotificationsByGroup(NotificationGroup group);
    void DismissNotification(int id);
    void DismissAllNotificationsByGroup(NotificationGroup group);
    void CancelAllNotifications();
    void DismissAllNotifications();

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    // Quitting leaves the foreground too: the queue goes to the phone and the list is saved.
    void OnApplicationQuit() override;
    void OnDestroy() override;

    OperatingMode Mode() const { return mode; }
    bool AutoBadging() const { return autoBadging; }
    bool Initialized() const { return initialized; }
    const std::vector<PendingNotification>& PendingNotifications() const { return pendingNotifications; }
    AndroidNotificationsPlatform* Platform() const { return platform.get(); }

    // Set before Initialize (the default is the data folder's "notifications.bin").
    std::unique_ptr<PendingNotificationsSerializer> Serializer;
    std::function<void(const PendingNotification&)> LocalNotificationDelivered;
    std::function<void(const PendingNotification&)> LocalNotificationExpired;
    // Queue without clearing: every notification handed to the phone is saved and restored.
    OperatingMode mode = Queue;
    bool autoBadging = true;

protected:
    void RequireInitialized() const;

private:
    void OnForegrounding();
    void OnBackgrounding();
    void OnNotificationReceived(const std::shared_ptr<IGameNotification>& delivered);
    static bool Matches(const IGameNotification& notification, NotificationGroup group);
    // An id for a queued notification the phone has not numbered yet, unused in the list.
    int MakeQueuedId() const;
    bool IdInUse(int id) const;

    std::unique_ptr<AndroidNotificationsPlatform> platform;
    std::vector<PendingNotification> pendingNotifications;
    bool initialized = false;
    bool inForeground = true;
};

}  // namespace tolvan
