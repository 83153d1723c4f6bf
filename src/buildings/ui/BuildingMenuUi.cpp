/*
 * Runs the build menu from opening to the start of placement. Open schedules OpeningStep, which on
 * its first run loads the scene's menu record, groups its buildings into uniqueTabs and creates
 * the tab buttons; later openings reuse them. Tapping a tab or opening with a preselected building
 * selects a category and swaps the tabs screen for the buildings screen. Close resets both
 * screens, and OnCloseCallback then starts placement if a building was chosen. Deferred callbacks
 * hold a Handle to the menu and do nothing once it is gone.
 */
#include "buildings/ui/BuildingMenuUi.h"

#include <algorithm>
#include <string>

#include "buildings/placement/PlacementHandler.h"
#include "buildings/records/BuildMenuDesc.h"
#include "buildings/records/BuildingDesc.h"
#include "buildings/ui/BuildingMenuEntryUi.h"
#include "buildings/ui/BuildingMenuTab.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "economy/ui/ShopUi.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/assets/AssetManager.h"
#include "world/design/DesignDB.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

// Record ids used by WriteCurrencies to look up the owned amounts.
constexpr int32_t kCoinsDescId = 50001;
constexpr int32_t kGemsDescId = 50002;

// While only the tutorial's assets are required, the first tabs offer a few buildings.
int TutorialTabCapacity(int32_t tabIndex) {
    // The result is the number of buildings a tab may keep; a tab with 0 still exists but stays
    // empty.
    if (tabIndex == 0 || tabIndex == 5) return 1;
    if (tabIndex == 1) return 2;
    return 0;
}

}  // namespace

void BuildingMenuUi::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        BuildingMenuEntryUi::RegisterType();
        BuildingMenuTab::RegisterType();
        engine::TypeRegistry::Register<BuildingMenuUi>("Tolvan.BuildingMenuUi")
            .Base<BaseUiElement>()
            .Field("buildingEntriesParent", &BuildingMenuUi::buildingEntriesParent)
            .Field("tabsParent", &BuildingMenuUi::tabsParent)
            .Field("closeButton", &BuildingMenuUi::closeButton)
            .Field("backButton", &BuildingMenuUi::backButton)
            .Field("customBackgroundParent", &BuildingMenuUi::customBackgroundParent)
            .Field("coinCurrencyAmount", &BuildingMenuUi::coinCurrencyAmount)
            .Field("coinCurrencyBuyBtn", &BuildingMenuUi::coinCurrencyBuyBtn)
            .Field("gemCurrencyAmount", &BuildingMenuUi::gemCurrencyAmount)
            .Field("gemCurrencyBuyBtn", &BuildingMenuUi::gemCurrencyBuyBtn)
            .Field("buildingScrollRect", &BuildingMenuUi::buildingScrollRect)
            .Field("buildingEntryTemplate", &BuildingMenuUi::buildingEntryTemplate)
            .Field("tabTemplate", &BuildingMenuUi::tabTemplate)
            .Field("tabScreen", &BuildingMenuUi::tabScreen)
            .Field("buildingsScreen", &BuildingMenuUi::buildingsScreen)
            .Field("farmTab", &BuildingMenuUi::farmTab)
            .Field("villageTab", &BuildingMenuUi::villageTab);
        return true;
    }();
    (void)registered;
}

void BuildingMenuUi::OnCreate() {
    BaseUiElement::OnCreate();
    const engine::Handle<BuildingMenuUi> self(this);
    // Turns a member function into a button listener. It captures a Handle instead of this, so a
    // press after the menu is destroyed does nothing. Close is virtual and is still dispatched as
    // such through the member pointer.
    const auto on = [self](void (BuildingMenuUi::*action)()) {
        return [self, action] {
            if (BuildingMenuUi* menu = self.Get()) (menu->*action)();
        };
    };
    if (closeButton) closeButton->AddListener(on(&BuildingMenuUi::Close));
    if (backButton) backButton->AddListener(on(&BuildingMenuUi::BackToTabsScreen));
    if (coinCurrencyBuyBtn)
        coinCurrencyBuyBtn->AddListener([self] {
            if (BuildingMenuUi* menu = self.Get()) menu->OpenShop(false);
        });
    if (gemCurrencyBuyBtn)
        gemCurrencyBuyBtn->AddListener([self] {
            if (BuildingMenuUi* menu = self.Get()) menu->OpenShop(true);
        });
    engine::GameObject* poolRoot = engine::GameObject::CreateWithRectTransform("BuildMenuObjectPool", transform());
    // Rows parked under this root stay hidden because the root itself is inactive.
    poolRoot->SetActive(false);
    buildMenuObjectPoolRoot = poolRoot;
}

