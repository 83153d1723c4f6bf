#pragma once

// One icon of a production building's ready-goods row: the good's icon, and the amount one
// production of it makes when that is more than one.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class ProductionItemCollectUi : public BaseUi {
public:
    static void RegisterType();

    engine::Handle<engine::Image> productionIcon;
    engine::Handle<engine::Text> productionAmountText;
    int32_t ResultDescId = 0;

    void SetupEntry(int32_t resultDescId);
};

}  // namespace tolvan
