#pragma once

// One line of the pass purchase window: a reward the pass would bring at once, coloured by
// its kind.

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ObjDesc;

class EventPassPurchaseRowUi : public BaseUi {
public:
    engine::Handle<TolvanText> text;
    engine::Color rewardColorCustomizations = engine::Color::white;
    engine::Color rewardColorBuildings = engine::Color::white;
    engine::Color rewardColorCurrencies = engine::Color::white;
    engine::Color rewardColorOthers = engine::Color::white;

    // Registers "Tolvan.EventPassPurchaseRowUi" (once).
    static void RegisterType();

    void Setup(const ObjDesc& objDesc, int32_t amount);
};

}  // namespace tolvan