void BuildingMenuUi::OnSubscribe() {
    BaseUiElement::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::InventoryUnlockUpdated>(this, &BuildingMenuUi::UpdateEntriesUnlock);
    Game::EventBus().Listen<TolvanEvent::OnBuildingCountUpdated>(this, &BuildingMenuUi::OnEntriesCountChanged);
    Game::EventBus().Listen<TolvanEvent::OnStashUpdated>(this, &BuildingMenuUi::OnEntriesStashChanged);
}

void BuildingMenuUi::OnUnsubscribe() {
    // Each listener added in OnSubscribe is removed here, in reverse to the base call: the base
    // subscribes first and unsubscribes last.
    Game::EventBus().Unlisten<TolvanEvent::InventoryUnlockUpdated>(this, &BuildingMenuUi::UpdateEntriesUnlock);
    Game::EventBus().Unlisten<TolvanEvent::OnBuildingCountUpdated>(this, &BuildingMenuUi::OnEntriesCountChanged);
    Game::EventBus().Unlisten<TolvanEvent::OnStashUpdated>(this, &BuildingMenuUi::OnEntriesStashChanged);
    BaseUiElement::OnUnsubscribe();
}

void BuildingMenuUi::Open() {
    UiManager* ui = Game::UI().Get();
    if (ui != nullptr) ui->ToggleHud(false);
    shouldShowTabsScreen = true;
    // The tab lists were cut short for the tutorial, so they are built again once all assets are
    // loaded.
    if (isTutorialBuildingLimitInEffect && AssetManager::Instance().IsStageLoaded(AssetStage::All)) {
        // Cleared before the rebuild because FindUniqueTabs sets it again if it still has to drop
        // buildings, and the next Open then tries once more.
        isTutorialBuildingLimitInEffect = false;
        LoadMenu();
        if (buildMenuDesc != nullptr) uniqueTabs = FindUniqueTabs(buildMenuDesc->tabBuildings);
    }
    const engine::Handle<BuildingMenuUi> self(this);
    const auto step = [self] {
        if (BuildingMenuUi* menu = self.Get()) menu->OpeningStep();
    };
    // The first opening waits FirstOpeningDelay before the loading work in OpeningStep; later ones
    // pass a delay of 0. Without a UiManager the step runs at once.
    if (ui != nullptr) ui->AddTimeDelayedAction(step, isBuildingsDataLoaded ? 0.0f : FirstOpeningDelay, true);
    else step();
    // The background is created once and kept for later openings; SetAsLastSibling puts it after
    // its siblings.
    if (!customBackground && buildMenuDesc != nullptr && !buildMenuDesc->backgroundTemplate.empty() &&
        customBackgroundParent) {
        engine::GameObject* background = engine::Object::Instantiate(buildMenuDesc->backgroundTemplate,
                                                                     customBackgroundParent.Get());
        if (background != nullptr) background->transform()->SetAsLastSibling();
        customBackground = background;
    }
}

void BuildingMenuUi::LoadMenu() {
    const SceneView* level = Game::GameLevel().Get();
    DesignDB* designs = GetDesignDb();
    const int32_t menuId = level != nullptr && level->SceneGroupDesc_ != nullptr ? level->SceneGroupDesc_->buildMenuDescId : 0;
    // Without a level the id is 0. If no record is found, buildMenuDesc stays null, the tab list
    // is empty and SetupCategories creates no tabs.
    buildMenuDesc = designs != nullptr ? designs->GetById<BuildMenuDesc>(menuId) : nullptr;
    if (buildMenuDesc == nullptr)
        engine::Debug::LogError("BuildingMenuUi: the scene has no build menu (record " + std::to_string(menuId) + ")");
}

