/*
 * Shows an item by resolving its icon through DescAmount and putting it on the template's image.
 */
#include "ui/widgets/ItemSlotPreviewUi.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/desc/DescAmount.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

void ItemSlotPreviewUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<ItemSlotPreviewUi>("Tolvan.ItemSlotPreviewUi")
            .Field("icon", &ItemSlotPreviewUi::icon);
        return true;
    }();
    (void)registered;
}

void ItemSlotPreviewUi::SetItem(const ItemDesc& itemDesc) {
    // The amount of 1 only completes the DescAmount, as the preview shows no count; without an
    // icon image nothing happens.
    if (engine::Image* image = icon.Get()) image->SetSprite(DescAmount::GetDescIcon(DescAmount(itemDesc.id, 1)));
}

}  // namespace tolvan
