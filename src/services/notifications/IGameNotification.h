#pragma once

// One local notification as the game sees it. Delivery times are device-clock instants in
// UTC ticks (NotificationTime): the device's local time is that instant shown in its time zone.

#include <cstdint>
#include <optional>
#include <string>

namespace tolvan {

class IGameNotification {
public:
    virtual ~IGameNotification() = default;
    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> id) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(std::string body) = 0;
    virtual std::string Subtitle() const = 0;
    virtual void SetSubtitle(std::string subtitle) = 0;
    virtual std::string Group() const = 0;
    virtual void SetGroup(std::string group) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> badge) = 0;
    virtual std::optional<int64_t> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<int64_t> utcTicks) = 0;
    // Handed to the phone.
    virtual bool Scheduled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(std::string icon) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(std::string icon) = 0;
};

}  // namespace tolvan
