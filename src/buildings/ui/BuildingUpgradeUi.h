#pragma once

// The building-upgrade window: one upgradable building's next tier (picture, name and the
// level it reaches, the stat it raises, one row per resource of its cost) with a button
// that pays every unpaid resource at once. It cycles through the scene's buildings that
// can be upgraded now, storage buildings first, then by the level their tier asked for.
// Nothing is predicted: the rows follow the server's answers, and an answer with another
// tier for the shown building closes the window.

#include <cstdint>
#include <string>
#include <vector>

#include "buildings/UpgradableBuildingView.h"
#include "buildings/records/BuildingTier.h"
#include "buildings/ui/CyclerWindow.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

namespace protocol {
class BuildingUpgradeResponseModule;
}

class BuildingUpgradeElementUi;

class BuildingUpgradeUi : public CyclerWindow<engine::Handle<UpgradableBuildingView>> {
public:
    using Element = engine::Handle<UpgradableBuildingView>;

    static constexpr const char* ConfirmButtonUiIdentifier = "BuildingUpgrade.UpgradeButton";
    static constexpr const char* SubstitutionHeaderKey = "popup.confirmpurchasesubstitution.buildingupgrade.header";
    static constexpr const char* SubstitutionMessageKey = "popup.confirmpurchasesubstitution.buildingupgrade.message";
    static constexpr const char* SubstitutionCancelKey = "popup.confirmpurchasesubstitution.buildingupgrade.cancel";

    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanButton> upgradeButton;
    engine::Handle<engine::Image> buildingPreview;
    engine::Handle<TolvanText> buildingLabel;
    engine::Handle<engine::GameObject> statsContainer;
    engine::Handle<TolvanText> statsDescriptionLabel;
    engine::Handle<TolvanText> currentStatsLabel;
    engine::Handle<TolvanText> upgradedStatsLabel;
    std::vector<engine::Handle<BuildingUpgradeElementUi>> requirements;
    Element buildingView;
    int32_t upgradeTier = 0;

    // Registers "Tolvan.BuildingUpgradeUi" (once).
    static void RegisterType();

    void Open() override;
    void UpgradeBuilding();
    void ConfirmUpgrade(const std::vector<DescAmount>& unpaidEntries);
    bool IsResourcePaid(int32_t descId) const;
    int32_t GetCurrentValue(BuildingUpgradeStat stat) const;
    static int32_t GetStatSortingValue(BuildingUpgradeStat stat) { return stat == BuildingUpgradeStat::STORAGE_CAPACITY ? 0 : 1; }
    void UpdateState(const protocol::BuildingUpgradeResponseModule& data);

protected:
    void DisplayWindow(const Element& element) override;
    // The scene's upgradable buildings that can be upgraded now, storage first, then by the
    // minimum level of their current tier.
    void FilterAndSort() override;
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    // The next tier of the shown building; null without one.
    const BuildingTier* NextTier() const;
    void ShowPicture(const UpgradableBuildingView& view);
    void ShowStats(const UpgradableBuildingDesc& desc);
};

}  // namespace tolvan
