// The build menu's buildings screen: a tab's buildings sorted new first, listed a few at a
// time from a pool of recycled rows, and the new-building marks kept in the progression
// store.

#include <algorithm>
#include <string>

#include "buildings/BuildingStatistics.h"
#include "buildings/records/BuildMenuDesc.h"
#include "buildings/records/BuildingDesc.h"
#include "buildings/ui/BuildingMenuEntryUi.h"
#include "buildings/ui/BuildingMenuTab.h"
#include "buildings/ui/BuildingMenuUi.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "economy/UnlockInventory.h"
#include "engine/scene/Object.h"
#include "quests/DescProgression.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/widgets/NotificationBadge.h"

namespace tolvan {

// The same test drives both a row's badge and the count on a tab, so the two agree on what counts
// as new.
bool BuildingMenuUi::ShouldDisplayNotification(const BuildingDesc& buildingDesc) { return buildingDesc.IsNewInBuildMenu(); }

// One stored number holds two facts: the limit last shown, and whether the building was tapped,
// marked by adding BuildMenuTappedMarker. With a limit of 3, a stored 2 becomes 3, and a stored
// marker + 2 becomes marker + 3. This works only while limits stay below the marker, otherwise a
// plain limit would read as tapped.
void BuildingMenuUi::UpdateNotificationBuildingProgression(const BuildingDesc& buildingDesc) {
    const bool tapped = Game::DescProgression().GetValue(buildingDesc.id) >= BuildingDesc::BuildMenuTappedMarker;
    Game::DescProgression().SetDesc(buildingDesc.id, buildingDesc.GetLimit() + (tapped ? BuildingDesc::BuildMenuTappedMarker : 0));
}

// Sorts the tab's list, clears the rows of the previous tab and starts spawning the new ones.
// Choosing the tab already selected does nothing unless forceRefresh is set, which callers need
// when the data behind the same tab has changed.
void BuildingMenuUi::SelectCategory(int32_t tabIndex, bool forceRefresh) {
    if (!forceRefresh && tabIndex == lastSelectedTabIndex) return;
    lastSelectedTabIndex = tabIndex;
    std::vector<std::shared_ptr<BuildingDesc>>* buildings = GetTabBuildings(tabIndex);
    if (buildings == nullptr) return;
    const std::shared_ptr<BuildingDesc> preselected = preselectedBuilding;
    // Each sort key is worked out once here, so the comparator compares plain numbers and cannot
    // see a key change halfway through the sort.
    std::vector<std::pair<int32_t, std::shared_ptr<BuildingDesc>>> keyed;
    for (const std::shared_ptr<BuildingDesc>& building : *buildings)
        keyed.emplace_back(building->GetBuildMenuSorting(building == preselected), building);
    // Lower keys come first and equal keys fall back to the id, so the order does not depend on
    // how the list stood before. Keys and ids (2, 9), (1, 30), (2, 4) end up as 30, 4, 9.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->id < b.second->id;
    });
    // The pointer leads to the tab's own list, so the sorted order is written back into it and not
    // only into the rows.
    for (std::size_t i = 0; i < keyed.size(); ++i) (*buildings)[i] = keyed[i].second;
    RecycleEntries();
    // A routine still waiting between rows would go on adding the previous tab's buildings to the
    // new list.
    if (spawningRoutine.IsRunning()) spawningRoutine.Stop();
    // The routine runs on the menu itself: it ends with the menu, and a closed menu's
    // entries are refreshed on the next opening anyway.
    if (gameObject()->activeInHierarchy()) spawningRoutine = StartCoroutine(SpawnEntries(*buildings));
}

// Takes the list by value because the coroutine outlives the call that started it: a later sort of
// the tab's list must not disturb the loop across its waits.
engine::Routine BuildingMenuUi::SpawnEntries(std::vector<std::shared_ptr<BuildingDesc>> buildings) {
    int shown = 0;
    for (const std::shared_ptr<BuildingDesc>& building : buildings) {
        const int32_t owned = Game::BuildingStatistics().GetBuildingCount(building->id);
        const int32_t limit = building->GetLimit();
        const int32_t nextUnlock = building->GetNextUnlockLevel();
        std::optional<UnlockInfo> lock;
        // A lock is shown only when every allowed copy is owned and a higher level brings more.
        // With limit 2, owned 2 and next unlock 7, a level 5 player sees the lock and a level 7
        // player does not.
        if (Game::PlayerExp().Level() < nextUnlock && owned == limit) lock = UnlockInfo{building->id, nextUnlock};
        if (building->placementLimits.ShouldHideInLevelUp() && owned >= Game::UnlockInventory().Get(building->id)) continue;
        // A full building is dropped unless it is always shown or its limit is 0. Since a lock
        // needs owned to equal the limit, locked rows can come only from those two exceptions.
        if (!(owned < limit || building->alwaysShowInMenu || limit == 0)) continue;
        ++shown;
        // Must be asked before the row is added, because adding it may take the last recycled row
        // out of the pool.
        const bool hadRecycled = Pool().IsPooledObjectAvailable();
        if (!building->variants.empty() && building->variants.front().variant >= 0)
            AddBuildingEntry(building, lock, building->variants.front().variant);
        // Only early rows served from the pool skip the wait. A row that had to be instantiated,
        // or one from position EntriesWithoutWait onwards, is followed by a pause, which spreads
        // the cost over several frames.
        if (shown < EntriesWithoutWait && hadRecycled) continue;
        co_await engine::WaitForSeconds{SpawnWaitSeconds};
    }
}

