#pragma once

// What scene travel needs of the screens, popups and analytics: the loading screen (shown
// and hidden around a scene change), the notification popup that asks before leaving an
// expedition, and the travel reports. The components that own them connect here; while
// one is not connected, travel goes on without it (no screen means nothing blocks and
// nothing is transitioning).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tolvan {

struct NotificationPopupRequest {
    std::string HeaderKey;
    std::string BodyKey;
    std::string CancelKey;   // red button, no action
    std::string ConfirmKey;  // blue button
    std::function<void()> OnConfirm;
};

struct TravelServices {
    // The loading screen exists, is active and is not fading out.
    std::function<bool()> IsLoadingScreenBlocking;
    // Its show or hide transition is running.
    std::function<bool()> IsLoadingScreenTransitioning;
    // Shows it (not only for assets); `onShown` runs when the show transition has ended.
    std::function<void(std::function<void()> onShown)> ShowLoadingScreen;
    // Hides it; `onHidden` runs when the hide transition has ended.
    std::function<void(std::function<void()> onHidden)> HideLoadingScreen;
    std::function<void(NotificationPopupRequest)> OpenNotificationPopup;
    // Analytics: the scene group's record name, the travel method and the friend.
    std::function<void(const std::string& sceneGroupName, const std::string& travelMethod,
                       std::optional<int64_t> friendPlayerId)>
        TrackTravel;
    std::function<void(float seconds)> TrackSceneLoadDuration;

    static TravelServices& Instance() {
        static TravelServices services;
        return services;
    }
};

}  // namespace tolvan
