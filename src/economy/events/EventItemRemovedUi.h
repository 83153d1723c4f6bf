#pragma once

// One event item the end took back, in the compensation popup: its icon and amount.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class EventItemRemovedUi : public BaseUi {
public:
    engine::Handle<TolvanText> amountText;
    engine::Handle<engine::Image> icon;

    // Registers "Tolvan.EventItemRemovedUi" (once).
    static void RegisterType();

    // An item without an icon-carrying record shows its amount alone.
    void Setup(int32_t descId, int32_t amount);
};

}  // namespace tolvan