void BuildingMenuUi::OpeningStep() {
    // Runs once per menu. uniqueTabs has to be filled before SetupCategories, which skips every
    // icon whose tab is not in it.
    if (!isBuildingsDataLoaded) {
        LoadMenu();
        uniqueTabs = buildMenuDesc != nullptr ? FindUniqueTabs(buildMenuDesc->tabBuildings) : TabList();
        SetupCategories();
        isBuildingsDataLoaded = true;
    }
    // Comes after the loading because OnShowCallback searches uniqueTabs for the preselected
    // building.
    BaseUiElement::Open();
    WriteCurrencies();
    RefreshEntries();
    UpdateTabNotifications();
    const SceneView* level = Game::GameLevel().Get();
    Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(
        std::string(level != nullptr && level->IsAnyFarm() ? "BuildingMenu" : "BuildingMenuAZ"));
    // From here on a tapped tab switches to its buildings screen; see OnTabTapped.
    shouldShowTabsScreen = false;
}

void BuildingMenuUi::OnShowCallback(BaseUiElement* element) {
    BaseUiElement::OnShowCallback(element);
    if (preselectedBuilding == nullptr) return;
    for (const auto& [tabIndex, buildings] : uniqueTabs) {
        for (const std::shared_ptr<BuildingDesc>& building : buildings) {
            // Compares pointers, not ids, so the preselected building has to be the same object
            // that the design database returned for the tab. If it is listed in several tabs, the
            // first one wins.
            if (building != preselectedBuilding) continue;
            shouldShowTabsScreen = false;
            SelectCategory(tabIndex, true);
            ShowHideBuildingsScreen(true);
            ShowHideTabsScreen(false);
            return;
        }
    }
    engine::Debug::LogError("BuildingMenuUi could not find tab for buildingDesc '" + preselectedBuilding->name + "'");
}

void BuildingMenuUi::OpenWithBuilding(std::shared_ptr<BuildingDesc> buildingDesc) {
    // Set before Open, since OnShowCallback reads it and Open can run the opening step at once.
    preselectedBuilding = std::move(buildingDesc);
    Open();
}

void BuildingMenuUi::Close() {
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(true);
    BaseUiElement::Close();
    // Leaves the tabs screen ready for the next opening, whichever screen was showing.
    BackToTabsScreen();
    shouldShowTabsScreen = true;
    preselectedBuilding = nullptr;
}

void BuildingMenuUi::OnCloseCallback(BaseUiElement* element) {
    BaseUiElement::OnCloseCallback(element);
    if (buildingDescToEnterPlacementModeWith == nullptr) return;
    // Takes the building out of the member before placement begins, so another close callback
    // cannot start it twice. The local pointer keeps the record alive during the call, which takes
    // it by reference.
    const std::shared_ptr<BuildingDesc> desc = std::move(buildingDescToEnterPlacementModeWith);
    buildingDescToEnterPlacementModeWith = nullptr;
    PlacementHandler::BeginBuildingPlacement(*desc, buildingVariantToEnterPlacementModeWith, &OnPlacementConfirmed, nullptr);
}

// Groups the (tab index, building id) pairs by tab, keeping the order in which tabs and buildings
// first appear. Tabs are found by linear search, and their indices need not be contiguous.
BuildingMenuUi::TabList BuildingMenuUi::FindUniqueTabs(const std::vector<DescIndex>& tabBuildings) {
    TabList tabs;
    DesignDB* designs = GetDesignDb();
    const bool tutorialOnly = AssetManager::Instance().RequiredStage() <= AssetStage::Tutorial;
    for (const DescIndex& pair : tabBuildings) {
        auto tab = std::find_if(tabs.begin(), tabs.end(), [&](const auto& entry) { return entry.first == pair.index; });
        // The tab is added before its building is looked up, so a tab whose buildings are all
        // missing or held back still gets an entry with an empty list.
        if (tab == tabs.end()) tab = tabs.insert(tabs.end(), {pair.index, {}});
        std::shared_ptr<BuildingDesc> building = designs != nullptr ? designs->GetById<BuildingDesc>(pair.descId) : nullptr;
        if (building == nullptr) {
            engine::Debug::LogError("BuildingMenuUi: no building desc " + std::to_string(pair.descId) + " for tab " +
                                    std::to_string(pair.index));
            continue;
        }
        // Counts the buildings already kept, so failed lookups use up no capacity. Three valid
        // buildings for tab 1 leave the first two and set the flag; any for tab 2 are all held
        // back.
        if (tutorialOnly && static_cast<int>(tab->second.size()) >= TutorialTabCapacity(pair.index)) {
            isTutorialBuildingLimitInEffect = true;
            continue;
        }
        tab->second.push_back(std::move(building));
    }
    return tabs;
}

