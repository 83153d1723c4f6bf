#include "buildings/feature/BuildingsWindowTemplates.h"

#include "buildings/ui/BuildingUpgradeUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void RegisterBuildingsWindowTemplates() {
    UiManager::RegisterContentTemplate<BuildingUpgradeUi>("BuildingUpgradeUi");
}

}  // namespace tolvan
