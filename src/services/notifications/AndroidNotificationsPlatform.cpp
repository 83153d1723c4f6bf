/*
 * Translates the game's channels and notifications into calls on the phone's notification service.
 * Channels come first, since the first one registered supplies the default for notifications
 * created later. Scheduling writes the resulting id back into the notification, and that id is
 * what cancelling and dismissing work with. Deliveries travel the other way, wrapped as game
 * notifications and passed to the subscriber.
 */
#include "services/notifications/AndroidNotificationsPlatform.h"

#include "engine/app/Log.h"
#include "platform/LocalNotifications.h"
#include "services/notifications/AndroidGameNotification.h"

namespace tolvan {

// The service is reached through a global accessor and can outlive this object, so the
// subscriber's callback must not stay behind in it.
AndroidNotificationsPlatform::~AndroidNotificationsPlatform() {
    platform::LocalNotifications::Current().SetDeliveredCallback(nullptr);
}

void AndroidNotificationsPlatform::RegisterChannel(const GameNotificationChannel& channel) {
    // Only the first channel with a non-empty id sets the default: registering "A" and then "B"
    // leaves "A".
    if (DefaultChannelId.empty()) DefaultChannelId = channel.Id;
    platform::NotificationChannel phone;
    phone.Id = channel.Id;
    phone.Name = channel.Name;
    phone.Description = channel.Description;
    // The enum's number goes to the phone unchanged, so Popup arrives as 4; the same holds for the
    // privacy mode below.
    phone.Importance = static_cast<int>(channel.Style);
    phone.ShowsBadge = channel.ShowsBadge;
    phone.ShowLights = channel.ShowLights;
    phone.Vibrates = channel.Vibrates;
    phone.LockScreenVisibility = static_cast<int>(channel.Privacy);
    phone.VibrationPattern = channel.VibrationPattern;
    platform::LocalNotifications::Current().RegisterChannel(phone);
}

void AndroidNotificationsPlatform::UnsubscribeNotificationReceived() {
    platform::LocalNotifications::Current().SetDeliveredCallback(nullptr);
}

void AndroidNotificationsPlatform::SubscribeNotificationReceived(NotificationReceived callback) {
    // Calling an empty std::function throws, so an empty callback counts as unsubscribing.
    if (!callback) {
        UnsubscribeNotificationReceived();
        return;
    }
    platform::LocalNotifications::Current().SetDeliveredCallback(
        [callback](const platform::DeliveredNotification& delivered) {
            // Each delivery becomes a new object, so a receiver has to match it to its own
            // notifications by id, not by pointer.
            callback(std::make_shared<AndroidGameNotification>(delivered));
        });
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::CreateNotification() {
    return std::make_shared<AndroidGameNotification>(DefaultChannelId);
}

void AndroidNotificationsPlatform::ScheduleNotification(IGameNotification& notification) {
    // The record and the scheduled mark aren't part of the interface, so the concrete type is
    // needed here.
    auto* android = dynamic_cast<AndroidGameNotification*>(&notification);
    if (android == nullptr) {
        engine::Debug::LogError("Notifications: only the phone's own notifications can be scheduled");
        return;
    }
    const int id =
        platform::LocalNotifications::Current().Schedule(android->Record(), android->DeliveredChannel, android->Id());
    // A negative result means failure: the notification keeps its old id and stays unscheduled, so
    // a later handover can try it again.
    if (id < 0) return;
    android->SetId(id);
    android->OnScheduled();
}

void AndroidNotificationsPlatform::CancelNotification(int id) { platform::LocalNotifications::Current().Cancel(id); }

void AndroidNotificationsPlatform::DismissNotification(int id) { platform::LocalNotifications::Current().Dismiss(id); }

void AndroidNotificationsPlatform::CancelAllScheduledNotifications() {
    platform::LocalNotifications::Current().CancelAll();
}

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() {
    platform::LocalNotifications::Current().DismissAll();
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::GetLastNotification() const {
    auto opened = platform::LocalNotifications::Current().LastOpenedNotification();
    if (!opened) return nullptr;
    return std::make_shared<AndroidGameNotification>(*opened);
}

}  // namespace tolvan
