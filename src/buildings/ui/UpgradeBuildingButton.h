#pragma once

// The upgrade button of windows that offer a building's upgrade: it says why an upgrade is
// not possible (no building, last tier, the level it waits for) with a tooltip, and
// otherwise opens the building-upgrade window on that building. Inside a building's own
// window it sets itself up with that building when it shows.

#include "buildings/UpgradableBuildingView.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class UpgradeBuildingButton : public TolvanButton {
public:
    static constexpr const char* UiIdentifier = "BuildingUpgrade.OpenButton";

    engine::Handle<UpgradableBuildingView> upgradableBuildingView;

    // Registers "Tolvan.UpgradeBuildingButton" (once).
    static void RegisterType();

    void Awake() override;
    void OnEnable() override;
    void Setup(UpgradableBuildingView* view);
    // The tap: the upgrade window on the building, and the interaction posted.
    void OpenUpgradeWindow();

private:
    void ShowState(std::string label, bool enabled, std::string tooltipHeader, std::string tooltipBody);
    bool listening = false;
};

}  // namespace tolvan
