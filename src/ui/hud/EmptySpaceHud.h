#pragma once

#include "ui/kernel/BaseUi.h"
#include "ui/hud/IHudMenuItemWithUniqueId.h"

namespace tolvan {

// An empty spacer in a corner menu; its id tells the order table which spacer it is.
class EmptySpaceHud : public BaseUi, public IHudMenuItemWithUniqueId {
public:
    static void RegisterType();

    int UniqueId() const override { return uniqueId; }
    void SetUniqueId(int id) { uniqueId = id; }

    int uniqueId = 0;
};

}  // namespace tolvan