// Builds the pool on first use. Its callbacks create a row, test whether one is still alive, move
// a taken row into the visible list and move a returned one under the pool root.
Cache<engine::Handle<BuildingMenuEntryUi>>& BuildingMenuUi::Pool() {
    using Row = engine::Handle<BuildingMenuEntryUi>;
    if (!buildingMenuObjectPool) {
        // The callbacks hold a handle instead of this, so they turn into no-ops if they run after
        // the menu is gone.
        const engine::Handle<BuildingMenuUi> self(this);
        buildingMenuObjectPool.emplace(
            [self] {
                BuildingMenuUi* menu = self.Get();
                return menu != nullptr ? menu->MakeEntry() : Row();
            },
            [](const Row& row) { return static_cast<bool>(row); },
            [self](Row& row) {
                BuildingMenuUi* menu = self.Get();
                BuildingMenuEntryUi* entry = row.Get();
                if (menu == nullptr || entry == nullptr) return;
                entry->transform()->SetParent(menu->buildingEntriesParent.Get(), false);
                // Recycled rows keep no useful position, so each taken row goes to the end and the
                // list follows the spawning order.
                entry->transform()->SetAsLastSibling();
            },
            [self](Row& row) {
                BuildingMenuUi* menu = self.Get();
                BuildingMenuEntryUi* entry = row.Get();
                if (menu != nullptr && entry != nullptr && menu->buildMenuObjectPoolRoot)
                    entry->transform()->SetParent(menu->buildMenuObjectPoolRoot->transform(), false);
            });
    }
    return *buildingMenuObjectPool;
}

// Clones the template row and wires its button once for the row's whole life. Without a template
// or a parent it returns an empty handle, which AddBuildingEntry later sees as a null entry and
// skips.
engine::Handle<BuildingMenuEntryUi> BuildingMenuUi::MakeEntry() {
    const BuildingMenuEntryUi* prototype = buildingEntryTemplate.Get();
    if (prototype == nullptr || !buildingEntriesParent) return {};
    engine::GameObject* copy = engine::Object::Instantiate(prototype->gameObject(), buildingEntriesParent.Get());
    BuildingMenuEntryUi* entry = copy->GetComponent<BuildingMenuEntryUi>();
    // The new row learns its building as it comes to life.
    entry->BuildingDesc = nextBuildingDesc;
    const engine::Handle<BuildingMenuUi> self(this);
    const engine::Handle<BuildingMenuEntryUi> row(entry);
    if (entry->button)
        entry->button->AddListener([self, row] {
            BuildingMenuUi* menu = self.Get();
            BuildingMenuEntryUi* tapped = row.Get();
            // The building is read from the row at the moment of the tap and not captured, since a
            // pooled row serves many buildings over time.
            if (menu == nullptr || tapped == nullptr || tapped->BuildingDesc == nullptr) return;
            // Posted before the tap is handled, so taps on locked or full rows are reported too,
            // and the menu is not yet closed by this tap.
            Game::EventBus().Post<TolvanEvent::UiElementInteracted>(EntryUiIdentifierPrefix +
                                                                    std::to_string(tapped->BuildingDesc->id));
            menu->OnBuildingMenuEntryButtonDown(*tapped);
        });
    return row;
}

BuildingMenuEntryUi* BuildingMenuUi::TakeEntry() { return Pool().Get().Get(); }

