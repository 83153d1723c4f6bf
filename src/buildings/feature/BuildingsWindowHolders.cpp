/*
 * Ties six component types, by name, to the prefab each one is created from: a getter picks an
 * entry of the miscellaneous, building placement or popup group. BuildingMover::Instance() and
 * PlacementHandler::Instance() reach their bound holders through the window manager's catalogue
 * and build a bare component when the prefab group or its entry is missing. The bindings therefore
 * have to be in place before either Instance() first asks the catalogue.
 */
#include "buildings/feature/BuildingsWindowHolders.h"

#include "buildings/placement/BuildingMover.h"
#include "buildings/placement/PlacementHandler.h"
#include "buildings/ui/BuildingMenuUi.h"
#include "buildings/ui/BuildingUpgradeUi.h"
#include "buildings/ui/ConstructionSiteRepairUi.h"
#include "buildings/ui/RoomDecorationUi.h"
#include "ui/kernel/BindUiHolder.h"
#include "ui/kernel/UiCatalogue.h"
#include "world/navigation/PlacementHelper.h"

namespace tolvan {

void BindBuildingsWindowHolders() {
    BindUiHolder<PlacementHandler>("PlacementHandler", TOLVAN_UI_PREFAB_GETTER(MiscElements, PlacementHandler), false);
    BindUiHolder<BuildingMover>("BuildingMover", TOLVAN_UI_PREFAB_GETTER(MiscElements, BuildingMover));
    BindUiHolder<BuildingMenuUi>("BuildingMenuUi", TOLVAN_UI_PREFAB_GETTER(BuildingPlacement, BuildingMenu));
    BindUiHolder<BuildingUpgradeUi>("BuildingUpgradeUi", TOLVAN_UI_PREFAB_GETTER(Popups, BuildingUpgradeUi), false);
    BindUiHolder<ConstructionSiteRepairUi>("ConstructionSiteRepairUi",
                                           TOLVAN_UI_PREFAB_GETTER(Popups, ConstructionSiteRepairUi), false);
    BindUiHolder<RoomDecorationUi>("RoomDecorationUi", TOLVAN_UI_PREFAB_GETTER(MiscElements, RoomDecorationUi), false);
}

}  // namespace tolvan
