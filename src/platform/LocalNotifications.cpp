#include "platform/LocalNotifications.h"

#include <utility>

#include "engine/app/Log.h"

namespace tolvan::platform {

namespace {
std::unique_ptr<LocalNotifications>& Slot() {
    static std::unique_ptr<LocalNotifications> service;
    return service;
}
}  // namespace

LocalNotifications& LocalNotifications::Current() {
    if (!Slot()) Slot() = std::make_unique<ScriptedLocalNotifications>();
    return *Slot();
}

void LocalNotifications::Use(std::unique_ptr<LocalNotifications> service) { Slot() = std::move(service); }

int ScriptedLocalNotifications::Schedule(const PhoneNotification& notification, const std::string& channel,
                                         std::optional<int> id) {
    if (!notification.FireTimeUtcMillis) {
        engine::Debug::LogError("LocalNotifications: a notification without a valid fire time is refused");
        return -1;
    }
    // A caller's id leaves the counter alone; from its default the counter gives 1000, then 1001.
    // An id that is already scheduled is replaced.
    const int assigned = id ? *id : NextAssignedId++;
    Scheduled[assigned] = DeliveredNotification{notification, assigned, channel};
    return assigned;
}

void ScriptedLocalNotifications::Cancel(int id) {
    Cancelled.push_back(id);
    Scheduled.erase(id);
}

void ScriptedLocalNotifications::Dismiss(int id) {
    Dismissed.push_back(id);
    Displayed.erase(id);
}

void ScriptedLocalNotifications::CancelAll() {
    for (const auto& [id, n] : Scheduled) Cancelled.push_back(id);
    Scheduled.clear();
}

void ScriptedLocalNotifications::DismissAll() {
    for (const auto& [id, n] : Displayed) Dismissed.push_back(id);
    Displayed.clear();
}

void ScriptedLocalNotifications::DeliverDue(int64_t nowUtcMillis) {
    std::vector<DeliveredNotification> due;
    for (auto it = Scheduled.begin(); it != Scheduled.end();) {
        if (it->second.Record.FireTimeUtcMillis.value_or(0) <= nowUtcMillis) {
            due.push_back(it->second);
            it = Scheduled.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks run after the scan, so one that schedules or cancels cannot invalidate the
    // iterator above.
    for (const DeliveredNotification& n : due) {
        Displayed[n.Id] = n;
        if (delivered) delivered(n);
    }
}

}  // namespace tolvan::platform