// Fills one row, taken from the pool or newly made, and puts it on the active list that the
// refresh methods walk.
void BuildingMenuUi::AddBuildingEntry(const std::shared_ptr<BuildingDesc>& desc, const std::optional<UnlockInfo>& unlockInfo,
                                      int32_t variant) {
    // Has to be set before the row is taken, because the pool may call MakeEntry, which reads it.
    nextBuildingDesc = desc;
    BuildingMenuEntryUi* entry = TakeEntry();
    if (entry == nullptr) return;
    // A recycled row still carries the building it showed last, so the assignment in MakeEntry is
    // not enough.
    entry->BuildingDesc = desc;
    entry->gameObject()->SetActive(true);
    entry->SetupEntry(unlockInfo, variant, buildMenuDesc != nullptr && buildMenuDesc->showVillagePointsInBuildMenu);
    NotificationBadge* badge = entry->badge ? entry->badge.Get() : entry->gameObject()->GetComponentInChildren<NotificationBadge>(true);
    // The badge is decided before the progression is written, so it shows the state from before
    // this viewing.
    if (badge != nullptr) badge->SetValue(ShouldDisplayNotification(*desc) ? 1 : 0);
    UpdateNotificationBuildingProgression(*desc);
    activeMenuEntries.emplace_back(entry);
}

// Returns the live rows to the pool and forgets all of them; rows already destroyed are dropped
// without being pooled.
void BuildingMenuUi::RecycleEntries() {
    for (engine::Handle<BuildingMenuEntryUi>& handle : activeMenuEntries) {
        BuildingMenuEntryUi* entry = handle.Get();
        if (entry == nullptr) continue;
        Pool().Recycle(handle);
    }
    activeMenuEntries.clear();
}

void BuildingMenuUi::RefreshEntries() {
    for (engine::Handle<BuildingMenuEntryUi>& handle : activeMenuEntries) {
        BuildingMenuEntryUi* entry = handle.Get();
        if (entry == nullptr) continue;
        entry->UpdateStashCount();
        entry->UpdateBuildingCount();
        if (entry->button) entry->button->SetInteractable(entry->IsBuildable());
    }
    // Runs last because it hands each row its current lock and then sets the button once more from
    // the result.
    UpdateEntriesUnlock();
}

void BuildingMenuUi::UpdateEntriesUnlock() {
    for (engine::Handle<BuildingMenuEntryUi>& handle : activeMenuEntries) {
        BuildingMenuEntryUi* entry = handle.Get();
        if (entry == nullptr || entry->BuildingDesc == nullptr) continue;
        const BuildingDesc& desc = *entry->BuildingDesc;
        std::optional<UnlockInfo> lock;
        if (desc.GetLimit() == Game::BuildingStatistics().GetBuildingCount(desc.id))
            lock = UnlockInfo{desc.id, desc.GetNextUnlockLevel()};
        // Called with an empty optional as well, so a row whose building has room again is told
        // that no lock applies.
        entry->UpdateUnlockInfo(lock);
        if (entry->button) entry->button->SetInteractable(entry->IsBuildable());
    }
}

void BuildingMenuUi::OnEntriesCountChanged() {
    for (engine::Handle<BuildingMenuEntryUi>& handle : activeMenuEntries)
        if (BuildingMenuEntryUi* entry = handle.Get()) entry->UpdateBuildingCount();
}

void BuildingMenuUi::OnEntriesStashChanged() {
    for (engine::Handle<BuildingMenuEntryUi>& handle : activeMenuEntries)
        if (BuildingMenuEntryUi* entry = handle.Get()) entry->UpdateStashCount();
}

void BuildingMenuUi::UpdateTabNotifications() {
    if (!tabsParent) return;
    for (BuildingMenuTab* tab : tabsParent->gameObject()->GetComponentsInChildren<BuildingMenuTab>(true)) {
        // The template can sit among the real tabs under the same parent and stands for no
        // category.
        if (tab == tabTemplate.Get()) continue;
        std::vector<std::shared_ptr<BuildingDesc>>* buildings = GetTabBuildings(tab->TabIndex);
        if (buildings == nullptr) return;
        const auto count = std::count_if(buildings->begin(), buildings->end(),
                                         [](const auto& building) { return ShouldDisplayNotification(*building); });
        if (NotificationBadge* badge = tab->Notification.Get()) badge->SetValue(static_cast<int>(count));
    }
}

// Both fields are set before Close, so whatever runs during closing already finds the choice
// complete. A locked row or one at its build limit leaves the menu open and the earlier choice
// untouched.
void BuildingMenuUi::OnBuildingMenuEntryButtonDown(BuildingMenuEntryUi& entry) {
    if (!entry.IsWithinBuildLimit() || entry.isLocked) return;
    buildingDescToEnterPlacementModeWith = std::const_pointer_cast<BuildingDesc>(entry.BuildingDesc);
    buildingVariantToEnterPlacementModeWith = entry.BuildingVariant;
    Close();
}

}  // namespace tolvan
