#pragma once

// What a click on an item slot reports: the stored item (its desc id and the amount in
// storage) and the pointer button that clicked.

#include "engine/ui/PointerEventData.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class SlotItemClickedEventData {
public:
    DescAmount ClickedItem;
    engine::PointerEventData::InputButton ClickedButton = engine::PointerEventData::InputButton::Left;
};

}  // namespace tolvan
