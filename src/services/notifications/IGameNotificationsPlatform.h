#pragma once

// The notification manager's adapter to the phone's notification service.

#include <functional>
#include <memory>

#include "services/notifications/IGameNotification.h"

namespace tolvan {

class IGameNotificationsPlatform {
public:
    // Raised with a notification the phone delivered while the app runs.
    using NotificationReceived = std::function<void(std::shared_ptr<IGameNotification>)>;

    virtual ~IGameNotificationsPlatform() = default;
    virtual void SubscribeNotificationReceived(NotificationReceived callback) = 0;
    virtual void UnsubscribeNotificationReceived() = 0;
    virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(IGameNotification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
};

}  // namespace tolvan
