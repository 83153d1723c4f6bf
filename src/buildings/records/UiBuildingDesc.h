#pragma once

#include <cstdint>
#include <string>

#include "buildings/records/BuildingDesc.h"

namespace tolvan {

// A building that is a door into a window or a full-screen UI scene.
class UiBuildingDesc : public BuildingDesc {
public:
    // Handed to the window the building opens.
    int32_t UiDescId = 0;
    // A scene loaded additively as a full-screen UI.
    std::string FullscreenUiSceneToShow;
    engine::Template WindowUiToShow;
    engine::Template CustomBubbleOverride;
    // A tap opens the UI without walking there.
    bool isInteractingImmediately = false;
    bool isInteractableOnFriendsFarm = false;
    // The registered name of the building's data model kind.
    std::string DataModelType;

    std::string ViewType() const override { return "Tolvan.UiBuildingView"; }
    const engine::Template* CustomBubble() const override {
        return CustomBubbleOverride.empty() ? nullptr : &CustomBubbleOverride;
    }

    bool HasFullscreenUiSceneToShow() const { return !FullscreenUiSceneToShow.empty(); }
    bool HasWindowUiToShow() const { return !WindowUiToShow.empty(); }
};

}  // namespace tolvan
