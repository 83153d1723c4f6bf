#pragma once

// One item shown as a preview, for instance a resource that a world-map location yields.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace tolvan {

class ItemDesc;

class ItemSlotPreviewUi : public engine::Component {
public:
    // Registers "Tolvan.ItemSlotPreviewUi" (once).
    static void RegisterType();

    engine::Handle<engine::Image> icon;

    void SetItem(const ItemDesc& itemDesc);
};

}  // namespace tolvan
