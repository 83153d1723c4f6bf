#pragma once

// The phone's local-notification service: channels, notifications scheduled with their own
// or a phone-assigned id, cancel and dismiss one or all, the notification whose tap opened
// the app, and delivery while the app runs. The scripted stand-in keeps the schedule and
// delivers on the clock it is given, so tests step it; nothing reaches a real device.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tolvan::platform {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 0;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    int LockScreenVisibility = 1;
    std::vector<int> VibrationPattern;
};

// The phone's record of one notification. Fire time in UTC milliseconds.
struct PhoneNotification {
    std::string Title;
    std::string Text;
    std::optional<int> BadgeNumber;
    std::optional<int64_t> FireTimeUtcMillis;
    std::string SmallIcon;
    std::string LargeIcon;
};

struct DeliveredNotification {
    PhoneNotification Record;
    int Id = 0;
    std::string Channel;
};

class LocalNotifications {
public:
    using Delivered = std::function<void(const DeliveredNotification&)>;

    virtual ~LocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Posts the notification on the channel with its id, or with one the phone assigns
    // (returned). A notification without a fire time is refused (logged, -1).
    virtual int Schedule(const PhoneNotification& notification, const std::string& channel, std::optional<int> id) = 0;
    virtual void Cancel(int id) = 0;
    virtual void Dismiss(int id) = 0;
    virtual void CancelAll() = 0;
    virtual void DismissAll() = 0;
    virtual std::optional<DeliveredNotification> LastOpenedNotification() const = 0;
    virtual void SetDeliveredCallback(Delivered callback) = 0;

    static LocalNotifications& Current();
    static void Use(std::unique_ptr<LocalNotifications> service);
};

class ScriptedLocalNotifications : public LocalNotifications {
public:
    std::vector<NotificationChannel> Channels;
    // Scheduled and not yet delivered, by id.
    std::map<int, DeliveredNotification> Scheduled;
    // Delivered and still in the tray.
    std::map<int, DeliveredNotification> Displayed;
    std::vector<int> Cancelled;
    std::vector<int> Dismissed;
    std::optional<DeliveredNotification> OpenedBy;
    int NextAssignedId = 1000;

    void RegisterChannel(const NotificationChannel& channel) override { Channels.push_back(channel); }
    int Schedule(const PhoneNotification& notification, const std::string& channel, std::optional<int> id) override;
    void Cancel(int id) override;
    void Dismiss(int id) override;
    void CancelAll() override;
    void DismissAll() override;
    std::optional<DeliveredNotification> LastOpenedNotification() const override { return OpenedBy; }
    void SetDeliveredCallback(Delivered callback) override { delivered = std::move(callback); }

    // Moves every notification due by `nowUtcMillis` to the tray and reports it.
    void DeliverDue(int64_t nowUtcMillis);

private:
    Delivered delivered;
};

}  // namespace tolvan::platform
