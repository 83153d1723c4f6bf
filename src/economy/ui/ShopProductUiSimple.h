#pragma once

// A currency or energy package: the amount of its first content entry, with that entry's
// description on a long press of the picture.

#include "economy/ui/ShopProductUiBase.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ShopProductUiSimple : public ShopProductUiBase {
public:
    engine::Handle<TolvanText> amountText;

    // Registers "Tolvan.ShopProductUiSimple" (once).
    static void RegisterType();

    void SetContent(const ProductDesc& desc) override;
};

}  // namespace tolvan