void BuildingMenuUi::SetupCategories() {
    ShowHideTabsScreen(true);
    ShowHideBuildingsScreen(false);
    const BuildingMenuTab* prototype = tabTemplate.Get();
    if (buildMenuDesc == nullptr || prototype == nullptr || !tabsParent) return;
    for (std::size_t k = 0; k < buildMenuDesc->tabIcons.size(); ++k) {
        const int32_t tabIndex = static_cast<int32_t>(k);
        // The icon's position is the tab index. With icons 0 to 5 but buildings for tabs 0, 1 and
        // 5 alone, positions 2 to 4 are skipped, each with a logged error. An empty list is not
        // null, so its tab is still created.
        if (GetTabBuildings(tabIndex) == nullptr) continue;
        engine::GameObject* copy = engine::Object::Instantiate(prototype->gameObject(), tabsParent.Get());
        BuildingMenuTab* tab = copy->GetComponent<BuildingMenuTab>();
        tab->TabIndex = tabIndex;
        copy->SetActive(true);
        if (tab->Icon) tab->Icon->SetSprite(buildMenuDesc->tabIcons[k]);
        // The name list can be shorter than the icon list; a tab beyond its end keeps the
        // template's header.
        if (tab->HeaderText && k < buildMenuDesc->locaTabNames.size())
            tab->HeaderText->SetLocalizedText(buildMenuDesc->locaTabNames[k]);
        if (!tab->Notification) tab->Notification = copy->GetComponentInChildren<NotificationBadge>(true);
        const engine::Handle<BuildingMenuUi> self(this);
        if (tab->button)
            tab->button->AddListener([self, tabIndex] {
                if (BuildingMenuUi* menu = self.Get()) menu->OnTabTapped(tabIndex);
            });
    }
}

void BuildingMenuUi::OnTabTapped(int32_t tabIndex) {
    const engine::Handle<BuildingMenuUi> self(this);
    // The selection is tied to the player's experience being loaded, and the handler may outlive
    // the menu, hence the Handle and the null test.
    Game::PlayerExp().IsLoaded.AddHandler([self, tabIndex] {
        BuildingMenuUi* menu = self.Get();
        if (menu == nullptr) return;
        menu->SelectCategory(tabIndex, true);
        // Close sets this flag, so a handler that runs after it still selects the category but
        // leaves the tabs screen up.
        if (!menu->shouldShowTabsScreen) {
            menu->ShowHideBuildingsScreen(true);
            menu->ShowHideTabsScreen(false);
        }
        menu->shouldShowTabsScreen = false;
    });
    Game::EventBus().Post<TolvanEvent::UiElementInteracted>(BuildingMenuTab::UiIdentifierPrefix + std::to_string(tabIndex));
}

// The pointer leads into uniqueTabs and is valid until that list is assigned again, which Open and
// OpeningStep can do. An unknown index is logged and gives null, so callers have to test the
// result.
std::vector<std::shared_ptr<BuildingDesc>>* BuildingMenuUi::GetTabBuildings(int32_t tabIndex) {
    for (auto& [index, buildings] : uniqueTabs)
        if (index == tabIndex) return &buildings;
    engine::Debug::LogError("No tab found with id: " + std::to_string(tabIndex));
    return nullptr;
}

void BuildingMenuUi::BackToTabsScreen() {
    ShowHideBuildingsScreen(false);
    ShowHideTabsScreen(true);
    // Refreshes the badges, since looking through a category can change which buildings count as
    // new.
    UpdateTabNotifications();
}

void BuildingMenuUi::ShowHideTabsScreen(bool show) {
    if (tabScreen) tabScreen->SetActive(show);
}

void BuildingMenuUi::ShowHideBuildingsScreen(bool show) {
    if (buildingsScreen) buildingsScreen->SetActive(show);
}

void BuildingMenuUi::WriteCurrencies() {
    if (coinCurrencyAmount) coinCurrencyAmount->SetText(std::to_string(Game::GetOwnedAmount(kCoinsDescId)));
    if (gemCurrencyAmount) gemCurrencyAmount->SetText(std::to_string(Game::GetOwnedAmount(kGemsDescId)));
}

void BuildingMenuUi::OpenShop(bool gems) {
    // The shop is opened first; Close then turns the HUD back on, resets the screens and forgets
    // any preselected building.
    ShopUi::OpenTab(gems ? ShopType::Gems : ShopType::Coins);
    Close();
}

}  // namespace tolvan
