#pragma once

// One stack in the storage window's grid: the item's icon and its amount.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "production/Item.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class StorageItemUi : public engine::Component {
public:
    // Registers "Tolvan.StorageItemUi" (once).
    static void RegisterType();

    void Show(const ::tolvan::Item& shown);

    engine::Handle<TolvanButton> button;
    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanText> amountLabel;
    ::tolvan::Item item;
};

}  // namespace tolvan
