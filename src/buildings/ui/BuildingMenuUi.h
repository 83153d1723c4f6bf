#pragma once

// The build menu: the window from which the player picks a new building and which pays for
// every copy placed. Its tabs screen shows one tab per building category of the current
// scene group's menu record; a tab's buildings screen lists that category's buildings, new
// ones first. A building chosen in it starts placement mode once the menu has closed; each
// confirmation takes a copy from the stash, else pays the build price, else offers the
// missing part for premium currency, and then sends the place request.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "buildings/placement/PlacementConfirmData.h"
#include "core/collections/Cache.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "ui/kernel/BaseUiElement.h"
#include "world/desc/DescIndex.h"
#include "world/records/UnlockDesc.h"

namespace tolvan {

class BuildMenuDesc;
class BuildingDesc;
class BuildingMenuEntryUi;
class BuildingMenuTab;
class DesignDB;
class TolvanButton;
class TolvanText;

class BuildingMenuUi : public BaseUiElement {
public:
    static constexpr const char* EntryUiIdentifierPrefix = "BuildMenu.Building.";
    // The list fills this many entries at once before it waits between entries.
    static constexpr int EntriesWithoutWait = 5;
    static constexpr float SpawnWaitSeconds = 0.1f;
    static constexpr float FirstOpeningDelay = 0.2f;

    using TabList = std::vector<std::pair<int32_t, std::vector<std::shared_ptr<BuildingDesc>>>>;

    static void RegisterType();

    engine::Handle<engine::Transform> buildingEntriesParent;
    engine::Handle<engine::Transform> tabsParent;
    engine::Handle<TolvanButton> closeButton;
    engine::Handle<TolvanButton> backButton;
    engine::Handle<engine::Transform> customBackgroundParent;
    engine::Handle<TolvanText> coinCurrencyAmount;
    engine::Handle<TolvanButton> coinCurrencyBuyBtn;
    engine::Handle<TolvanText> gemCurrencyAmount;
    engine::Handle<TolvanButton> gemCurrencyBuyBtn;
    engine::Handle<engine::GameObject> buildingScrollRect;
    // Inactive children of the template, copied per entry and per tab.
    engine::Handle<BuildingMenuEntryUi> buildingEntryTemplate;
    engine::Handle<BuildingMenuTab> tabTemplate;
    engine::Handle<engine::GameObject> tabScreen;
    engine::Handle<engine::GameObject> buildingsScreen;
    engine::Handle<engine::GameObject> farmTab;
    engine::Handle<engine::GameObject> villageTab;

    std::vector<engine::Handle<BuildingMenuEntryUi>> activeMenuEntries;
    // The tabs in order of first sight, each with its buildings.
    TabList uniqueTabs;
    std::shared_ptr<BuildMenuDesc> buildMenuDesc;
    int32_t lastSelectedTabIndex = -1;
    bool isBuildingsDataLoaded = false;
    bool shouldShowTabsScreen = true;
    std::shared_ptr<BuildingDesc> preselectedBuilding;
    bool isTutorialBuildingLimitInEffect = false;

    // The new-building test: the building's limit grew since the menu last showed it and
    // another copy may still be built.
    static bool ShouldDisplayNotification(const BuildingDesc& buildingDesc);
    // Records the limit the menu shows now, keeping the tapped marker.
    static void UpdateNotificationBuildingProgression(const BuildingDesc& buildingDesc);

    void Open() override;
    void Close() override;
    void OpenWithBuilding(std::shared_ptr<BuildingDesc> buildingDesc);
    void SelectCategory(int32_t tabIndex, bool forceRefresh);
    void BackToTabsScreen();
    void ShowHideTabsScreen(bool show);
    void ShowHideBuildingsScreen(bool show);
    std::vector<std::shared_ptr<BuildingDesc>>* GetTabBuildings(int32_t tabIndex);
    TabList FindUniqueTabs(const std::vector<DescIndex>& tabBuildings);
    void UpdateTabNotifications();
    void UpdateEntriesUnlock();
    void OnBuildingMenuEntryButtonDown(BuildingMenuEntryUi& entry);

    // Starts placement mode with the building's first variant (what an entry's tap does
    // once the menu has closed); a building without variants cannot be placed.
    static bool BeginPlacement(const BuildingDesc& buildingDesc);
    // The confirm callback handed to placement mode.
    static void OnPlacementConfirmed(const PlacementConfirmData& data);
    static void SendPlaceRequest(const PlacementConfirmData& data, bool substituteWithRc);

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnShowCallback(BaseUiElement* element) override;
    void OnCloseCallback(BaseUiElement* element) override;

private:
    void OpeningStep();
    void LoadMenu();
    void SetupCategories();
    void OnTabTapped(int32_t tabIndex);
    engine::Routine SpawnEntries(std::vector<std::shared_ptr<BuildingDesc>> buildings);
    void AddBuildingEntry(const std::shared_ptr<BuildingDesc>& desc, const std::optional<UnlockInfo>& unlockInfo,
                          int32_t variant);
    void RecycleEntries();
    void RefreshEntries();
    void WriteCurrencies();
    void OpenShop(bool gems);
    void OnEntriesCountChanged();
    void OnEntriesStashChanged();
    BuildingMenuEntryUi* TakeEntry();
    Cache<engine::Handle<BuildingMenuEntryUi>>& Pool();
    engine::Handle<BuildingMenuEntryUi> MakeEntry();

    std::shared_ptr<BuildingDesc> buildingDescToEnterPlacementModeWith;
    int32_t buildingVariantToEnterPlacementModeWith = 0;
    // The rows, recycled under the inactive pool root; made on the first selection.
    std::optional<Cache<engine::Handle<BuildingMenuEntryUi>>> buildingMenuObjectPool;
    // The building of the row being made or reused.
    std::shared_ptr<BuildingDesc> nextBuildingDesc;
    engine::Handle<engine::GameObject> buildMenuObjectPoolRoot;
    engine::RoutineHandle spawningRoutine;
    engine::Handle<engine::GameObject> customBackground;
};

}  // namespace tolvan
