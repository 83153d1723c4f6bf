/*
 * Puts a stack's icon and amount into a storage grid cell and keeps a copy of the item in the
 * cell.
 */
#include "production/ui/StorageItemUi.h"

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

void StorageItemUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<StorageItemUi>("Tolvan.StorageItemUi")
            .Base<engine::Component>()
            .Field("button", &StorageItemUi::button)
            .Field("icon", &StorageItemUi::icon)
            .Field("amountLabel", &StorageItemUi::amountLabel);
        return true;
    }();
    (void)registered;
}

void StorageItemUi::Show(const ::tolvan::Item& shown) {
    item = shown;
    // The icon needs both an image and a Desc; the amount below depends on neither and is written
    // for 0 as well.
    if (engine::Image* image = icon.Get(); image != nullptr && item.Desc != nullptr) image->SetSprite(item.Desc->Icon);
    if (TolvanText* label = amountLabel.Get()) label->SetText(std::to_string(item.StackSize));
}

}  // namespace tolvan
