/*
 * Registers five window types as content templates, each under a name equal to its type's name.
 * PlacementHandler::Instance() asks the UiManager for a template of its type before it turns to
 * the catalogue holder; BuildingMover gets no template here.
 */
#include "buildings/feature/BuildingsWindowTemplates.h"

#include "buildings/placement/PlacementHandler.h"
#include "buildings/ui/BuildingMenuUi.h"
#include "buildings/ui/BuildingUpgradeUi.h"
#include "buildings/ui/ConstructionSiteRepairUi.h"
#include "buildings/ui/RoomDecorationUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void RegisterBuildingsWindowTemplates() {
    UiManager::RegisterContentTemplate<BuildingUpgradeUi>("BuildingUpgradeUi");
    UiManager::RegisterContentTemplate<BuildingMenuUi>("BuildingMenuUi");
    UiManager::RegisterContentTemplate<PlacementHandler>("PlacementHandler");
    UiManager::RegisterContentTemplate<RoomDecorationUi>("RoomDecorationUi");
    UiManager::RegisterContentTemplate<ConstructionSiteRepairUi>("ConstructionSiteRepairUi");
}

}  // namespace tolvan
