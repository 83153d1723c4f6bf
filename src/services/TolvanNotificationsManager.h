/*
 * Holds one on/off flag per notification group, written by its setter and readable directly as a
 * public field. The setters only store the value; they neither schedule nor cancel anything
 * themselves.
 */
#pragma once

#include "engine/scene/Component.h"

namespace tolvan {

// Schedules the device's local notifications; `Game.NativeNotifications` while it lives.
// Each switch turns one notification group on or off.
class TolvanNotificationsManager : public engine::Component {
public:
    void Awake() override;

    // Stored next to the group flags without changing them: switching this off leaves, for
    // example, cropsReadyEnabled as it was.
    void SetNotificationGeneralEnabled(bool enabled) { generalEnabled = enabled; }
    void SetNotificationCargoboardReturnedEnabled(bool enabled) { cargoboardReturnedEnabled = enabled; }
    void SetNotificationBuildingFinishedEnabled(bool enabled) { buildingFinishedEnabled = enabled; }
    void SetNotificationEnergyRefilledEnabled(bool enabled) { energyRefilledEnabled = enabled; }
    void SetNotificationProductionReadyEnabled(bool enabled) { productionReadyEnabled = enabled; }
    void SetNotificationCraftingReadyEnabled(bool enabled) { craftingReadyEnabled = enabled; }
    void SetNotificationCropsReadyEnabled(bool enabled) { cropsReadyEnabled = enabled; }

    // Every flag starts off, so a group reads as disabled until its setter is called with true.
    bool generalEnabled = false;
    bool cargoboardReturnedEnabled = false;
    bool buildingFinishedEnabled = false;
    bool energyRefilledEnabled = false;
    bool productionReadyEnabled = false;
    bool craftingReadyEnabled = false;
    bool cropsReadyEnabled = false;
};

}  // namespace tolvan
