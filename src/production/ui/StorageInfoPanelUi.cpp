/*
 * Fills the item panel beside a storage stack and switches it on and off. Show passes through
 * ShowItem, which does the checks and the filling and tells derived classes whether the stack was
 * accepted; Hide reports back through onClose.
 */
#include "production/ui/StorageInfoPanelUi.h"

#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

void StorageInfoPanelUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<StorageInfoPanelUi>("Tolvan.StorageInfoPanelUi")
            .Base<engine::Component>()
            .Field("icon", &StorageInfoPanelUi::icon)
            .Field("labelName", &StorageInfoPanelUi::labelName)
            .Field("labelDescription", &StorageInfoPanelUi::labelDescription)
            .Field("leftArrow", &StorageInfoPanelUi::leftArrow)
            .Field("rightArrow", &StorageInfoPanelUi::rightArrow);
        return true;
    }();
    (void)registered;
}

bool StorageInfoPanelUi::ShowItem(const Item& shown, TooltipSide side) {
    // Refused before anything is changed, so the previous item and the panel's visibility stay as
    // they were. A stack of 0 is refused too.
    if (shown.StackSize <= 0) {
        engine::Debug::LogError("StorageSellPanel cannot display negative item stacksizes");
        return false;
    }
    item = shown;
    // Each arrow points back at the stack the panel stands beside.
    if (engine::GameObject* arrow = leftArrow.Get()) arrow->SetActive(side == TooltipSide::Right);
    // A panel on the Right of its stack shows only leftArrow, one on the Left only rightArrow.
    if (engine::GameObject* arrow = rightArrow.Get()) arrow->SetActive(side == TooltipSide::Left);
    if (item.Desc != nullptr) {
        if (engine::Image* image = icon.Get()) image->SetSprite(item.Desc->Icon);
        if (TolvanText* name = labelName.Get()) name->SetText(LocalizableString::Get(item.Desc->locaName));
        if (TolvanText* description = labelDescription.Get())
            description->SetText(LocalizableString::Get(item.Desc->locaDescription));
    }
    gameObject()->SetActive(true);
    return true;
}

void StorageInfoPanelUi::Show(const Item& shown, TooltipSide side) { ShowItem(shown, side); }

void StorageInfoPanelUi::Hide() {
    gameObject()->SetActive(false);
    // Called after the panel is inactive, and on each Hide, even if the panel was hidden already.
    if (onClose) onClose();
}

}  // namespace tolvan
