#pragma once

#include <vector>

#include "economy/records/LimitedShopItem.h"
#include "economy/records/LimitedShopTab.h"
#include "engine/ui/Sprite.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// The record of a limited shop's window (offers for a time, each up to a limit): the window a UI
// building opens names it by its UI desc id.
class LimitedShopDesc : public ObjDesc {
public:
    // In display order.
    std::vector<LimitedShopItem> items;
    // In display order.
    std::vector<LimitedShopTab> tabs;
    engine::SpriteRef BackerImage;

    // The first item with that unique id; null when there is none.
    const LimitedShopItem* FindItem(int32_t uniqueId) const {
        for (const LimitedShopItem& item : items)
            if (item.uniqueId == uniqueId) return &item;
        return nullptr;
    }
};

}  // namespace tolvan
