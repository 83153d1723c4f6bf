#pragma once

// Schedules the device's local notifications that call the player back to the farm, in
// seven groups the player switches in the settings; `Game.NativeNotifications` while it
// lives. Each rule schedules at now plus the longer of its duration and its minimum, and
// no two pending notifications come closer than `minSecondsBetweenNotifications`.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/notifications/GameNotificationsManager.h"
#include "services/notifications/NotificationTriggerData.h"

namespace tolvan {

namespace protocol {
class CargoModule;
}
struct EnergyChangeData;

class TolvanNotificationsManager : public GameNotificationsManager {
public:
    static void RegisterType();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetNotificationGeneralEnabled(bool enabled);
    void SetNotificationCargoboardReturnedEnabled(bool enabled);
    void SetNotificationBuildingFinishedEnabled(bool enabled);
    void SetNotificationEnergyRefilledEnabled(bool enabled);
    void SetNotificationProductionReadyEnabled(bool enabled);
    void SetNotificationCraftingReadyEnabled(bool enabled);
    void SetNotificationCropsReadyEnabled(bool enabled);

    void ScheduleFirstLoginNotification();
    void CancelFirstLoginNotification();

    std::optional<PendingNotification> ScheduleNotificationLimited(std::shared_ptr<IGameNotification> notification);
    bool IsLimitReachedAtDeliveryTime(int64_t deliveryTimeUtcTicks) const;
    // Now (device clock, UTC ticks) plus the longer of the two spans (ms).
    static int64_t GetTimeInFuture(int64_t durationMillis, int64_t minimumMillis);
    std::shared_ptr<IGameNotification> GetLastNotification() const;
    bool IsSubscribed(NotificationGroup group) const;
    // A static accessor nothing sets: it logs an error and gives nothing. The client reaches
    // the manager through Game.NativeNotifications.
    static TolvanNotificationsManager* Instance();
    // How energy comes back now: the energy record's values once the design data is there.
    EnergyRestoreRule CurrentEnergyRule() const;

    // The event handlers of the rules.
    void OnCargoFilled(const protocol::CargoModule& cargo);
    void OnBuildDurationRunning(const BuildDurationData& build);
    void OnBuildDurationSkipped(int32_t buildingDescId);
    void OnEnergySet(const EnergyChangeData& energy);
    void OnProductionStarted(const ProductionStartedData& production);
    void OnProductionFinished(const std::vector<int32_t>& ready);
    void OnCraftingUpdate(const CraftingUpdateData& crafting);
    void OnCropPlanted(const CropPlantedData& crop);
    void OnPlotReadyToHarvest(int32_t stateDescId);

    // Configured on the manager's object: 0 means no spacing.
    int minSecondsBetweenNotifications = 300;
    // How energy comes back while no energy record is loaded.
    EnergyRestoreRule energyRule{130022, 1, 180000};

    // Whether each group's handlers listen on the event bus (General has none).
    bool isCargoboardReturnedSubscribed = false;
    bool isBuildingFinishedSubscribed = false;
    bool isEnergyRefilledSubscribed = false;
    bool isProductionReadySubscribed = false;
    bool isCraftingReadySubscribed = false;
    bool isCropsReadySubscribed = false;

private:
    void SetGroup(NotificationGroup group, bool enabled);
    void Subscribe(NotificationGroup group, bool subscribe);
    void ScheduleRule(NotificationGroup group, int id, const std::string& titleKey, const std::string& textKey,
                      int64_t deliveryTime, const std::string& buildingName = {});
    bool* SubscribedFlag(NotificationGroup group);

    static TolvanNotificationsManager* instance;
};

}  // namespace tolvan
