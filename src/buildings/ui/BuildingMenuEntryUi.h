#pragma once

// One row of the build menu's buildings screen: the building's icon and name, its owned
// count against its limit, the cost of the next copy (or "free"), the copies waiting in the
// stash, or the level at which it unlocks. Its button starts the building's placement when
// it may be built.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"
#include "world/records/UnlockDesc.h"

namespace tolvan {

class BuildingDesc;
class IconTextContainer;
class NotificationBadge;
class TolvanButton;
class TolvanText;

class BuildingMenuEntryUi : public BaseUi {
public:
    static constexpr float DefaultIconSize = 128.0f;

    // Registers "Tolvan.BuildingMenuEntryUi" (once).
    static void RegisterType();

    engine::Handle<engine::Image> buildingIcon;
    engine::Handle<engine::Image> buildingBaseIcon;
    engine::Color currencyAvailableColor = engine::Color::white;
    engine::Handle<TolvanText> buildingName;
    engine::Handle<TolvanText> buildingCount;
    engine::Handle<engine::GameObject> costContainerObject;
    std::vector<engine::Handle<IconTextContainer>> costContainers;
    engine::Handle<engine::GameObject> lockObject;
    engine::Handle<TolvanText> lockLevel;
    engine::Handle<TolvanText> stashIndicator;
    engine::Handle<engine::GameObject> villageScoreIndicator;
    engine::Handle<TolvanButton> button;
    engine::Handle<NotificationBadge> badge;

    std::shared_ptr<const ::tolvan::BuildingDesc> BuildingDesc;
    int32_t BuildingVariant = 0;
    bool isLocked = false;
    bool showVillagePointsInBuildMenu = false;
    int32_t currentBuildingCount = 0;

    bool IsWithinBuildLimit() const;
    bool IsBuildable() const { return IsWithinBuildLimit() && !isLocked; }

    void SetupEntry(const std::optional<UnlockInfo>& unlockInfo, int32_t buildingVariant, bool showVillagePoints);
    void UpdateCost();
    void UpdateUnlockInfo(const std::optional<UnlockInfo>& unlockInfo);
    void UpdateStashCount();
    void UpdateBuildingCount();

private:
    void ShowIcon();
    void SetCostShown(bool shown);
    bool StashShown() const;
};

}  // namespace tolvan
