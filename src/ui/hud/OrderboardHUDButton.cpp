#include "engine/scene/TypeBuilder.h"
#include "ui/hud/OrderboardHUDButton.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void OrderboardHUDButton::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<OrderboardHUDButton>("Tolvan.OrderboardHUDButton")
            .Base<BaseUi>()
            .Field("uiBuildingDescId", &OrderboardHUDButton::uiBuildingDescId);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
