/*
 * Describes a notification channel through its id, its texts and its behaviour settings.
 */
#pragma once

#include <string>
#include <vector>

namespace tolvan {

// The values are cast to int and passed to the phone, so the numbers matter and must not be
// renumbered; 1 is left out on purpose of that mapping.
enum class NotificationStyle : int { None = 0, NoSound = 2, Default = 3, Popup = 4 };
enum class PrivacyMode : int { Secret = -1, Private = 0, Public = 1 };

// A channel the notification manager registers with the phone.
struct GameNotificationChannel {
    // The remaining settings start from the defaults below and have to be changed before the
    // channel is registered.
    GameNotificationChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern;
};

}  // namespace tolvan
