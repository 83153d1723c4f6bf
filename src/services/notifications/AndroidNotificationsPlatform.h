#pragma once

// The adapter over the phone's local-notification service: notifications go out on the
// channel their group names, with their own id or one the phone assigns.

#include <string>

#include "services/notifications/GameNotificationChannel.h"
#include "services/notifications/IGameNotificationsPlatform.h"

namespace tolvan {

class AndroidNotificationsPlatform : public IGameNotificationsPlatform {
public:
    ~AndroidNotificationsPlatform() override;

    void RegisterChannel(const GameNotificationChannel& channel);
    void SubscribeNotificationReceived(NotificationReceived callback) override;
    void UnsubscribeNotificationReceived() override;
    std::shared_ptr<IGameNotification> CreateNotification() override;
    void ScheduleNotification(IGameNotification& notification) override;
    void CancelNotification(int id) override;
    void DismissNotification(int id) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    void OnForeground() override {}
    void OnBackground() override {}

    // The notification whose tap opened the app, or null.
    std::shared_ptr<IGameNotification> GetLastNotification() const;

    std::string DefaultChannelId;
};

}  // namespace tolvan
