#pragma once

// Every key the client keeps in the engine's preference store, in one place. The player
// settings themselves are stored as "tolvan.playerId<id>.<setting key>" (GameSettings);
// the keys here are written and read by their own features.

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvan {

struct PreferenceKeys {
    // string: the chosen language code (Loca).
    static constexpr std::string_view Language = "tolvan.language";
    // string: the AuthProvider member name of the last sign-in ("guest", "sas", "facebook",
    // "gamecenter", "googleplaygames"); missing or unknown counts as "guest".
    static constexpr std::string_view SocialPlatform = "tolvan.socialplatform";
    // string: a guest id an earlier installation left here; the id itself lives in the
    // protected credential store.
    static constexpr std::string_view DeviceId = "tolvan.device.id";
    // The prefix of the per-player setting keys.
    static constexpr std::string_view PlayerSettingsPrefix = "tolvan.playerId";
    // The value stored under NewsRead(id) once that news item has been read.
    static constexpr std::string_view NewsReadValue = "Read";

    // string "Read": the news item has been read.
    static std::string NewsRead(std::int64_t newsId) { return "tolvan.news." + std::to_string(newsId); }
    // integer: how many of that friend's cargo help requests the player has seen (the bare
    // player id, without prefix).
    static std::string SeenHelpRequests(std::int64_t friendPlayerId) { return std::to_string(friendPlayerId); }
};

}  // namespace tolvan
