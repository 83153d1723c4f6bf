/*
 * Adapts the phone's notification record to the game's interface, with most properties read from
 * and written to the record directly. The id, the channel and the exact delivery time are kept
 * beside it, because they are passed separately or need a finer unit. The platform adapter reads
 * the record when it schedules and then marks the object as scheduled.
 */
#pragma once

// The phone platform's notification: the phone's record, the optional id and the channel
// it is posted on, which is also its group. Subtitles are not supported.

#include <string>

#include "platform/LocalNotifications.h"
#include "services/notifications/IGameNotification.h"
#include "services/notifications/NotificationTime.h"

namespace tolvan {

class AndroidGameNotification : public IGameNotification {
public:
    explicit AndroidGameNotification(std::string channel = {}) : DeliveredChannel(std::move(channel)) {}
    // The notification whose tap opened the app.
    explicit AndroidGameNotification(const platform::DeliveredNotification& delivered)
        : record(delivered.Record), id(delivered.Id), DeliveredChannel(delivered.Channel) {
        // The ticks are rebuilt from the phone's milliseconds, so they are no finer than that;
        // without a fire time the delivery time stays empty.
        if (record.FireTimeUtcMillis) deliveryTicks = NotificationTime::FromUnixMillis(*record.FireTimeUtcMillis);
    }

    std::optional<int> Id() const override { return id; }
    void SetId(std::optional<int> value) override { id = value; }
    std::string Title() const override { return record.Title; }
    void SetTitle(std::string title) override { record.Title = std::move(title); }
    std::string Body() const override { return record.Text; }
    void SetBody(std::string body) override { record.Text = std::move(body); }
    std::string Subtitle() const override { return {}; }
    void SetSubtitle(std::string) override {}
    std::string Group() const override { return DeliveredChannel; }
    void SetGroup(std::string group) override { DeliveredChannel = std::move(group); }
    std::optional<int> BadgeNumber() const override { return record.BadgeNumber; }
    void SetBadgeNumber(std::optional<int> badge) override { record.BadgeNumber = badge; }
    std::optional<int64_t> DeliveryTime() const override { return deliveryTicks; }
    // The phone counts in milliseconds; the ticks are kept whole for the pending list's file.
    void SetDeliveryTime(std::optional<int64_t> utcTicks) override {
        deliveryTicks = utcTicks;
        // Cleared first, so that setting an empty time also removes the fire time from the phone's
        // record.
        record.FireTimeUtcMillis.reset();
        if (utcTicks) record.FireTimeUtcMillis = NotificationTime::ToUnixMillis(*utcTicks);
    }
    bool Scheduled() const override { return scheduled; }
    std::string SmallIcon() const override { return record.SmallIcon; }
    void SetSmallIcon(std::string icon) override { record.SmallIcon = std::move(icon); }
    std::string LargeIcon() const override { return record.LargeIcon; }
    void SetLargeIcon(std::string icon) override { record.LargeIcon = std::move(icon); }

    // There is no way back to unscheduled: the manager skips marked notifications when it hands
    // over its queue, which keeps one object from being posted twice.
    void OnScheduled() { scheduled = true; }
    const platform::PhoneNotification& Record() const { return record; }

private:
    platform::PhoneNotification record;
    std::optional<int> id;
    std::optional<int64_t> deliveryTicks;

public:
    // Passed to the phone next to the record when scheduling, so changing the group before that
    // changes the channel used.
    std::string DeliveredChannel;

private:
    bool scheduled = false;
};

}  // namespace tolvan
