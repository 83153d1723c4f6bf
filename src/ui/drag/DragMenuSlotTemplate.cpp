/*
 * Looks up a slot template in the general UI prefabs through a pointer to member, so one function
 * serves each slot kind.
 */
#include "ui/drag/DragMenuSlotTemplate.h"

#include "ui/kernel/UiManager.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

engine::Template DragMenuSlotTemplate::Of(ComponentTemplate UiPrefabsMisc::*slot) {
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    if (!prefabs || !prefabs->MiscElements) return {};
    return ((*prefabs->MiscElements).*slot).Template;
}

}  // namespace tolvan
